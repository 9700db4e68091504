#pragma once

#include "components/lists/QivMultiLineTree.h"
#include "publishing/findings/Findings.h"

/// Shows findings as they arrive, under "Typ", "Nr." and "Meldung". A click on one of the first two sorts by it.
class TFindingsView : public TQivMultiLineTree {
    Q_OBJECT

public:
    /// What the column "Nr." holds.
    enum TNumbering { nbCount, nbTime };

    explicit TFindingsView(TNumbering numbering = nbCount, QWidget* parent = nullptr);

    /// Both bring the last line into view.
    void AddMsg(const TFinding& finding) { AddMsgs({finding}); }
    void AddMsgs(const QList<TFinding>& findings);
    void Clear();

    const TFindings& Findings() const { return FFindings; }
    /// Of the type jteNone when the focused line leads nowhere, or there is none.
    TJumpToError FocusedTarget() const;
    /// One line for each row in the present order, with tabs between its cells.
    QString AsText() const;

private:
    TNumbering FNumbering;
    TFindings FFindings;
};
