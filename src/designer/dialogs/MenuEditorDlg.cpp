#include "designer/dialogs/MenuEditorDlg.h"

#include "designer/dialogs/MenuEntriesBox.h"
#include "designer/dialogs/RecordList.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/ListViews.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

constexpr int HelpContext = 241;
constexpr QSize FirstSize(940, 660);
const QString MenusLabel = QStringLiteral("Menüs");
const QString NameLabel = QStringLiteral("Name");
const QString CaptionLabel = QStringLiteral("Beschriftung");

enum TColumn { CaptionColumn, NameColumn };

void ShowInRow(QTreeWidgetItem& row, const TQivMenu& menu) {
    const QSignalBlocker notByUser(row.treeWidget());
    row.setText(CaptionColumn, menu.Caption);
    row.setText(NameColumn, menu.Name);
    row.setCheckState(CaptionColumn, menu.MainMenu ? Qt::Checked : Qt::Unchecked);
}

bool CheckFilled(QLineEdit& field, const QString& label) {
    if (!field.text().isEmpty())
        return true;
    ShowError(Format("Bitte füllen Sie das Feld \"%s\" aus.", label));
    field.setFocus();
    return false;
}

} // namespace

TMenuEditorDlg::TMenuEditorDlg(TEditorContext& context, QWidget* parent)
    : TChooserDlg(context.Paths, FirstSize, parent), FMenuList(context.Project.Menus),
      FMenus(new TRecordList("Menu", {CaptionLabel, NameLabel})), FEntries(new TMenuEntriesBox(context)),
      FInMainMenu(new QCheckBox("Sichtbar im Hauptmenü")), FMainMenu(new QMenuBar), FPopup(new QMenu(this)) {
    setWindowTitle("Menü-Editor");
    SetHelpContext(*this, HelpContext);
    AddHelpButton(*FButtons);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(BuildMenusBox(), 2);
    boxes->addWidget(FEntries, 3);
    FContent->addLayout(boxes);
    FContent->addLayout(BuildOptionsLine());

    FMainMenu->setNativeMenuBar(false);
    layout()->setMenuBar(FMainMenu);
    // The preview shows the hot keys, but must not take them from the dialog.
    FMenuList.OnFillMainMenuItem = [](QAction& item, TQivMenuEntry&) { item.setShortcutContext(Qt::WidgetShortcut); };

    ConnectList();
    FillList();
    FCaption->setFocus();
}

bool TMenuEditorDlg::DataChanged() const {
    return FFlagChanged || FMenus->ListChanged() || FEntries->List().ListChanged();
}

void TMenuEditorDlg::accept() {
    if (FMenus->Edit().PostAskIfChanged() && FEntries->List().Edit().PostAskIfChanged())
        QDialog::accept();
}

void TMenuEditorDlg::reject() {
    const bool losesWork = FFlagChanged || FMenus->HasChanges() || FEntries->List().HasChanges();
    if (!losesWork || Confirm("Fenster schließen und Änderungen verwerfen?", mtWarning))
        QDialog::reject();
}

QWidget* TMenuEditorDlg::BuildMenusBox() {
    FCaption = FMenus->AddTextField("eMenuCaption", CaptionLabel);
    FName = FMenus->AddTextField("eMenuName", NameLabel);
    FInMainMenu->setObjectName("cbMainMenu");
    FMenus->Fields().addRow(FInMainMenu);
    connect(FInMainMenu, &QCheckBox::toggled, FMenus, &TRecordList::MarkRecordChanged);

    auto* box = new QGroupBox(MenusLabel);
    (new QVBoxLayout(box))->addWidget(FMenus);
    return box;
}

QLayout* TMenuEditorDlg::BuildOptionsLine() {
    auto* preview = new QPushButton("Popup-Vorschau");
    preview->setObjectName("btnPreview");
    preview->setAutoDefault(false);
    connect(preview, &QPushButton::clicked, this, [this, preview] { PreviewPopup(*preview); });

    auto* showMainMenu = new QCheckBox("Hauptmenü anzeigen");
    showMainMenu->setObjectName("cbShowMainMenu");
    showMainMenu->setChecked(FMenuList.ShowMainMenu);
    connect(showMainMenu, &QCheckBox::toggled, this, [this](bool checked) {
        FMenuList.ShowMainMenu = checked;
        FFlagChanged = true;
    });

    auto* line = new QHBoxLayout;
    line->addWidget(preview);
    line->addWidget(showMainMenu);
    line->addStretch();
    return line;
}

void TMenuEditorDlg::ConnectList() {
    TListViewEdit& edit = FMenus->Edit();
    connect(&edit, &TListViewEdit::OnNew, this, &TMenuEditorDlg::NewMenu);
    connect(&edit, &TListViewEdit::OnSelectItem, this, &TMenuEditorDlg::SelectMenu);
    connect(&edit, &TListViewEdit::OnPost, this, &TMenuEditorDlg::PostMenu);
    connect(&edit, &TListViewEdit::OnDelete, this, &TMenuEditorDlg::DeleteMenu);
    connect(&FMenus->View(), &QTreeWidget::itemChanged, this, &TMenuEditorDlg::TakeCheckBox);
    connect(FMenus, &TRecordList::OnExchange, this, [this](int a, int b) { FMenuList.Exchange(a, b); });
    for (const TRecordList* list : {FMenus, &FEntries->List()})
        connect(list, &TRecordList::OnListChanged, this, &TMenuEditorDlg::RefillMainMenu);

    edit.OnPostCheck = [this](QTreeWidgetItem*) {
        return CheckFilled(*FName, NameLabel) && CheckFilled(*FCaption, CaptionLabel);
    };
    edit.OnPostQuery = [this](QTreeWidgetItem*) {
        return Confirm(Format("Möchten Sie das geänderte Menü \"%s\" speichern?", FName->text()));
    };
    edit.OnDeleteQuery = [](const QTreeWidgetItem* row) {
        return Confirm(Format("Menü \"%s\" löschen?", row->text(CaptionColumn)));
    };
}

void TMenuEditorDlg::FillList() {
    QList<QTreeWidgetItem*> rows;
    for (const auto& menu : FMenuList)
        ShowInRow(*rows.emplace_back(new QTreeWidgetItem), *menu);
    FMenus->SetRows(rows);
    RefillMainMenu();
}

TQivMenu& TMenuEditorDlg::MenuOf(QTreeWidgetItem* row) const {
    return *FMenuList.GetItem(FMenus->IndexOf(row));
}

void TMenuEditorDlg::NewMenu(bool calledByUser) {
    if (!SwitchEntriesTo(nullptr))
        return;
    FName->clear();
    FCaption->clear();
    FInMainMenu->setChecked(true);
    if (calledByUser)
        FCaption->setFocus();
}

void TMenuEditorDlg::SelectMenu(QTreeWidgetItem* row) {
    TQivMenu& menu = MenuOf(row);
    if (!SwitchEntriesTo(&menu))
        return;
    FName->setText(menu.Name);
    FCaption->setText(menu.Caption);
    FInMainMenu->setChecked(menu.MainMenu);
}

bool TMenuEditorDlg::SwitchEntriesTo(TQivMenu* menu) {
    if (menu == FEntries->ActMenu())
        return true;
    if (!FEntries->List().Edit().PostAskIfChanged()) {
        ListViewSelectItem(FMenus->View(), FMenuList.IndexOf(FEntries->ActMenu()));
        return false;
    }
    if (menu)
        FMenus->View().setFocus();
    FEntries->SetActMenu(menu);
    return true;
}

void TMenuEditorDlg::PostMenu(QTreeWidgetItem* row) {
    if (FMenus->IndexOf(row) == FMenuList.Count())
        FMenuList.Add(std::make_unique<TQivMenu>());
    TQivMenu& menu = MenuOf(row);
    menu.Name = FName->text();
    menu.Caption = FCaption->text();
    menu.MainMenu = FInMainMenu->isChecked();
    ShowInRow(*row, menu);
    FEntries->UpdateTitle();
}

void TMenuEditorDlg::DeleteMenu(QTreeWidgetItem* row) {
    if (FEntries->ActMenu() == &MenuOf(row))
        FEntries->SetActMenu(nullptr);
    FMenuList.Delete(FMenus->IndexOf(row));
}

void TMenuEditorDlg::TakeCheckBox(QTreeWidgetItem* row) {
    TQivMenu& menu = MenuOf(row);
    menu.MainMenu = row->checkState(CaptionColumn) == Qt::Checked;
    FFlagChanged = true;
    if (row->isSelected()) {
        const QSignalBlocker storedAlready(FInMainMenu);
        FInMainMenu->setChecked(menu.MainMenu);
    }
    RefillMainMenu();
}

void TMenuEditorDlg::RefillMainMenu() {
    FMenuList.FillMainMenu(*FMainMenu, true);
}

void TMenuEditorDlg::PreviewPopup(const QWidget& button) {
    QTreeWidgetItem* selected = FMenus->View().selectedItems().value(0);
    if (!selected)
        ShowError(Format("Unter \"%s\" ist kein Menü ausgewählt.", MenusLabel));
    else if (!FMenuList.FillPopup(MenuOf(selected).Name, *FPopup, true))
        ShowError("Das ausgewählte Menü besitzt keine Menüpunkte und kann daher nicht angezeigt werden.");
    else
        FPopup->popup(button.mapToGlobal(QPoint(0, button.height())));
}

bool ShowMenuEditor(TEditorContext& context, QWidget* parent) {
    TMenuEditorDlg editor(context, parent);
    if (editor.exec() != QDialog::Accepted || !editor.DataChanged())
        return false;
    context.Project.Menus = editor.MenuList();
    context.Project.SetNotSaved();
    return true;
}
