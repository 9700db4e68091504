#pragma once

#include "foundation/text/Encodings.h"
#include "toolkit/ui/FileDialog.h"

/// Asks for a text file and its encoding.
class TQivOpenTextFileDlg : public TOpenDialog {
    Q_OBJECT

public:
    using TOpenDialog::TOpenDialog;

    /// In and out; none is "Automatisch".
    std::optional<TEncoding> Encoding;
    bool AutoEncodingAllowed = true;

protected:
    void Prepare(QFileDialog& dialog) override;
    bool PrepareSystemDialog(TSystemFileRequest& request) override;
    void SystemDialogClosed(const std::optional<TSystemFileAnswer>& answer) override;
};
