#pragma once

#include "toolkit/ui/FileDialog.h"

class TProjectFolder;

/// Asks for the project folder or one below it.
class TProjectFolderDialog : public TFolderDialog {
public:
    explicit TProjectFolderDialog(const TProjectFolder& folder);

    /// Like Execute, but asks again after a folder from elsewhere was typed in.
    bool ExecuteInside();

protected:
    void Prepare(QFileDialog& dialog) override;

private:
    QString Request() const;

    const TProjectFolder& FFolder;
};
