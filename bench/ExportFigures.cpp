#include "Figure.h"
#include "Memory.h"
#include "entries/fields/FieldValues.h"
#include "menu/model/ContentTree.h"
#include "project/Defaults.h"
#include "publishing/containers/Containers.h"
#include "publishing/html/HtmlExport.h"
#include "support/TempDir.h"
#include "toolkit/Exception.h"
#include "toolkit/io/Files.h"

namespace {

constexpr int Runs = 3;

/// Entries, and the templates for their pages.
class TSite {
public:
    explicit TSite(int entries) {
        FDir.Write("list.htm", "<VUK_Head><h1>{VUKT_JixTitle}</h1></VUK_Head><VUK_Foot>{VUKT_JixNavBack}</VUK_Foot>"
                               "<VUK_Data><a href=\"{VUKT_JixSubFile}\">{VUKT_JixSubTitle}</a></VUK_Data>");
        FDir.Write("entry.htm",
                   "<h1>{VUKT_JixTitle}</h1><!-- -->{VUKT_Art}<!-- VUKT JixFilled=Art -->{VUKT_PfadDatei}");
        AddDefaultFields(FFields);
        for (int number = 0; number < entries; ++number) {
            TNodeData entry{.Caption = QString("Eintrag %1").arg(number), .FieldsData = InitContent(FFields)};
            FillField(FFields, entry.FieldsData, "PfadDatei", QString("Daten\\%1.zip").arg(number));
            FTree.Insert(entry);
        }
    }

    void ExportAnew() {
        const QString folder = FDir / QString::number(++FRun);
        ForceDirectories(folder);
        ExportHtml(FTree, FFields, FDir.Path(),
                   {.OutDir = folder, .OutFile = "index.htm", .TemplCat1 = "list.htm", .TemplEntry = "entry.htm"});
    }

private:
    const TTempDir FDir;
    TJixFieldList FFields;
    TContentTree FTree;
    int FRun = 0;
};

const TFigure Html("HTML export: 20,000 entries / 2,000", LinearGoal, [] {
    TSite large(20'000);
    TSite small(2'000);
    return CompareGrowth([&] { large.ExportAnew(); }, [&] { small.ExportAnew(); }, Runs);
});

struct TThrowingFeedback : TContainerFeedback {
    void Failure(const QString&, const QString& reason) override { throw Exception(reason); }
};

struct TContainerCosts {
    TComparison Reading;
    double AddedMegabytes = 0;
};

TContainerCosts MeasureContainer() {
    const TTempDir dir;
    const auto run = [&](const QString& command) { RunShell("cd '" + dir.Path() + "' && " + command); };
    run("head -c 1G /dev/urandom >video");

    const double before = StatusMegabytes("VmRSS");
    TThrowingFeedback feedback;
    const double writingPeak = PeakMegabytes([&] {
        EncryptEachFile({{dir / "video", {}}}, dir.Path(), "secret", feedback);
    });
    run("rm video");

    const auto decrypt = [&] {
        run("rm -rf out");
        if (DecryptContainers({dir / "video.qyv"}, dir / "out", "secret", feedback) != 1)
            throw Exception("The container was not extracted.");
    };
    const auto sevenZip = [&] { run("rm -rf out && 7z x -psecret -oout video.qyv >/dev/null"); };
    const double peak = std::max(writingPeak, PeakMegabytes(decrypt));
    return {CompareTimes(decrypt, sevenZip, Runs), peak - before};
}

const TContainerCosts& ContainerCosts() {
    static const TContainerCosts costs = MeasureContainer();
    return costs;
}

const TFigure Reading("Container: read 1 GB / 7z x", 1.2, [] { return ContainerCosts().Reading; });

const TFigure Memory("Container: added memory for 1 GB / 100 MB", 1, [] {
    return TComparison{ContainerCosts().AddedMegabytes, 100, "MB"};
});

} // namespace
