#include "toolkit/text/StringList.h"

#include "toolkit/text/Text.h"

#include <algorithm>

namespace {

bool EndsBareItem(QChar c) {
    return c <= u' ' || c == u',';
}

void SkipBlanks(QStringView& rest) {
    while (!rest.isEmpty() && rest.front() <= u' ')
        rest = rest.sliced(1);
}

QString TakeBareItem(QStringView& rest) {
    const qsizetype length = std::find_if(rest.begin(), rest.end(), EndsBareItem) - rest.begin();
    const QStringView item = rest.first(length);
    rest = rest.sliced(length);
    return item.toString();
}

QString TakeQuotedItem(QStringView& rest) {
    QString item;
    qsizetype i = 1;
    while (i < rest.size()) {
        const QChar c = rest[i++];
        if (c == u'"') {
            if (i == rest.size() || rest[i] != u'"')
                break;
            ++i;
        }
        item += c;
    }
    rest = rest.sliced(i);
    return item;
}

} // namespace

QStringList TextToLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines += text.sliced(start, i - start).toString();
        if (text.sliced(i).startsWith(CRLF))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines += text.sliced(start).toString();
    return lines;
}

QString LinesToText(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join(CRLF) + CRLF;
}

QString ToCommaText(const QStringList& items) {
    // Unquoted, a single empty item could not be told from no item.
    const bool loneEmptyItem = items.size() == 1 && items.front().isEmpty();
    QStringList written = items;
    for (QString& item : written) {
        if (loneEmptyItem || item.contains(u'"') || std::any_of(item.cbegin(), item.cend(), EndsBareItem))
            item = u'"' + item.replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return written.join(u',');
}

QStringList FromCommaText(QStringView text) {
    QStringList items;
    SkipBlanks(text);
    while (!text.isEmpty()) {
        items += text.front() == u'"' ? TakeQuotedItem(text) : TakeBareItem(text);
        SkipBlanks(text);
        if (text.startsWith(u',')) {
            text = text.sliced(1);
            if (text.isEmpty())
                items += QString();
            SkipBlanks(text);
        }
    }
    return items;
}

QString NameOfLine(QStringView line) {
    const qsizetype sign = line.indexOf(u'=');
    return sign < 0 ? QString() : line.first(sign).toString();
}

QString ValueOfLine(QStringView line) {
    const qsizetype sign = line.indexOf(u'=');
    return sign < 0 ? QString() : line.sliced(sign + 1).toString();
}

int IndexOfName(const QStringList& lines, QStringView name) {
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].indexOf(u'=') == name.size() && lines[i].startsWith(name, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QString ValueOfName(const QStringList& lines, QStringView name) {
    return ValueOfLine(lines.value(IndexOfName(lines, name)));
}
