#include "designer/dialogs/ChooserDlg.h"

#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/DialogButtons.h"

#include <QLabel>
#include <QVBoxLayout>

TChooserDlg::TChooserDlg(const TGormPathList& paths, QSize firstSize, QWidget* parent)
    : QDialog(parent), FContent(new QVBoxLayout), FButtons(CreateOkCancel(*this)) {

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FContent);
    layout->addWidget(FButtons);
    resize(firstSize);

    auto* saver = new TWndStateSaver(this);
    saver->SavePosition = true;
    saver->SetIniNameAndFormat(paths);
}

void TChooserDlg::AddCaptioned(const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption);
    FContent->addWidget(label);
    FContent->addWidget(control);
    label->setBuddy(control);
    if (!focusWidget())
        control->setFocus();
}
