#include "Figure.h"

#include "toolkit/Exception.h"

#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <limits>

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

double BestTime(const std::function<void()>& work, int runs) {
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void RunShell(const QString& command) {
    if (QProcess::execute("sh", {"-c", command}) != 0)
        throw Exception("Failed: " + command);
}
