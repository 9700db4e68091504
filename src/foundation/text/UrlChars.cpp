#include "foundation/text/UrlChars.h"

TUrlCheck CheckUrlChars(const QString& text, bool isPath, const QString& forbidden, int flags) {
    QString punctuation = "-_.~!$%'()+,;@[]:";
    if (isPath)
        punctuation += u'/';
    if (flags & ufQuery)
        punctuation += u"?=&";
    if (flags & ufFragment)
        punctuation += u'#';

    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool isAlphanumeric = c.unicode() < 0x80 && c.isLetterOrNumber();
        if (!(isAlphanumeric || punctuation.contains(c)) || forbidden.contains(c))
            return {false, i + 1};
    }
    return {!text.isEmpty(), 0};
}
