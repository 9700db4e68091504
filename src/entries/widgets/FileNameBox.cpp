#include "entries/widgets/FileNameBox.h"

#include "entries/widgets/DialogParts.h"
#include "foundation/files/FileDialogs.h"
#include "foundation/widgets/KeyFilters.h"

TFileNameBox::TFileNameBox(TOpenDialog* dialog) : FDialog(dialog), FCombo(CreateHistoryCombo("cbFileName")) {
    dialog->setParent(this);
    InstallKeyFilter(*FCombo, FilterPathKey);
    setFocusProxy(FCombo);

    QToolButton* browse = CreateDotsButton("btnFileName");
    setLayout(CreateRow(FCombo, browse));
    connect(browse, &QToolButton::clicked, this, &TFileNameBox::Browse);
    connect(FCombo, &QComboBox::currentTextChanged, this, &TFileNameBox::OnChange);
}

QString TFileNameBox::FileName() const {
    return FCombo->currentText();
}

void TFileNameBox::Browse() {
    PresetOpenDialog(*FDialog, FileName());
    emit OnBeforeBrowse();
    if (!FDialog->Execute())
        return;
    FCombo->setEditText(FDialog->FileName);
    emit OnBrowsed();
}
