#include "Figure.h"
#include "Memory.h"
#include "foundation/files/FileOperations.h"
#include "support/TempDir.h"
#include "toolkit/Exception.h"

namespace {

void Copy(const QString& source, const QString& target) {
    if (!ShellCopyAs(source, target, {.NoErrorUI = true}))
        throw EInOutError("The copy failed.");
}

double CopyingPeak(int megabytes) {
    const TTempDir dir;
    RunShell(QString("head -c %1M /dev/zero >'%2'").arg(megabytes).arg(dir / "video"));
    return PeakMegabytes([&] { Copy(dir / "video", dir / "copy"); });
}

/// Many small files and a few large ones, as on a typical medium.
TComparison CopyMedium() {
    const TTempDir dir;
    for (int i = 0; i < 1000; ++i)
        dir.Write(QString("medium/folder%1/file%2").arg(i % 20).arg(i), QByteArray(i % 250 ? 20'000 : 30'000'000, 'x'));

    int run = 0;
    const auto nextTarget = [&] { return dir / QString::number(++run); };
    const auto copy = [&] { Copy(dir / "medium", nextTarget()); };
    const auto cp = [&] { RunShell(QString("cp -r '%1' '%2'").arg(dir / "medium", nextTarget())); };
    return CompareTimes(copy, cp, 5);
}

const TFigure Copying("Files: copy a folder / cp -r", 1.2, CopyMedium);
const TFigure Memory("Files: memory to copy 500 MB / 5 MB", SameGoal, [] {
    return TComparison{CopyingPeak(500), CopyingPeak(5), "MB"};
});

} // namespace
