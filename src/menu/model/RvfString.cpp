#include "menu/model/RvfString.h"

#include "foundation/graphics/Colors.h"
#include "toolkit/text/CommaText.h"

namespace {

constexpr QStringView Marker = u"VUKRVF¶¹¦";
constexpr QStringView ColorKey = u"_C";
constexpr QStringView TextKey = u"_T=";

} // namespace

QString TRVFString::Rvf() const {
    return CommaTextToText(CommaText);
}

QString RVFStringHeader(TColor color) {
    QString header = Marker.toString();
    if (color != clNone)
        header.append(ColorKey).append(ColorToHtmlHex(color));
    return header.append(TextKey);
}

QString ToRVFString(const QString& rvf, TColor color) {
    return RVFStringHeader(color) + TextToCommaText(rvf);
}

bool IsRVFString(QStringView value) {
    return value.startsWith(Marker);
}

std::optional<TRVFString> StripRVFStringHeader(QStringView value) {
    if (!IsRVFString(value))
        return std::nullopt;
    const qsizetype textKey = value.indexOf(TextKey);
    if (textKey < 0)
        return TRVFString{value.toString()};

    TRVFString result{value.sliced(textKey + TextKey.size()).toString()};
    const QStringView header = value.first(textKey);
    if (const qsizetype colorKey = header.indexOf(ColorKey); colorKey >= 0)
        if (const TColor color = HtmlHexToColor(header.sliced(colorKey + ColorKey.size()), clNone); color != clNone)
            result.Color = color;
    return result;
}
