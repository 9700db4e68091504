#include "toolkit/richtext/CssStyle.h"

#include "toolkit/richtext/RichContent.h"

#include <QUrl>

#include <cmath>

namespace {

/// How one kind of value is spelled. An empty text or an invalid value means that there is none.
struct TCodec {
    std::function<QString(const QVariant&)> Write;
    std::function<QVariant(const QString&)> Read;
};

/// A property of a format under its name in a style.
struct TDeclaration {
    int Property;
    QString Name;
    TCodec Codec;
};
using TDeclarations = std::vector<TDeclaration>;

constexpr double MaxPixels = 10'000;

QString NumberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QVariant ReadNumber(QString text, const QString& unit, double low, double high) {
    bool valid = false;
    const double value = text.remove(unit).toDouble(&valid);
    return valid && std::isfinite(value) ? std::clamp(value, low, high) : QVariant();
}

TCodec Number(const QString& unit, double low, double high) {
    return {[=](const QVariant& value) { return NumberText(value.toDouble()) + unit; },
            [=](const QString& text) { return ReadNumber(text, unit, low, high); }};
}

TCodec Integer(int low, int high) {
    return {[](const QVariant& value) { return value.toString(); },
            [=](const QString& text) { return QVariant(std::clamp(text.toInt(), low, high)); }};
}

TCodec Keywords(const QList<std::pair<QVariant, QString>>& words) {
    return {[=](const QVariant& value) {
                const auto word = std::ranges::find(words, value.toInt(), [](auto& w) { return w.first.toInt(); });
                return word != words.end() ? word->second : QString();
            },
            [=](const QString& text) {
                const auto word = std::ranges::find(words, text, [](auto& w) { return w.second; });
                return word != words.end() ? word->first : QVariant();
            }};
}

/// Percent-encoded, so that no quote or semicolon in it can end the declaration.
QString Quoted(const QString& text) {
    return '\'' + QString::fromLatin1(QUrl::toPercentEncoding(text, " ()")) + '\'';
}

QString Unquoted(QString text) {
    return QUrl::fromPercentEncoding(text.remove(u'\'').toUtf8());
}

TCodec Text() {
    return {[](const QVariant& value) { return Quoted(value.toString()); },
            [](const QString& text) { return QVariant(Unquoted(text)); }};
}

TCodec FontFamily() {
    return {[](const QVariant& value) { return Quoted(value.toStringList().value(0)); },
            [](const QString& text) { return QVariant(QStringList{Unquoted(text)}); }};
}

TCodec Color() {
    return {[](const QVariant& value) {
                const auto brush = value.value<QBrush>();
                return brush.style() != Qt::NoBrush && brush.color().alpha() > 0 ? brush.color().name() : QString();
            },
            [](const QString& text) {
                const QColor color = QColor::fromString(text);
                return color.isValid() ? QVariant(QBrush(color)) : QVariant();
            }};
}

TCodec Length() {
    return {[](const QVariant& value) -> QString {
                const auto length = value.value<QTextLength>();
                if (length.type() == QTextLength::VariableLength)
                    return "auto";
                return NumberText(length.rawValue()) + (length.type() == QTextLength::FixedLength ? "px" : "%");
            },
            [](const QString& text) -> QVariant {
                if (text.endsWith(u'%'))
                    return QTextLength(QTextLength::PercentageLength, ReadNumber(text, "%", 0, 100).toDouble());
                if (text.endsWith("px"))
                    return QTextLength(QTextLength::FixedLength, ReadNumber(text, "px", 0, MaxPixels).toDouble());
                return QTextLength();
            }};
}

TCodec TabStop() {
    static const QStringList kinds = {"left", "right", "center", "decimal"};
    return {[](const QVariant& value) -> QString {
                const auto tab = value.value<QTextOption::Tab>();
                return NumberText(tab.position) + "px " + kinds.value(tab.type);
            },
            [](const QString& text) {
                const double position = ReadNumber(text.section(u' ', 0, 0), "px", 0, MaxPixels).toDouble();
                const auto kind = QTextOption::TabType(std::max<qsizetype>(0, kinds.indexOf(text.section(u' ', 1))));
                return QVariant::fromValue(
                    QTextOption::Tab(position, kind, kind == QTextOption::DelimiterTab ? QChar(u',') : QChar()));
            }};
}

TCodec ListOf(const TCodec& item) {
    return {[=](const QVariant& value) {
                QStringList texts;
                for (const QVariant& each : value.toList())
                    texts += item.Write(each);
                return texts.join(u',');
            },
            [=](const QString& text) {
                QVariantList values;
                for (const QString& each : text.split(u','))
                    values += item.Read(each);
                return QVariant(values);
            }};
}

TCodec Pixels() {
    return Number("px", 0, MaxPixels);
}

TCodec Offset() {
    return Number("px", -MaxPixels, MaxPixels);
}

TCodec Alignment() {
    return Keywords({{int(Qt::AlignLeft), "left"},
                     {int(Qt::AlignRight), "right"},
                     {int(Qt::AlignHCenter), "center"},
                     {int(Qt::AlignJustify), "justify"},
                     {int(Qt::AlignLeft | Qt::AlignAbsolute), "left"},
                     {int(Qt::AlignRight | Qt::AlignAbsolute), "right"},
                     {int(Qt::AlignCenter), "center"}});
}

/// The words stand for 0, 1, 2 and so on.
TCodec Enumeration(const QStringList& names) {
    QList<std::pair<QVariant, QString>> words;
    for (const QString& name : names)
        words.append({int(words.size()), name});
    return Keywords(words);
}

TCodec VerticalAlignment() {
    return Enumeration({"normal", "super", "sub", "middle", "top", "bottom", "baseline"});
}

TCodec BorderStyle() {
    return Enumeration({"none", "dotted", "dashed", "solid", "double", "dot-dash", "dot-dot-dash", "groove", "ridge",
                        "inset", "outset"});
}

TDeclarations CharacterDeclarations() {
    using F = QTextFormat;
    return {
        {F::FontFamilies, "font-family", FontFamily()},
        {F::FontPointSize, "font-size", Number("pt", 1, MaxFontPoints)},
        {F::FontWeight, "font-weight", Integer(1, 1000)},
        {F::FontItalic, "font-style", Keywords({{true, "italic"}})},
        {F::TextUnderlineStyle, "text-decoration", Keywords({{int(QTextCharFormat::SingleUnderline), "underline"}})},
        {F::FontOverline, "text-decoration", Keywords({{true, "overline"}})},
        {F::FontStrikeOut, "text-decoration", Keywords({{true, "line-through"}})},
        {F::FontCapitalization, "text-transform",
         Enumeration({"", "uppercase", "lowercase", "small-caps", "capitalize"})},
        {F::TextVerticalAlignment, "vertical-align", VerticalAlignment()},
        {F::ForegroundBrush, "color", Color()},
        {F::BackgroundBrush, "background-color", Color()},
        {F::ImageWidth, "width", Pixels()},
        {F::ImageHeight, "height", Pixels()},
    };
}

TDeclarations ParagraphDeclarations() {
    using F = QTextFormat;
    return {
        {F::BlockAlignment, "text-align", Alignment()},
        {F::BlockLeftMargin, "margin-left", Offset()},
        {F::BlockRightMargin, "margin-right", Offset()},
        {F::BlockTopMargin, "margin-top", Pixels()},
        {F::BlockBottomMargin, "margin-bottom", Pixels()},
        {F::TextIndent, "text-indent", Offset()},
        {F::BlockIndent, "--indent", Integer(0, 100)},
        {F::LineHeight, "--line-height", Number("", 0, MaxPixels)},
        {F::LineHeightType, "--line-height-kind", Enumeration({"single", "percent", "fixed", "minimum", "distance"})},
        {F::TabPositions, "--tabs", ListOf(TabStop())},
        {F::BackgroundBrush, "background-color", Color()},
        {F::BlockNonBreakableLines, "white-space", Keywords({{true, "pre"}})},
        {F::PageBreakPolicy, "break-before", Keywords({{int(F::PageBreak_AlwaysBefore), "page"}})},
        {F::BlockTrailingHorizontalRulerWidth, "--rule", Length()},
    };
}

TDeclarations ListDeclarations() {
    using L = QTextListFormat;
    return {
        {L::ListStyle, "list-style-type",
         Keywords({{int(L::ListDisc), "disc"},
                   {int(L::ListCircle), "circle"},
                   {int(L::ListSquare), "square"},
                   {int(L::ListDecimal), "decimal"},
                   {int(L::ListLowerAlpha), "lower-alpha"},
                   {int(L::ListUpperAlpha), "upper-alpha"},
                   {int(L::ListLowerRoman), "lower-roman"},
                   {int(L::ListUpperRoman), "upper-roman"}})},
        {L::ListIndent, "--indent", Integer(0, 100)},
        {L::ListNumberPrefix, "--prefix", Text()},
        {L::ListNumberSuffix, "--suffix", Text()},
    };
}

TDeclarations TableDeclarations() {
    using F = QTextFormat;
    return {
        {F::FrameWidth, "width", Length()},
        {F::TableColumnWidthConstraints, "--columns", ListOf(Length())},
        {F::BlockAlignment, "--align", Alignment()},
        {F::FrameBorder, "border-width", Pixels()},
        {F::FrameBorderStyle, "border-style", BorderStyle()},
        {F::FrameBorderBrush, "border-color", Color()},
        {F::TableBorderCollapse, "border-collapse", Keywords({{true, "collapse"}, {false, "separate"}})},
        {F::TableCellSpacing, "border-spacing", Offset()},
        {F::TableCellPadding, "--cell-padding", Pixels()},
        {F::TableHeaderRowCount, "--header-rows", Integer(0, 100)},
        {F::FrameMargin, "margin", Pixels()},
        {F::FrameLeftMargin, "margin-left", Pixels()},
        {F::FrameRightMargin, "margin-right", Pixels()},
        {F::FrameTopMargin, "margin-top", Pixels()},
        {F::FrameBottomMargin, "margin-bottom", Pixels()},
        {F::BackgroundBrush, "background-color", Color()},
    };
}

TDeclarations CellDeclarations() {
    using F = QTextFormat;
    TDeclarations declarations = {
        {F::BackgroundBrush, "background-color", Color()},
        {F::TextVerticalAlignment, "vertical-align", VerticalAlignment()},
    };
    // Qt numbers each of these four properties in this order of the sides.
    int offset = 0;
    for (const QString side : {"top", "bottom", "left", "right"}) {
        declarations.push_back({F::TableCellTopPadding + offset, "padding-" + side, Pixels()});
        declarations.push_back({F::TableCellTopBorder + offset, "border-" + side + "-width", Pixels()});
        declarations.push_back({F::TableCellTopBorderStyle + offset, "border-" + side + "-style", BorderStyle()});
        declarations.push_back({F::TableCellTopBorderBrush + offset, "border-" + side + "-color", Color()});
        ++offset;
    }
    return declarations;
}

const TDeclarations& DeclarationsOf(const QTextFormat& format) {
    static const TDeclarations character = CharacterDeclarations(), paragraph = ParagraphDeclarations(),
                               list = ListDeclarations(), table = TableDeclarations(), cell = CellDeclarations();
    if (format.isTableCellFormat())
        return cell;
    if (format.isCharFormat())
        return character;
    if (format.isBlockFormat())
        return paragraph;
    return format.isListFormat() ? list : table;
}

} // namespace

QString ToCssStyle(const QTextFormat& format) {
    QStringList parts;
    QString lastName;
    for (const auto& [property, name, codec] : DeclarationsOf(format)) {
        const QString value = format.hasProperty(property) ? codec.Write(format.property(property)) : QString();
        if (value.isEmpty())
            continue;
        if (name == lastName)
            parts.last() += ' ' + value;
        else
            parts += name + ':' + value;
        lastName = name;
    }
    return parts.join(u';');
}

void ApplyCssStyle(QStringView style, QTextFormat& format) {
    for (const QStringView part : style.tokenize(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(u':');
        const QStringView given = part.left(colon).trimmed();
        const QString value = part.sliced(colon + 1).trimmed().toString();
        for (const auto& [property, name, codec] : DeclarationsOf(format)) {
            if (name != given)
                continue;
            // The decorations are three properties that share one declaration.
            for (const QString& word : name == u"text-decoration" ? value.split(u' ') : QStringList{value})
                if (const QVariant read = codec.Read(word); read.isValid())
                    format.setProperty(property, read);
        }
    }
}
