#include "foundation/text/Html.h"

#include "foundation/text/Replace.h"
#include "toolkit/text/Text.h"

QString StrToHtml(const QString& text, bool replaceSpecial, bool convertBreaks, bool asciiOnly) {
    QStringList plain;
    QStringList markup;
    if (replaceSpecial) {
        plain += {"&", "<", ">", "\""};
        markup += {"&amp;", "&lt;", "&gt;", "&quot;"};
    }
    if (convertBreaks) {
        plain += CRLF;
        markup += "<br>";
    }

    const uint lastLiteral = asciiOnly ? 0x7F : 0xFF;
    QString html;
    html.reserve(text.size());
    for (const uint codePoint : ReplaceMulti(text, plain, markup).toUcs4()) {
        if (codePoint <= lastLiteral)
            html += QChar(codePoint);
        else
            html += "&#" + QString::number(codePoint) + u';';
    }
    return html;
}
