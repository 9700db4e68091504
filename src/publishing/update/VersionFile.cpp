#include "publishing/update/VersionFile.h"

#include "foundation/text/Split.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/Text.h"

namespace {

constexpr int IdLength = 3;
constexpr QStringView NewsMarker = u"MSG";

/// Only the places of the digits count, not what separates them.
QDate ParseDate(QStringView text) {
    return {StrToIntDef(text.left(4), 0), StrToIntDef(text.mid(5, 2), 0), StrToIntDef(text.mid(8, 2), 0)};
}

TNewsItem ParseNews(const QString& line) {
    const TTextHalves numbered = SplitAtText(line, "=");
    const TTextHalves dated = SplitAtText(numbered.Right, "|");
    return {StrToIntDef(numbered.Left, 0), ParseDate(dated.Left), dated.Right};
}

} // namespace

TVersionFile TVersionFile::Parse(const QString& text, const QString& progID) {
    TVersionFile file;
    bool inNews = false;
    for (const QString& line : ToLf(text).split(u'\n')) {
        if (inNews) {
            if (const TNewsItem news = ParseNews(line); news.Date.isValid())
                file.News += news;
        } else if (SameText(line.left(IdLength), NewsMarker)) {
            inNews = true;
        } else if (SameText(line.left(IdLength), progID)) {
            file.NewVersion = SplitAtText(line.mid(IdLength + 1), "|").Left;
        }
    }
    return file;
}
