#pragma once

#include "menu/model/JixTypes.h"

enum TFindingKind { fkInfo, fkWarning, fkError };

/// "Info", "Warnung" or "Fehler".
QString FindingKindText(TFindingKind kind);

/// One line of what a check, a release or an upload has to tell.
struct TFinding {
    TFindingKind Kind = fkInfo;
    QString Text;
    TJumpToError Target;
};

/// Findings in the order in which they arose.
class TFindings {
public:
    void Add(const TFinding& finding);
    void Info(const QString& text) { Add({fkInfo, text, {}}); }
    void Warning(const QString& text, const TJumpToError& target = {}) { Add({fkWarning, text, target}); }
    void Error(const QString& text, const TJumpToError& target = {}) { Add({fkError, text, target}); }

    const QList<TFinding>& All() const { return FAll; }
    int CntWarning() const { return FCntWarning; }
    int CntError() const { return FCntError; }

    /// "`work` abgeschlossen: 1 Fehler und 2 Warnung(en).", of the gravest kind so far.
    TFinding Summary(const QString& work) const;

private:
    QList<TFinding> FAll;
    int FCntWarning = 0;
    int FCntError = 0;
};
