#pragma once

#include "foundation/widgets/ConfirmWithAll.h"
#include "foundation/widgets/ProgressDlg.h"
#include "publishing/containers/Containers.h"

/// The progress window of one run over containers. It steps aside for every question.
class TContainerProgress : public TContainerFeedback {
public:
    enum TDirection { Encrypting, Decrypting };

    TContainerProgress(QWidget& window, TDirection direction, qsizetype fileCount);

    /// Closes the window, and tells a user who cancelled that the work is incomplete.
    void Finish();

    void BeginFile(qsizetype index, const QString& path) override;
    bool Progress(double percent) override;
    bool ConfirmOverwrite(const QString& path) override;
    std::optional<QString> AskPassword(const QString& container) override;
    bool DiskFull(const QString& path) override;
    void Failure(const QString& fileName, const QString& reason) override;

private:
    [[nodiscard]] auto StepAside();

    QWidget& FWindow;
    TProgressDlg FProgress;
    TAllAnswer FOverwrite = aaNone;
};
