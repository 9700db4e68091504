#include "toolkit/richtext/RtfFormats.h"

#include "platform/CodePages.h"
#include "toolkit/richtext/Rtf.h"
#include "toolkit/text/Ansi.h"

#include <QHash>
#include <QSet>

namespace {

constexpr int MaxTwips = 30'000;
constexpr int MaxTabs = 64;
constexpr int MaxListLevel = 8;

double Pixels(int twips) {
    return std::clamp(twips, -MaxTwips, MaxTwips) / TwipsPerPixel;
}

void SetColor(QTextFormat& format, int property, const QColor& color) {
    format.setProperty(property, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

} // namespace

bool ApplyCharacterWord(const TRtfWord& word, QTextCharFormat& format) {
    static const QSet<QByteArray> underlines = {"ul", "uld", "uldash", "uldashd", "uldb", "ulth", "ulw", "ulwave"};
    const QByteArray& name = word.Name;
    if (name == "b")
        format.setFontWeight(word.IsOn() ? QFont::Bold : QFont::Normal);
    else if (name == "i")
        format.setFontItalic(word.IsOn());
    else if (underlines.contains(name) || name == "ulnone")
        format.setFontUnderline(word.IsOn() && name != "ulnone");
    else if (name == "strike" || name == "striked")
        format.setFontStrikeOut(word.IsOn());
    else if (name == "ol")
        format.setFontOverline(word.IsOn());
    else if (name == "caps" || name == "scaps")
        format.setFontCapitalization(!word.IsOn()     ? QFont::MixedCase
                                     : name == "caps" ? QFont::AllUppercase
                                                      : QFont::SmallCaps);
    else if (name == "super" || (name == "up" && word.IsOn()))
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (name == "sub" || (name == "dn" && word.IsOn()))
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (name == "nosupersub" || name == "up" || name == "dn")
        format.clearProperty(QTextFormat::TextVerticalAlignment);
    else if (name == "fs" && word.Value() > 0)
        format.setFontPointSize(std::clamp(word.Value() / 2.0, 1.0, MaxFontPoints));
    else if (name == "cf")
        SetColor(format, QTextFormat::ForegroundBrush, word.Color);
    else if (name == "highlight" || name == "cb" || name == "chcbpat")
        SetColor(format, QTextFormat::BackgroundBrush, word.Value() > 0 ? word.Color : QColor());
    else
        return false;
    return true;
}

bool TRtfParagraphFormat::Apply(const TRtfWord& word) {
    static const QHash<QByteArray, Qt::Alignment> alignments = {
        {"ql", Qt::AlignLeft}, {"qr", Qt::AlignRight}, {"qc", Qt::AlignHCenter}, {"qj", Qt::AlignJustify}};
    static const QHash<QByteArray, int> distances = {{"li", QTextFormat::BlockLeftMargin},
                                                     {"ri", QTextFormat::BlockRightMargin},
                                                     {"fi", QTextFormat::TextIndent},
                                                     {"sb", QTextFormat::BlockTopMargin},
                                                     {"sa", QTextFormat::BlockBottomMargin}};
    const QByteArray& name = word.Name;
    if (name == "pard")
        *this = {};
    else if (alignments.contains(name))
        FFormat.setAlignment(alignments[name]);
    else if (distances.contains(name))
        FFormat.setProperty(distances[name], Pixels(word.Value()));
    else if (name == "sl")
        FLineSpacing = std::clamp(word.Value(), -MaxTwips, MaxTwips);
    else if (name == "slmult")
        FSpacingIsMultiple = word.IsOn();
    else if (name == "cbpat")
        SetColor(FFormat, QTextFormat::BackgroundBrush, word.Color);
    else if (name == "pagebb")
        FFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    else if (name == "brdrb" || name == "brdrnone" || name == "brdrnil")
        HasLineBelow = name == "brdrb";
    else if (name == "tqr" || name == "tqc")
        FNextTabKind = name == "tqr" ? QTextOption::RightTab : QTextOption::CenterTab;
    else if (name == "tx" && FTabs.size() < MaxTabs)
        FTabs.emplace_back(Pixels(word.Value()), std::exchange(FNextTabKind, QTextOption::LeftTab));
    else if (name == "intbl")
        InTable = true;
    else if (name == "ilvl")
        ListLevel = std::clamp(word.Value(), 0, MaxListLevel);
    else
        return false;
    return true;
}

QTextBlockFormat TRtfParagraphFormat::Format() const {
    QTextBlockFormat format = FFormat;
    if (!FTabs.isEmpty())
        format.setTabPositions(FTabs);
    if (FLineSpacing < 0)
        format.setLineHeight(Pixels(-FLineSpacing), QTextBlockFormat::FixedHeight);
    else if (FLineSpacing > 0 && FSpacingIsMultiple)
        format.setLineHeight(qRound(FLineSpacing * 100 / RtfSingleSpacing), QTextBlockFormat::ProportionalHeight);
    else if (FLineSpacing > 0)
        format.setLineHeight(Pixels(FLineSpacing), QTextBlockFormat::MinimumHeight);
    return format;
}

QChar RtfSpecialCharacter(const QByteArray& word) {
    static const QHash<QByteArray, QChar> characters = {
        {"tab", u'\t'},         {"nestcell", u'\t'},      {"line", QChar::LineSeparator},
        {"~", QChar::Nbsp},     {"-", QChar::SoftHyphen}, {"_", u'\u2011'},
        {"emdash", u'—'},       {"endash", u'–'},         {"bullet", u'•'},
        {"emspace", u'\u2003'}, {"enspace", u'\u2002'},   {"lquote", u'‘'},
        {"rquote", u'’'},       {"ldblquote", u'“'},      {"rdblquote", u'”'}};
    return characters.value(word);
}

int CodePageOfCharset(int charset) {
    static const QHash<int, int> codePages = {{2, 1252},   {128, 932},  {129, 949},  {134, 936},  {136, 950},
                                              {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
                                              {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}};
    return codePages.value(charset);
}

QString DecodeCodePage(const QByteArray& bytes, int codePage) {
    constexpr int Western = 1252, Utf8 = 65001;
    if (codePage == Utf8)
        return QString::fromUtf8(bytes);
    if (codePage != Western) {
        if (const std::optional<QString> text = FromCodePage(bytes, codePage))
            return *text;
    }
    return FromAnsi(bytes);
}
