#pragma once

#include <QStringList>

class TPropMain;
struct TProgramOptions;

/// Decides whether other properties may follow a change that has no effect without them.
class TAssociateQuestion {
public:
    explicit TAssociateQuestion(const TProgramOptions& options) : FOptions(options) {}

    /// `paths` are the caption paths of the rows that would change. The author is asked at most once for each visit
    /// of `changedRow`; further changes during that visit repeat the answer.
    bool AskAssociateProps(TPropMain& changedRow, const QStringList& paths);

    /// Set while values come from a file: a row that does not ask then answers yes.
    bool AlwaysAutoSetAsso = false;

private:
    const TProgramOptions& FOptions;
    bool FLastAnswer = false;
};
