#include "toolkit/text/Text.h"

#include <QCollator>

namespace {

QStringView WithoutLeadingBlanks(QStringView text) {
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    return text;
}

QStringView WithoutTrailingBlanks(QStringView text) {
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

QCollator GermanCollator() {
    QCollator collator{QLocale(QLocale::German)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

int AnsiCompareText(QStringView a, QStringView b) {
    thread_local const QCollator collator = GermanCollator();
    return collator.compare(a, b);
}

QString Trim(QStringView text) {
    return WithoutLeadingBlanks(WithoutTrailingBlanks(text)).toString();
}

QString TrimLeft(QStringView text) {
    return WithoutLeadingBlanks(text).toString();
}

QString TrimRight(QStringView text) {
    return WithoutTrailingBlanks(text).toString();
}

QString ToCrLf(QString text) {
    return ToLf(std::move(text)).replace(u'\n', CRLF);
}

QString ToLf(QString text) {
    return text.replace(CRLF, QStringLiteral("\n")).replace(u'\r', u'\n');
}
