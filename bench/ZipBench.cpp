#include "Figure.h"
#include "support/TempDir.h"
#include "toolkit/zip/Unzip.h"

namespace {

/// Packs with one tool, and compares our extraction with that of another. The commands run in a scratch folder.
TComparison CompareUnzip(const QString& pack, const QString& unpack) {
    const TTempDir folder;
    const auto run = [&](const QString& command) { RunShell("cd '" + folder.Path() + "' && " + command); };
    run("mkdir in && " + pack + " >/dev/null");
    const double measured = BestTime([&] {
        run("rm -rf out");
        TZipReader archive(folder / "test.zip", "secret");
        if (!Unzip(archive, folder / "out").Complete())
            throw Exception("The archive was not unpacked.");
    });
    return {measured, BestTime([&] { run("rm -rf out && " + unpack + " >/dev/null"); })};
}

const TFigure ManyFiles("ZIP: unpack 5,000 files / unzip", 1.2, [] {
    return CompareUnzip("seq 5000000 | split -l 1000 - in/ && zip -r test.zip in", "unzip -q test.zip -d out");
});

const TFigure Container("ZIP: unpack 200 MB with AES-256 / 7z x", 1.2, [] {
    return CompareUnzip("head -c 100M /dev/urandom >in/video && seq 12000000 >in/text && "
                        "7z a -tzip -mx1 -mem=AES256 -psecret test.zip in",
                        "7z x -psecret -oout test.zip");
});

} // namespace
