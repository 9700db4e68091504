#include "entries/export/ExportClipBrdDlg.h"

#include "entries/widgets/DialogParts.h"
#include "entries/widgets/RadioGroup.h"

namespace {

constexpr char Section[] = "ExportClipBrd";
constexpr char ScopeKey[] = "rgSelNodesIdx";

} // namespace

TExportClipBrdDlg::TExportClipBrdDlg(QString iniName, bool selectionHasChildren, QWidget* parent)
    : QDialog(parent), FIniName(std::move(iniName)),
      FScope(new TRadioGroup("rgSelNodes", "In die Zwischenablage kopieren",
                             {"Ausgewählte Einträge und Kategorien",
                              "Ausgewählte Einträge und Kategorie mit allen untergeordneten Einträgen", "Alles"})) {
    setWindowTitle("Einträge kopieren");
    FScope->Button(esSelectionWithChildren).setEnabled(selectionHasChildren);
    FScope->SetItemIndex(TQivIni(FIniName).ReadInteger(Section, ScopeKey, esSelection));

    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addWidget(FScope);
    page->addWidget(CreateDialogButtons(*this));
}

TExportScope TExportClipBrdDlg::Scope() const {
    return TExportScope(FScope->ItemIndex());
}

void TExportClipBrdDlg::done(int result) {
    TQivIni(FIniName).WriteInteger(Section, ScopeKey, Scope());
    QDialog::done(result);
}
