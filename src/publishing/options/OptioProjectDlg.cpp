#include "publishing/options/OptioProjectDlg.h"

#include "foundation/files/EntryChecks.h"
#include "foundation/widgets/Controls.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/ListViews.h"
#include "foundation/widgets/SystemFont.h"
#include "menu/controls/EditExtStr.h"
#include "publishing/DialogParts.h"
#include "publishing/options/OptionPages.h"
#include "publishing/options/OptionRecords.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QStackedWidget>

namespace {

constexpr int DialogHelpContext = 208;
constexpr int NodeHeight = 24;

/// A node of the tree. One without content only groups the children that follow it.
struct TPage {
    const char* Name;
    QLayout* (*Content)(TOptionInputs&);
    int HelpContext;
    bool IsChild = false;
};

constexpr TPage Pages[] = {
    {"Allgemein", GeneralPage, 208001},
    {"Intro", IntroPage, 208002},
    {"Tool-Tips", ToolTipsPage, 208003},
    {"Installation/Kopie/Zip", InstallationPage, 208004},
    {"Autostart", AutorunPage, 208005},
    {"CD-Kontext-Menü", ContextMenuPage, 208006},
    {"Sicherheit", nullptr, 0},
    {"Reader", ReaderPasswordsPage, 208007, true},
    {"Editor", EditorPasswordsPage, 208008, true},
    {"Dateien", FilePasswordsPage, 208009, true},
    {"Viewer", ViewersPage, 208010},
    {"Video-Codecs", CodecsPage, 208011},
    {"Fenster", WindowsPage, 208012},
};

TCheckResult CheckExeNameText(const QString& name, const QString& caption) {
    if (TCheckResult chars = CheckFileNameText(name, caption, " "); !chars)
        return chars;
    if (name.endsWith(".exe", Qt::CaseInsensitive))
        return {false,
                Format("Der Dateiname unter \"%s\" darf nicht mit .exe enden. Löschen Sie den Text .exe am Ende.",
                       caption)};
    if (name.endsWith(u'.'))
        return {false,
                Format("Der Dateiname unter \"%s\" darf nicht mit einem Punkt enden. Löschen Sie den Punkt am Ende.",
                       caption)};
    return {};
}

/// The pages are put together from the inside out, so the order in which they got their controls is not the one
/// in which they show them.
void OrderTabs(const QLayout& layout, QWidget*& previous) {
    for (int i = 0; i < layout.count(); ++i) {
        QWidget* control = layout.itemAt(i)->widget();
        if (const QLayout* inner = control ? control->layout() : layout.itemAt(i)->layout()) {
            OrderTabs(*inner, previous);
        } else if (control) {
            for (QWidget* stop : QWidgetList{control} + control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!(stop->focusPolicy() & Qt::TabFocus) || stop->focusProxy())
                    continue;
                if (previous)
                    QWidget::setTabOrder(previous, stop);
                previous = stop;
            }
        }
    }
}

} // namespace

TOptioProjectDlg::TOptioProjectDlg(TEditorContext& context, QWidget* parent)
    : TSettingsAbsDlg(parent), FInputs(context), FTree(Named("tvInhalt", new QTreeWidget)),
      FPages(Named("myNb", new QStackedWidget)), FTitle(Named("pTitel", new QLabel)) {
    setObjectName("OptioProjectDlg");
    setWindowTitle("Projekt Einstellungen");
    ContentTreeFoundImage = Icon("edit-find");
    FTitle->setStyleSheet("QLabel { color: palette(highlighted-text); background: palette(highlight); "
                          "font-weight: bold; padding: 5px 0 }");
    FTree->setRootIsDecorated(false);
    FTree->setItemsExpandable(false);

    for (const TPage& page : Pages) {
        QTreeWidgetItem* parentNode =
            page.IsChild ? FTree->topLevelItem(FTree->topLevelItemCount() - 1) : FTree->invisibleRootItem();
        FNodes += new QTreeWidgetItem(parentNode, {page.Name});
        FNodes.last()->setSizeHint(0, {0, NodeHeight});
        if (page.Content)
            AddPage(page.Name, page.Content(FInputs), page.HelpContext);
    }
    AddPage("Gruppe",
            Column({Note("Sie haben einen Gruppenhaupteintrag ausgewählt. Bitte wählen Sie einen Untereintrag aus."),
                    Stretch}),
            DialogHelpContext);
    SetPages(FTree, FPages, FTitle);
    FTree->setCurrentItem(FNodes.first());

    QWidget* previous = nullptr;
    OrderTabs(*layout(), previous);
    FTree->setFocus();
    SetFormSystemFont(*this);
}

void TOptioProjectDlg::AddPage(const QString& name, QLayout* content, int helpContext) {
    auto* page = new QWidget;
    page->setWindowTitle(name);
    page->setLayout(content);
    content->setContentsMargins(4, 4, 0, 0);
    SetHelpContext(*page, helpContext);
    FPages->addWidget(page);
}

bool TOptioProjectDlg::Execute(int activePage, const QString& selControl, int selListViewItem) {
    if (QWidget* control = selControl.isEmpty() ? nullptr : FPages->findChild<QWidget*>(selControl)) {
        TurnTo(*control);
        ActivateControl(control);
        if (auto* list = qobject_cast<QTreeWidget*>(control))
            ListViewSelectItem(*list, selListViewItem);
    } else if (QTreeWidgetItem* node = FNodes.value(activePage)) {
        FTree->setCurrentItem(node);
    }
    return exec() == Accepted;
}

int TOptioProjectDlg::ActivePage() const {
    return int(FNodes.indexOf(FTree->currentItem()));
}

void TOptioProjectDlg::ShowPage(const QString& name) {
    FTitle->setText("  " + name);
    TSettingsAbsDlg::ShowPage(name);
}

void TOptioProjectDlg::TurnTo(QWidget& control) {
    FTree->setCurrentItem(FindTreeNodeByText(*FTree, FindParentTabSheet(control)->windowTitle()));
}

void TOptioProjectDlg::DoOK() {
    if (!CheckExeName() || !PostRecords())
        return;
    FInputs.Apply();
    accept();
}

bool TOptioProjectDlg::CheckExeName() {
    auto* field = findChild<TEditExtStr*>("eExeName");
    const TCheckResult result = CheckExeNameText(field->Value(), field->CaptionPath());
    if (!result) {
        TurnTo(*field);
        ShowError(result.ErrorMsg);
        field->setFocus();
    }
    return result.Valid;
}

bool TOptioProjectDlg::PostRecords() {
    for (int page = 0; page < FPages->count(); ++page) {
        auto* records = FPages->widget(page)->findChild<TOptionRecords*>();
        if (records && !records->PostAskIfChanged()) {
            TurnTo(*records);
            return false;
        }
    }
    return true;
}
