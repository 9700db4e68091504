#include "designer/dialogs/MenuEntriesBox.h"

#include "designer/commands/ActionEditor.h"
#include "designer/commands/CommandTable.h"
#include "designer/dialogs/HotKeyEdit.h"
#include "designer/dialogs/RecordList.h"
#include "entries/fields/FieldChooseDlg.h"
#include "menu/model/QivMenu.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QFormLayout>
#include <QToolButton>

namespace {

const QString CaptionLabel = QStringLiteral("Beschriftung");
const QString CaptionFieldLabel = QStringLiteral("Beschriftung Feld");
const QString HotKeyLabel = QStringLiteral("Tastenkürzel");

enum TColumn { CaptionColumn, CaptionFieldColumn, HotKeyColumn };

void ShowInRow(QTreeWidgetItem& row, const TQivMenuEntry& entry) {
    row.setText(CaptionColumn, entry.Caption);
    row.setText(CaptionFieldColumn, entry.CaptionField);
    row.setText(HotKeyColumn, THotKeyEdit::ShortCutToText(entry.Hotkey));
}

QString EntryName(const QString& caption, const QString& captionField) {
    return caption.isEmpty() ? captionField : caption;
}

} // namespace

TMenuEntriesBox::TMenuEntriesBox(TEditorContext& context, QWidget* parent)
    : QGroupBox(parent), FEntries(new TRecordList("MenuEntry", {CaptionLabel, CaptionFieldLabel, HotKeyLabel})),
      FHotKey(new THotKeyEdit), FAction(new TActionEditor(context, "Men", MenuEntryCommandPickList())) {
    setObjectName("gbMenuEntry");
    (new QVBoxLayout(this))->addWidget(FEntries);
    AddFields(context);
    ConnectList();
    SetActMenu(nullptr);
}

void TMenuEntriesBox::SetActMenu(TQivMenu* menu) {
    FActMenu = menu;
    QList<QTreeWidgetItem*> rows;
    if (menu) {
        for (const auto& entry : menu->Items)
            ShowInRow(*rows.emplace_back(new QTreeWidgetItem), *entry);
    }
    ShowEntry({});
    FEntries->SetRows(rows);
    setEnabled(menu != nullptr);
    UpdateTitle();
}

void TMenuEntriesBox::UpdateTitle() {
    setTitle(FActMenu ? Format("Menüpunkte für \"%s\"", QString(FActMenu->Caption).remove(u'&')) : "Menüpunkte");
}

void TMenuEntriesBox::AddFields(TEditorContext& context) {
    auto* chooseField = new QToolButton;
    chooseField->setObjectName("btnMenuEntryCaptionField");
    chooseField->setText("...");
    connect(chooseField, &QToolButton::clicked, this, [this, &context] {
        if (const auto field = ChooseField(context, FCaptionField->text(), CaptionFieldLabel, this))
            FCaptionField->setText(*field);
    });

    FCaption = FEntries->AddTextField("eMenuEntryCaption", CaptionLabel);
    FCaptionField = FEntries->AddTextField("eMenuEntryCaptionField", CaptionFieldLabel, chooseField);
    FHotKey->setObjectName("eMenuEntryHotkey");
    FEntries->Fields().addRow(HotKeyLabel, FHotKey);
    FEntries->Fields().addRow(FAction);
    connect(FHotKey, &QLineEdit::textChanged, FEntries, &TRecordList::MarkRecordChanged);
    connect(FAction, &TActionEditor::OnChangedByUser, FEntries, &TRecordList::MarkRecordChanged);
}

void TMenuEntriesBox::ConnectList() {
    TListViewEdit& edit = FEntries->Edit();
    connect(&edit, &TListViewEdit::OnNew, this, [this](bool calledByUser) {
        ShowEntry({});
        if (calledByUser)
            FCaption->setFocus();
    });
    connect(&edit, &TListViewEdit::OnSelectItem, this,
            [this](QTreeWidgetItem* row) { ShowEntry(*FActMenu->Items.GetItem(FEntries->IndexOf(row))); });
    connect(&edit, &TListViewEdit::OnPost, this, &TMenuEntriesBox::PostEntry);
    connect(&edit, &TListViewEdit::OnDelete, this,
            [this](QTreeWidgetItem* row) { FActMenu->Items.Delete(FEntries->IndexOf(row)); });
    connect(FEntries, &TRecordList::OnExchange, this, [this](int a, int b) { FActMenu->Items.Exchange(a, b); });

    edit.OnPostCheck = [this](QTreeWidgetItem*) { return CheckEntry(); };
    edit.OnPostQuery = [this](QTreeWidgetItem*) {
        return Confirm(Format("Möchten Sie den geänderten Menüpunkt \"%s\" speichern?",
                              EntryName(FCaption->text(), FCaptionField->text())));
    };
    edit.OnDeleteQuery = [](const QTreeWidgetItem* row) {
        return Confirm(
            Format("Menüpunkt \"%s\" löschen?", EntryName(row->text(CaptionColumn), row->text(CaptionFieldColumn))));
    };
}

void TMenuEntriesBox::ShowEntry(const TQivMenuEntry& entry) {
    FCaption->setText(entry.Caption);
    FCaptionField->setText(entry.CaptionField);
    FHotKey->SetHotKey(entry.Hotkey);
    FAction->SetJixInfo(entry.JixInfo);
}

bool TMenuEntriesBox::CheckEntry() {
    if (!FCaption->text().isEmpty() || !FCaptionField->text().isEmpty())
        return true;
    ShowError(
        Format("Bitte füllen Sie mindestens eins der Felder \"%s\" oder \"%s\" aus.", CaptionLabel, CaptionFieldLabel));
    FCaption->setFocus();
    return false;
}

void TMenuEntriesBox::PostEntry(QTreeWidgetItem* row) {
    const int index = FEntries->IndexOf(row);
    if (index == FActMenu->Items.Count())
        FActMenu->Items.Add(std::make_unique<TQivMenuEntry>());
    TQivMenuEntry& entry = *FActMenu->Items.GetItem(index);
    entry.Caption = FCaption->text();
    entry.CaptionField = FCaptionField->text();
    entry.Hotkey = FHotKey->HotKey();
    entry.JixInfo = FAction->JixInfo();
    ShowInRow(*row, entry);
}
