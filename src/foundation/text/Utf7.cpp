#include "foundation/text/Utf7.h"

#include <QStringConverter>

#include <algorithm>

namespace {

constexpr auto KeepMarks = QStringConverter::Flag::ConvertInitialBom;

bool IsAlphanumeric(QChar c) {
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

bool IsBase64(char c) {
    return IsAlphanumeric(QLatin1Char(c)) || c == '+' || c == '/';
}

bool StandsForItself(QChar c) {
    return IsAlphanumeric(c) || QStringView(u"'(),-./:? \t\r\n").contains(c);
}

QString DecodeRun(QByteArrayView base64) {
    if (base64.isEmpty())
        return "+";
    return QStringDecoder(QStringConverter::Utf16BE, KeepMarks)(QByteArray::fromBase64(base64.toByteArray()));
}

QByteArray EncodeRun(QStringView text) {
    if (text == u"+")
        return {};
    const QByteArray units = QStringEncoder(QStringConverter::Utf16BE)(text);
    return units.toBase64(QByteArray::OmitTrailingEquals);
}

} // namespace

QString FromUtf7(QByteArrayView bytes) {
    QString text;
    for (auto at = bytes.begin(); at != bytes.end();) {
        if (const char c = *at++; c != '+') {
            text += QLatin1Char(c);
            continue;
        }
        const auto end = std::find_if_not(at, bytes.end(), IsBase64);
        text += DecodeRun({at, end});
        at = end != bytes.end() && *end == '-' ? end + 1 : end;
    }
    return text;
}

QByteArray ToUtf7(QStringView text) {
    QByteArray bytes;
    for (auto at = text.begin(); at != text.end();) {
        const auto end = std::find_if(at, text.end(), StandsForItself);
        if (end == at) {
            bytes += at++->toLatin1();
        } else {
            bytes += '+' + EncodeRun({at, end}) + '-';
            at = end;
        }
    }
    return bytes;
}
