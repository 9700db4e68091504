#include "Figure.h"
#include "Memory.h"
#include "support/TempDir.h"
#include "toolkit/zip/Unzip.h"

namespace {

void Unpack(const TTempDir& folder) {
    TZipReader archive(folder / "test.zip", "secret");
    if (!Unzip(archive, folder / "out").Complete())
        throw Exception("The archive was not unpacked.");
}

double UnpackingPeak(int megabytes) {
    const TTempDir folder;
    RunShell(QString("cd '%1' && truncate -s %2M video && zip -q1 test.zip video").arg(folder.Path()).arg(megabytes));
    return PeakMegabytes([&] { Unpack(folder); });
}

/// Packs with one tool, and compares our extraction with that of another. The commands run in a scratch folder.
TComparison CompareUnzip(const QString& pack, const QString& unpack) {
    const TTempDir folder;
    const auto run = [&](const QString& command) { RunShell("cd '" + folder.Path() + "' && " + command); };
    run("mkdir in && " + pack + " >/dev/null");
    const auto unzip = [&] {
        run("rm -rf out");
        Unpack(folder);
    };
    return CompareTimes(
        unzip, [&] { run("rm -rf out && " + unpack + " >/dev/null"); }, 5);
}

const TFigure ManyFiles("ZIP: unpack 5,000 files / unzip", 1.2, [] {
    return CompareUnzip("seq 5000000 | split -l 1000 - in/ && zip -r test.zip in", "unzip -q test.zip -d out");
});

const TFigure Container("ZIP: unpack 200 MB with AES-256 / 7z x", 1.2, [] {
    return CompareUnzip("head -c 100M /dev/urandom >in/video && seq 12000000 >in/text && "
                        "7z a -tzip -mx1 -mem=AES256 -psecret test.zip in",
                        "7z x -psecret -oout test.zip");
});

const TFigure Memory("ZIP: memory to unpack 500 MB / 5 MB", SameGoal, [] {
    return TComparison{UnpackingPeak(500), UnpackingPeak(5), "MB"};
});

} // namespace
