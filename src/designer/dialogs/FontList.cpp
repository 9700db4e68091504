#include "designer/dialogs/FontList.h"

#include "foundation/system/FontVersions.h"
#include "toolkit/text/Text.h"

#include <QFontDatabase>
#include <QRegularExpression>

QStringList ScreenFontNames() {
    QStringList names = QFontDatabase::families();
    // Qt tells two makers of one font apart as "Name [Maker]", which is no name that a project could store.
    names.replaceInStrings(QRegularExpression(R"( \[.*\]$)"), {});
    names.removeDuplicates();
    // Windows lists the variant for vertical writing under the font's name with an "@" before it.
    names.removeIf([](const QString& name) { return name.startsWith(u'@') || SameText(name, u"Default"); });
    return names;
}

TFontType FontTypeOf(TFontTechnology technology) {
    if (technology.Vector)
        return technology.Device ? ftType1 : ftTrueType;
    return technology.Device ? ftPrinter : ftBitmap;
}

TQivFontInfo2 GetFontInfo(const QString& fontName, bool withWinVersions) {
    const TFontVersions versions = withWinVersions ? GetFontWindowsVersions(fontName) : TFontVersions();
    return {FontTypeOf(FontTechnology(fontName)), versions.FirstOS, versions.LastOS};
}
