#include "Figure.h"
#include "entries/fields/FieldValues.h"
#include "menu/model/ContentTree.h"
#include "project/Defaults.h"
#include "publishing/containers/Containers.h"
#include "publishing/html/HtmlExport.h"
#include "support/TempDir.h"
#include "toolkit/Exception.h"
#include "toolkit/io/Files.h"

#include <QRegularExpression>

namespace {

constexpr int Runs = 3;

double TimeHtmlExport(int entries) {
    const TTempDir dir;
    dir.Write("list.htm", "<VUK_Head><h1>{VUKT_JixTitle}</h1></VUK_Head><VUK_Foot>{VUKT_JixNavBack}</VUK_Foot>"
                          "<VUK_Data><a href=\"{VUKT_JixSubFile}\">{VUKT_JixSubTitle}</a></VUK_Data>");
    dir.Write("entry.htm", "<h1>{VUKT_JixTitle}</h1><!-- -->{VUKT_Art}<!-- VUKT JixFilled=Art -->{VUKT_PfadDatei}");
    TJixFieldList fields;
    AddDefaultFields(fields);
    TContentTree tree;
    for (int number = 0; number < entries; ++number) {
        TNodeData entry{.Caption = QString("Eintrag %1").arg(number), .FieldsData = InitContent(fields)};
        FillField(fields, entry.FieldsData, "PfadDatei", QString("Daten\\%1.zip").arg(number));
        tree.Insert(entry);
    }

    int run = 0;
    const auto exportAnew = [&] {
        const QString folder = dir / QString::number(++run);
        ForceDirectories(folder);
        ExportHtml(tree, fields, dir.Path(),
                   {.OutDir = folder, .OutFile = "index.htm", .TemplCat1 = "list.htm", .TemplEntry = "entry.htm"});
    };
    return BestTime(exportAnew, Runs);
}

const TFigure Html("HTML export: ten times the entries", 12, [] {
    return TComparison{TimeHtmlExport(20'000), TimeHtmlExport(2'000)};
});

double StatusMegabytes(const QString& key) {
    const QString status = ReadFileBytes("/proc/self/status");
    return QRegularExpression(key + ":\\s*(\\d+)").match(status).captured(1).toDouble() / 1024;
}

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

    // Sets the process's peak back to what it holds now.
    WriteFileBytes("/proc/self/clear_refs", "5");
    const double before = StatusMegabytes("VmRSS");
    TThrowingFeedback feedback;
    EncryptEachFile({{dir / "video", {}}}, dir.Path(), "secret", feedback);
    run("rm video");

    const auto decrypt = [&] {
        run("rm -rf out");
        if (DecryptContainers({dir / "video.qyv"}, dir / "out", "secret", feedback) != 1)
            throw Exception("The container was not extracted.");
    };
    const auto sevenZip = [&] { run("rm -rf out && 7z x -psecret -oout video.qyv >/dev/null"); };
    return {{BestTime(decrypt, Runs), BestTime(sevenZip, Runs)}, StatusMegabytes("VmHWM") - before};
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
