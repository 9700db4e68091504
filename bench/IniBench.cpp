#include "Figure.h"
#include "foundation/settings/QivIni.h"
#include "support/TempDir.h"

namespace {

/// Writes a file, then loads it, reads every key and deletes them again from the front.
double TimeIni(int keys, int keysPerSection) {
    const TTempDir dir;
    const auto forEachKey = [&](const auto& visit) {
        for (int i = 0; i < keys; ++i)
            visit("Section" + QString::number(i / keysPerSection), "Key" + QString::number(i));
    };
    return BestTime([&] {
        TQivIni written(dir / "Bench.ini");
        forEachKey([&](const QString& section, const QString& key) { written.WriteString(section, key, "Ein Wert"); });
        written.UpdateFile();

        TQivIni loaded(written.FileName());
        forEachKey([&](const QString& section, const QString& key) { loaded.ReadString(section, key); });
        forEachKey([&](const QString& section, const QString& key) { loaded.DeleteKey(section, key); });
    });
}

TComparison TenTimes(int keysPerSection) {
    return {TimeIni(10'000, keysPerSection), TimeIni(1'000, keysPerSection)};
}

const TFigure ManyKeys("INI: ten times the keys of a section", 12, [] { return TenTimes(1'000'000); });
const TFigure ManySections("INI: ten times the sections", 12, [] { return TenTimes(2); });

} // namespace
