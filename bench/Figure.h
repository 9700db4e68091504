#pragma once

#include <QStringList>

#include <functional>

/// What we measured, beside a reference from the same run, so that the ratio says the same on every machine.
struct TComparison {
    double Measured = 0;
    double Reference = 0;
    const char* Unit = "ms";
};

/// One row of the table that "./dev bench" prints. Define it as a constant in any file of this folder:
///
///     const TFigure Reading("INI: ten times the keys", 12, [] { return TComparison{Time(200'000), Time(20'000)}; });
class TFigure {
public:
    /// `goal` is the highest ratio that we accept.
    TFigure(const char* name, double goal, std::function<TComparison()> measure);
};

/// The milliseconds of the quickest of several runs: the one that the rest of the machine disturbed least.
double BestTime(const std::function<void()>& work, int runs = 5);

/// Runs a shell command, such as the tool that serves as a reference; throws when it fails.
void RunShell(const QString& command);
