#include "Figure.h"

#include "toolkit/Exception.h"

#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <limits>

namespace {

double Milliseconds(const TWork& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

TFigure::TFigure(const char* name, double goal, std::function<TComparison()> measure) {
    const auto run = [goal, measure = std::move(measure)](benchmark::State& state) {
        TComparison result;
        for ([[maybe_unused]] auto iteration : state)
            result = measure();
        state.counters["measured"] = result.Measured;
        state.counters["reference"] = result.Reference;
        state.counters["goal"] = goal;
        state.SetLabel(result.Unit);
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1);
}

TComparison CompareTimes(const TWork& measured, const TWork& reference, int runs) {
    TComparison best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int run = 0; run < runs; ++run) {
        best.Measured = std::min(best.Measured, Milliseconds(measured));
        best.Reference = std::min(best.Reference, Milliseconds(reference));
    }
    return best;
}

TComparison CompareGrowth(const TWork& large, const TWork& small, int runs) {
    constexpr int Repeats = 10;
    const auto repeatSmall = [&] {
        for (int i = 0; i < Repeats; ++i)
            small();
    };
    TComparison times = CompareTimes(large, repeatSmall, runs);
    times.Reference /= Repeats;
    return times;
}

void RunShell(const QString& command) {
    if (QProcess::execute("sh", {"-c", command}) != 0)
        throw Exception("Failed: " + command);
}
