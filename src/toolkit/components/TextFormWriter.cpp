#include "toolkit/components/TextForm.h"

#include "toolkit/text/Text.h"

#include <QLocale>

using enum TStreamValue::TKind;

namespace {

constexpr int IndentWidth = 2;
constexpr int CharsPerLine = 64;
constexpr int BytesPerLine = 32;

QString NewLine(int level) {
    return CRLF + QString(level * IndentWidth, u' ');
}

QString Quoted(QStringView text) {
    if (text.isEmpty())
        return "''";
    QString result;
    bool inQuotes = false;
    for (const QChar c : text) {
        const bool printable = c >= u' ' && c <= u'~' && c != u'\'';
        if (printable != inQuotes)
            result += u'\'';
        inQuotes = printable;
        result += printable ? QString(c) : u'#' + QString::number(c.unicode());
    }
    return inQuotes ? result + u'\'' : result;
}

QString FormatText(const QString& text, int level) {
    QString result = Quoted(QStringView(text).left(CharsPerLine));
    for (qsizetype start = CharsPerLine; start < text.size(); start += CharsPerLine)
        result += " +" + NewLine(level + 1) + Quoted(QStringView(text).mid(start, CharsPerLine));
    return result;
}

QString FormatBinary(const QByteArray& bytes, int level) {
    QString result = "{";
    for (qsizetype start = 0; start < bytes.size(); start += BytesPerLine)
        result += NewLine(level + 1) + QLatin1String(bytes.mid(start, BytesPerLine).toHex().toUpper());
    return result + u'}';
}

/// Always with a point or an exponent, or it would come back as an integer.
QString FormatFloat(double value) {
    const QString text = QString::number(value, 'G', QLocale::FloatingPointShortest);
    return text.contains(u'.') || text.contains(u'E') ? text : text + ".0";
}

QString FormatValue(const TStreamValue& value, int level);

QString FormatProperties(const std::vector<TStreamProperty>& properties, int level) {
    QString result;
    for (const auto& property : properties)
        result += NewLine(level) + property.Name + " = " + FormatValue(property.Value, level);
    return result;
}

QString FormatItems(const TStreamValue& value, int level) {
    QString result;
    for (const auto& item : value.Items)
        result += NewLine(level + 1) + FormatValue(item, level + 1);
    return result;
}

QString FormatValue(const TStreamValue& value, int level) {
    switch (value.Kind) {
    case vkNil:
        return "nil";
    case vkBoolean:
        return value.Data.toBool() ? "True" : "False";
    case vkInteger:
    case vkIdent:
        return value.Data.toString();
    case vkFloat:
        return FormatFloat(value.Data.toDouble());
    case vkText:
        return FormatText(value.Data.toString(), level);
    case vkSet:
        return u'[' + value.Data.toStringList().join(", ") + u']';
    case vkBinary:
        return FormatBinary(value.Data.toByteArray(), level);
    case vkList:
        return u'(' + FormatItems(value, level) + u')';
    case vkCollection:
        return u'<' + FormatItems(value, level) + u'>';
    case vkItem:
        return "item" + (value.Data.isValid() ? " [" + value.Data.toString() + u']' : QString()) +
               FormatProperties(value.Properties, level + 1) + NewLine(level) + "end";
    }
    return {};
}

QString FormatObject(const TStreamObject& object, int level) {
    QString result = "object " + (object.Name.isEmpty() ? QString() : object.Name + ": ") + object.ClassName;
    result += FormatProperties(object.Properties, level + 1);
    for (const auto& child : object.Children)
        result += NewLine(level + 1) + FormatObject(child, level + 1);
    return result + NewLine(level) + "end";
}

} // namespace

QString FormatTextObject(const TStreamObject& object) {
    return FormatObject(object, 0) + CRLF;
}
