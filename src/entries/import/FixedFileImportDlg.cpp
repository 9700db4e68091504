#include "entries/import/FixedFileImportDlg.h"

#include "entries/widgets/DialogParts.h"
#include "entries/widgets/FileNameBox.h"
#include "foundation/settings/IniLists.h"
#include "foundation/widgets/HelpSystem.h"
#include "menu/model/ContentTreeView.h"
#include "project/EditorContext.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

#include <QFormLayout>
#include <QPushButton>

namespace {

constexpr int MaxRecent = 10;
constexpr int DialogWidth = 600;

QLabel* CreateColumnLabel(const QString& text) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

TFixedFileImportDlg::TFixedFileImportDlg(TEditorContext& context, TContentTreeView& view, TKind kind)
    : QDialog(view.window()), FContext(context), FView(view), FKind(std::move(kind)) {
    setWindowTitle(FKind.Title);
    SetHelpContext(*this, FKind.HelpContext);

    auto* openDlg = new TOpenDialog;
    openDlg->Filter = FKind.Filter;
    openDlg->DefaultExt = FKind.DefaultExt;
    FFile = new TFileNameBox(openDlg);
    ReadIniComboHistory(FFile->Combo(), TQivIni(context.IniName()), FKind.RecentSection, true);
    auto* fileRow = new QFormLayout;
    fileRow->addRow("Dateiname", FFile);

    QDialogButtonBox* buttons = CreateDialogButtons(*this);
    buttons->button(QDialogButtonBox::Ok)->setText("Importieren");

    auto* page = new QVBoxLayout(this);
    page->addWidget(CreateNote(FKind.Heading));
    page->addLayout(fileRow);
    page->addSpacing(page->spacing());
    page->addLayout(CreateChoices());
    page->addStretch();
    page->addWidget(buttons);
    resize(DialogWidth, heightForWidth(DialogWidth));
}

QLayout* TFixedFileImportDlg::CreateChoices() {
    auto* form = new QFormLayout;
    form->addRow(CreateColumnLabel(FKind.SourceColumn), CreateColumnLabel("einlesen in Feld"));
    for (const TSourceValue& value : FKind.Values) {
        const auto fits = [&](TJixFieldType type) { return value.IsLongText ? type == cftMemo : type != cftLogic; };
        FChoices += CreateFieldCombo(value.Name, FContext.Project.Fields, value.DefaultField, fits);
        form->addRow(value.Label, FChoices.last());
    }
    return form;
}

void TFixedFileImportDlg::accept() {
    try {
        ShowInfo(RunImport());
        QDialog::accept();
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}

QString TFixedFileImportDlg::RunImport() {
    const QString fileName = FFile->FileName();
    if (!FileExists(fileName))
        throw EInOutError(
            Format("Die Datei \"%s\" wurde nicht gefunden!\r\nÜberprüfen Sie den Pfad- und Dateinamen.", fileName));

    const TWaitCursor hourglass;
    AddComboTextToHistory(FFile->Combo(), MaxRecent);
    TFieldChoices choices;
    for (const QComboBox* choice : std::as_const(FChoices))
        choices.insert(choice->objectName(), ChosenField(*choice));
    TNodeBatch batch(FContext.Project, &FView);
    return Import(batch, fileName, choices);
}

void TFixedFileImportDlg::done(int result) {
    TQivIni ini(FContext.IniName());
    WriteIniComboHistory(FFile->Combo(), ini, FKind.RecentSection);
    QDialog::done(result);
}
