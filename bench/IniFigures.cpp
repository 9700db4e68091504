#include "Figure.h"
#include "foundation/settings/QivIni.h"
#include "support/TempDir.h"

namespace {

/// Writes a file, then loads it, reads every key and deletes them again from the front.
void UseIni(const QString& fileName, int keys, int keysPerSection) {
    const auto forEachKey = [&](const auto& visit) {
        for (int i = 0; i < keys; ++i)
            visit("Section" + QString::number(i / keysPerSection), "Key" + QString::number(i));
    };
    TQivIni written(fileName);
    forEachKey([&](const QString& section, const QString& key) { written.WriteString(section, key, "Ein Wert"); });
    written.UpdateFile();

    TQivIni loaded(fileName);
    forEachKey([&](const QString& section, const QString& key) { loaded.ReadString(section, key); });
    forEachKey([&](const QString& section, const QString& key) { loaded.DeleteKey(section, key); });
}

TComparison TenTimes(int keysPerSection) {
    const TTempDir dir;
    return CompareGrowth([&] { UseIni(dir / "Large.ini", 10'000, keysPerSection); },
                         [&] { UseIni(dir / "Small.ini", 1'000, keysPerSection); });
}

const TFigure ManyKeys("INI: 10,000 keys in a section / 1,000", LinearGoal, [] { return TenTimes(1'000'000); });
const TFigure ManySections("INI: 5,000 sections / 500", LinearGoal, [] { return TenTimes(2); });

} // namespace
