#include "entries/import/QivOpenTextFileDlg.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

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
    grid->addWidget(new QLabel("Codierung:"), row, 0);
    grid->addWidget(encodings, row, 1);
    connect(&dialog, &QDialog::accepted, this, [this, encodings] { Encoding = GetComboEncoding(*encodings); });
}
