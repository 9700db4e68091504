#include "publishing/findings/Findings.h"

#include "toolkit/text/Format.h"

QString FindingKindText(TFindingKind kind) {
    constexpr const char* Texts[] = {"Info", "Warnung", "Fehler"};
    return Texts[kind];
}

void TFindings::Add(const TFinding& finding) {
    FAll.append(finding);
    FCntWarning += finding.Kind == fkWarning;
    FCntError += finding.Kind == fkError;
}

TFinding TFindings::Summary(const QString& work) const {
    return {.Kind = FCntError > 0 ? fkError : (FCntWarning > 0 ? fkWarning : fkInfo),
            .Text = Format("%s abgeschlossen: %d Fehler und %d Warnung(en).", work, FCntError, FCntWarning)};
}
