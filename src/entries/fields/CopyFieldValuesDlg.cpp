#include "entries/fields/CopyFieldValuesDlg.h"

#include "entries/fields/CopyFieldValues.h"
#include "entries/widgets/DialogParts.h"
#include "foundation/settings/IniLists.h"
#include "foundation/widgets/Controls.h"
#include "foundation/widgets/HelpSystem.h"
#include "menu/model/ContentTreeView.h"
#include "project/EditorContext.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QFormLayout>
#include <QMenu>

namespace {

constexpr char SrcCaption[] = "Quellfeld";
constexpr char DestCaption[] = "Zielfeld";
constexpr char RecentSection[] = "CopyFieldValues\\Cmd";
constexpr int MaxRecent = 8;
constexpr int HelpContext = 225;
constexpr int DialogWidth = 500;

QComboBox* CreateFieldChoice(const QString& name, const TJixFieldList& fields) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    for (const auto& field : fields)
        combo->addItem(Format("%s (%s)", field->Caption, field->Name), field->Name);
    combo->setCurrentIndex(-1);
    return combo;
}

bool CheckChosen(QComboBox& combo, const QString& caption) {
    if (combo.currentIndex() >= 0)
        return true;
    ShowError(Format("Bitte füllen Sie das Feld \"%s\" aus.", caption));
    combo.setFocus();
    return false;
}

} // namespace

TCopyFieldValuesDlg::TCopyFieldValuesDlg(TEditorContext& context, const TContentTreeView& view)
    : QDialog(view.window()), FContext(context), FView(view),
      FSrcField(CreateFieldChoice("cbSrcField", context.Project.Fields)),
      FDestField(CreateFieldChoice("cbDestField", context.Project.Fields)), FCmd(CreateHistoryCombo("cbCmd")) {
    const int count = view.SelectedCount();
    setWindowTitle(count > 1 ? Format("Feldinhalt kopieren für %d Einträge/Kategorien", count)
                             : Format("Feldinhalt kopieren in \"%s\"", view.FocusedNode()->Data.Caption));
    SetHelpContext(*this, HelpContext);
    ReadIniComboHistory(*FCmd, TQivIni(context.IniName()), RecentSection, false);

    auto* form = new QFormLayout;
    form->addRow(SrcCaption, FSrcField);
    form->addRow(DestCaption, FDestField);
    form->addRow("Zieformat", CreateFormatRow());

    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel("Kopiert den Inhalt eines Feldes in ein anderes Feld."));
    page->addLayout(form);
    if (count > 1)
        page->addWidget(new QLabel(Format("ACHTUNG: Änderungen wirken sich auf %d Einträge/Kategorien aus.", count)));
    page->addStretch();
    page->addWidget(CreateDialogButtons(*this));
    resize(sizeHint().expandedTo({DialogWidth, 0}));
}

QLayout* TCopyFieldValuesDlg::CreateFormatRow() {
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& caption, const QString& command) {
        menu->addAction(caption, this, [this, command] {
            FCmd->setEditText(FCmd->currentText() + command);
            FCmd->setFocus();
        });
    };
    add("Feldinhalt ganz", "[Inhalt]");
    add("Feldinhalt Ausschnitt", "[Kopieren=START,ANZAHL]");
    add("Dateiendung ändern", "[Dateiendung=ENDUNG]");

    QToolButton* button = CreateDotsButton("btnCmd");
    connect(button, &QToolButton::clicked, menu, [menu, button] { PopupMenuBelow(*menu, *button); });
    return CreateRow(FCmd, button);
}

void TCopyFieldValuesDlg::accept() {
    if (!CheckChosen(*FSrcField, SrcCaption) || !CheckChosen(*FDestField, DestCaption))
        return;
    const TFieldCopy copy{FSrcField->currentData().toString(), FDestField->currentData().toString(),
                          FCmd->currentText()};
    AddComboTextToHistory(*FCmd, MaxRecent);
    if (FView.SelectedCount() > 1 || FView.IsSelected(FView.FocusedNode()))
        CopyFieldValues(FContext.Project.Fields, FView.SelectedNodes(), copy);
    QDialog::accept();
}

void TCopyFieldValuesDlg::done(int result) {
    TQivIni ini(FContext.IniName());
    WriteIniComboHistory(*FCmd, ini, RecentSection);
    QDialog::done(result);
}
