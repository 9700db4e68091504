#include "support/TempHome.h"
#include "toolkit/ui/Application.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <cstdio>

namespace {

/// Prints the figures as one Markdown table.
class TTableReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override {
        std::printf("| %-64s | %12s | %12s | %6s | %6s |\n|---|--:|--:|--:|--:|\n", "figure", "measured", "reference",
                    "ratio", "goal");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double measured = run.counters.at("measured");
            const double reference = run.counters.at("reference");
            const double goal = run.counters.at("goal");
            const char* unit = run.report_label.c_str();
            std::printf("| %-64s | %9.2f %s | %9.2f %s | %6.2f | %6.2f |%s\n", run.run_name.function_name.c_str(),
                        measured, unit, reference, unit, measured / reference, goal,
                        measured > goal * reference ? " missed" : "");
            std::fflush(stdout);
        }
    }
};

QtMessageHandler StandardHandler = nullptr;

/// The offscreen platform warns about what windows ask of a desktop that it lacks, which would break up the table.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        StandardHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    StandardHandler = qInstallMessageHandler(DropPlatformNoise);
    const TTempHome home;
    const TApplication application(argc, argv);
    TTableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
