#pragma once

#include "publishing/findings/Findings.h"
#include "publishing/release/ReleaseFolder.h"
#include "publishing/release/ReleaseOptions.h"

#include <functional>

class TEditorContext;
class TProject;

/// One run over the open project: save, check, create, and start the player for a test.
class TReleaseRun {
public:
    /// Gets the new findings after each step, and before any message box.
    using TListener = std::function<void(const QList<TFinding>& findings)>;

    TReleaseRun(TEditorContext& context, TReleaseOptions options, TListener listener);

    void Execute();

private:
    bool Save();
    void CheckAndCreate();
    void CreatePlayerUnlessFaulty();
    void TestRun();
    QString GetStartDir() const;
    void StartReader(const QString& startDir);
    void Report();

    TEditorContext& FContext;
    TProject& FProject;
    TReleaseOptions FOptions;
    TListener FListener;
    TFindings FFindings;
    qsizetype FReported = 0;
    /// Nothing while the step has not run.
    std::optional<TPlayerResult> FPlayer;
};
