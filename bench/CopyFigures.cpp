#include "Figure.h"
#include "foundation/files/FileOperations.h"
#include "support/TempDir.h"
#include "toolkit/Exception.h"

namespace {

/// Many small files and a few large ones, as on a typical medium.
TComparison CopyMedium() {
    const TTempDir dir;
    for (int i = 0; i < 1000; ++i)
        dir.Write(QString("medium/folder%1/file%2").arg(i % 20).arg(i), QByteArray(i % 250 ? 20'000 : 30'000'000, 'x'));

    int run = 0;
    const auto nextTarget = [&] { return dir / QString::number(++run); };
    const auto copy = [&] {
        if (!ShellCopyAs(dir / "medium", nextTarget(), {.NoErrorUI = true}))
            throw EInOutError("The copy failed.");
    };
    constexpr int Runs = 3;
    return {BestTime(copy, Runs),
            BestTime([&] { RunShell(QString("cp -r '%1' '%2'").arg(dir / "medium", nextTarget())); }, Runs)};
}

const TFigure Copying("Copy a folder, against cp -r", 1.2, CopyMedium);

} // namespace
