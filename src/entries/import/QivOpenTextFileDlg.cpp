#include "entries/import/QivOpenTextFileDlg.h"

#include "platform/SystemFileDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr char EncodingCaption[] = "Codierung:";

} // namespace

void TQivOpenTextFileDlg::Prepare(QFileDialog& dialog) {
    // Only Qt's own dialog has a layout to add to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    TOpenDialog::Prepare(dialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;

    auto* encodings = new QComboBox;
    encodings->setObjectName("cbEncoding");
    FillEncodingList(*encodings, AutoEncodingAllowed);
    SelectComboEncoding(*encodings, Encoding);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(EncodingCaption), row, 0);
    grid->addWidget(encodings, row, 1);
    connect(&dialog, &QDialog::accepted, this, [this, encodings] { Encoding = GetComboEncoding(*encodings); });
}

bool TQivOpenTextFileDlg::PrepareSystemDialog(TSystemFileRequest& request) {
    const QList<std::optional<TEncoding>> choices = EncodingChoices(AutoEncodingAllowed);
    request.ChoiceCaption = EncodingCaption;
    for (const std::optional<TEncoding> encoding : choices)
        request.Choices.append(EncodingDisplayName(encoding));
    request.Choice = std::max(0, int(choices.indexOf(Encoding)));
    return true;
}

void TQivOpenTextFileDlg::SystemDialogClosed(const std::optional<TSystemFileAnswer>& answer) {
    if (answer)
        Encoding = EncodingChoices(AutoEncodingAllowed).value(answer->Choice);
}
