#include "translator/TranslationEditor.h"

#include "foundation/text/Search.h"
#include "foundation/widgets/ListViews.h"
#include "toolkit/ui/ActionList.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"
#include "translator/EntryPanel.h"
#include "translator/TranslateList.h"
#include "translator/TranslationCheck.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeWidget>

namespace {

enum TColumn { colID, colLng1, colLng2 };

constexpr int IDColumnWidth = 190;
constexpr int EntryPanelHeight = 170;
constexpr int ItemIndexRole = Qt::UserRole;

bool PassesFilter(const TQivTranslateItem& item, const QString& filter) {
    return filter.isEmpty() || TextContains(item.FullID(), filter) || TextContains(item.Lng1, filter) ||
           TextContains(item.Lng2, filter);
}

} // namespace

TTranslationEditor::TTranslationEditor(TQivTranslateList& translateList, TActionList& actions)
    : FTranslateList(translateList), FActions(actions), FFilter(new QLineEdit), FList(new QTreeWidget),
      FEntry(new TEntryPanel) {
    actions.AddAll({
        {"acPost", "Speichern", [this] { Post(); }, "dialog-ok-apply"},
        {"acCancel", "Verwerfen...", [this] { Discard(); }, "edit-undo"},
        {"acNext", "Nächster", [this] { GoToNext(); }, "go-down", "Ctrl+Return"},
        {"acNextError", "Nächster Fehler", [this] { GoToNextError(); }, "status/22/dialog-warning", "F8"},
    });
    FEntry->AddButtons({actions["acPost"], actions["acCancel"], actions["acNext"], actions["acNextError"]});
    connect(FEntry, &TEntryPanel::OnEdited, this, [this] {
        SetTyped(true);
        emit OnEdited();
    });

    FFilter->setObjectName("eFilter");
    FFilter->setPlaceholderText("Suchen...");
    FFilter->setClearButtonEnabled(true);
    connect(FFilter, &QLineEdit::textChanged, this, &TTranslationEditor::FillList);
    CreateList();

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(FList);
    splitter->addWidget(FEntry);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({EntryPanelHeight, EntryPanelHeight});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFilter);
    layout->addWidget(splitter);
    setFocusProxy(FList);
    SetTyped(false);
}

void TTranslationEditor::CreateList() {
    FList->setObjectName("lvLng");
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->setAllColumnsShowFocus(true);
    FList->setHeaderLabels({"ID", "Deutsch", {}});
    FList->setColumnWidth(colID, IDColumnWidth);
    FList->header()->setSectionsMovable(false);
    FList->header()->setSectionResizeMode(colLng1, QHeaderView::Stretch);
    FList->header()->setSectionResizeMode(colLng2, QHeaderView::Stretch);
    connect(FList, &QTreeWidget::itemSelectionChanged, this, [this] {
        Post();
        ShowRow(FList->selectedItems().value(0));
    });
}

void TTranslationEditor::Reload() {
    ShowRow(nullptr);
    FFilter->clear();
    FillList();
    ShowLanguageName();
}

void TTranslationEditor::ShowLanguageName() {
    FList->headerItem()->setText(colLng2, FTranslateList.LanguageName());
    FEntry->SetLanguageName(FTranslateList.LanguageName());
}

void TTranslationEditor::FillList() {
    Post();
    ShowRow(nullptr);
    const QSignalBlocker noSelection(FList);
    FList->clear();
    for (int i = 0; i < FTranslateList.Count(); ++i) {
        if (const TQivTranslateItem& item = *FTranslateList.GetItem(i); PassesFilter(item, FFilter->text()))
            (new QTreeWidgetItem(FList, {item.FullID(), item.Lng1, item.Lng2}))->setData(colID, ItemIndexRole, i);
    }
}

TQivTranslateItem* TTranslationEditor::ItemOf(const QTreeWidgetItem* row) const {
    return row ? FTranslateList.GetItem(row->data(colID, ItemIndexRole).toInt()) : nullptr;
}

void TTranslationEditor::ShowRow(QTreeWidgetItem* row) {
    FRow = row;
    FEntry->Show(ItemOf(row));
    SetTyped(false);
}

void TTranslationEditor::SetTyped(bool typed) {
    FTyped = typed;
    FActions.SetEnabled({"acPost", "acCancel"}, typed);
}

void TTranslationEditor::Post() {
    if (!FTyped || !FRow)
        return;
    const QString translation = FEntry->Translation();
    ItemOf(FRow)->Lng2 = translation;
    FRow->setText(colLng2, translation);
    SetTyped(false);
    emit OnPosted();
}

void TTranslationEditor::Discard() {
    if (FRow && Confirm("Änderungen am aktuellen Eintrag verwerfen?"))
        ShowRow(FRow);
}

void TTranslationEditor::GoTo(int index) {
    ListViewSelectItem(*FList, index);
    FEntry->setFocus();
}

void TTranslationEditor::GoToNext() {
    const int next = ListViewFirstSelected(*FList) + 1;
    if (next < FList->topLevelItemCount())
        GoTo(next);
    else
        QApplication::beep();
}

void TTranslationEditor::GoToNextError() {
    // The search comes round to the selected row last, and must then judge what the user sees there.
    Post();
    if (const std::optional<int> index = FindNextError())
        GoTo(*index);
    else
        ShowInfo("Es wurde kein fehlerhafter Eintrag gefunden.");
}

std::optional<int> TTranslationEditor::FindNextError() const {
    const TWaitCursor busy;
    const int count = FList->topLevelItemCount();
    const int first = ListViewFirstSelected(*FList) + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        const TQivTranslateItem* item = ItemOf(FList->topLevelItem(index));
        if (FindTranslationError(item->Lng1, item->Lng2))
            return index;
    }
    return std::nullopt;
}
