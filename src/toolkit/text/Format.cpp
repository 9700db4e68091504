#include "toolkit/text/Format.h"

#include "toolkit/text/Numbers.h"

#include <QRegularExpression>

namespace {

constexpr int DefaultDecimals = 2;

QString FormatInteger(qint64 value, QChar type, int digits) {
    if (type == u'x')
        return IntToHex(value < 0 ? quint32(value) : quint64(value), digits);
    const QString number = QString::number(value);
    return value < 0 ? u'-' + number.sliced(1).rightJustified(digits, u'0') : number.rightJustified(digits, u'0');
}

QString FormatValue(const TFormatArg& value, QChar type, std::optional<int> precision) {
    if (const auto* text = std::get_if<QString>(&value))
        return type == u's' && precision ? text->left(*precision) : *text;

    const auto* integer = std::get_if<qint64>(&value);
    const double real = integer ? double(*integer) : std::get<double>(value);
    if (type == u'f')
        return FormatFixed(real, precision.value_or(DefaultDecimals));
    if (type == u'n')
        return FormatGrouped(real, precision.value_or(DefaultDecimals));
    return integer ? FormatInteger(*integer, type, precision.value_or(0)) : FloatToStr(real);
}

} // namespace

QString FormatArgs(QStringView format, std::initializer_list<TFormatArg> args) {
    static const QRegularExpression placeholder(R"(%%|%(?:(\d{1,2}):)?(-)?(\d{1,3})?(?:\.(\d{1,2}))?([sduxfn]))",
                                                QRegularExpression::CaseInsensitiveOption);
    enum { Index = 1, LeftAligned, Width, Precision, Type };

    QString result;
    qsizetype copied = 0;
    size_t next = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(format.toString())) {
        result += format.sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.hasCaptured(Index))
            next = match.capturedView(Index).toUInt();

        if (!match.hasCaptured(Type)) {
            result += u'%';
        } else if (next >= args.size()) {
            result += match.capturedView();
        } else {
            const QString text = FormatValue(args.begin()[next++], match.capturedView(Type).front().toLower(),
                                             TryStrToInt(match.capturedView(Precision)));
            const int width = match.capturedView(Width).toInt();
            result += match.hasCaptured(LeftAligned) ? text.leftJustified(width) : text.rightJustified(width);
        }
    }
    return result += format.sliced(copied);
}
