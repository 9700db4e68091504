#pragma once

#include <QStringList>

#include <functional>

/// What we measured, beside a reference from the same run, so that the ratio says the same on every machine.
struct TComparison {
    double Measured = 0;
    double Reference = 0;
    const char* Unit = "ms";
};

/// Ten times the input may cost this many times as much.
constexpr double LinearGoal = 12;
/// "No more", with room for what two runs differ by anyway.
constexpr double SameGoal = 1.1;

/// One row of the table that "./dev bench" prints. Define it as a constant in any file of this folder:
///
///     const TFigure Keys("INI: 20,000 keys / 2,000", LinearGoal, [] { return CompareGrowth(Read(20'000), Read(2'000));
///     });
class TFigure {
public:
    /// `name` reads "Area: what is measured / its reference"; `goal` is the highest ratio that we accept.
    TFigure(const char* name, double goal, std::function<TComparison()> measure);
};

using TWork = std::function<void()>;

/// The milliseconds of each side's quickest run: the one that the rest of the machine disturbed least.
/// The sides take turns, so that a busy spell hits both.
TComparison CompareTimes(const TWork& measured, const TWork& reference, int runs = 7);

/// For work on ten times the input. Each run of `small` is the mean of ten in a row, because a short run would slip
/// between the disturbances that a long one cannot avoid.
TComparison CompareGrowth(const TWork& large, const TWork& small, int runs = 5);

/// Runs a shell command, such as the tool that serves as a reference; throws when it fails.
void RunShell(const QString& command);
