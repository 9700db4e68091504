#pragma once

#include "project/EditorContext.h"
#include "publishing/findings/Findings.h"
#include "support/Test.h"
#include "support/TestProject.h"

/// A project to fill in, and an editor without windows that opens it.
class TReleaseFixture : public testing::Test, public TTestProject {
protected:
    void Open() { ASSERT_TRUE(Context.Documents.FileLSJix.FileOpen(Save())); }

    /// The texts of one kind, with "~" for the project folder.
    QStringList TextsOf(const TFindings& findings, TFindingKind kind) const {
        QStringList texts;
        for (const TFinding& finding : findings.All()) {
            if (finding.Kind == kind)
                texts.append(QString(finding.Text).replace(Path(), "~"));
        }
        return texts;
    }

    TEditorContext Context;
};
