#include "toolkit/Exception.h"
#include "toolkit/richtext/RichPicture.h"
#include "toolkit/richtext/Rtf.h"
#include "toolkit/richtext/RtfFormats.h"
#include "toolkit/richtext/RtfListFinder.h"
#include "toolkit/richtext/RtfTableBuilder.h"
#include "toolkit/richtext/RtfTokenizer.h"

#include <QRegularExpression>

namespace {

constexpr size_t MaxGroupDepth = 256;
constexpr double DefaultPoints = 12;
constexpr double MaxPicturePixels = 10'000;
/// A list without levels shows its depth by this much indent for each.
constexpr double PixelsPerPlainLevel = 24;

/// What the text of a group is.
enum class TDestination { Body, Skipped, FontTable, ColorTable, FieldCode, Picture, Marker, Bookmark };

std::optional<TDestination> DestinationOf(const QByteArray& word) {
    static const QHash<QByteArray, TDestination> known = {
        {"fonttbl", TDestination::FontTable},  {"colortbl", TDestination::ColorTable},
        {"fldinst", TDestination::FieldCode},  {"pict", TDestination::Picture},
        {"listtext", TDestination::Marker},    {"pntext", TDestination::Marker},
        {"bkmkstart", TDestination::Bookmark}, {"shppict", TDestination::Body}};
    static const QSet<QByteArray> skipped = {
        "stylesheet", "info",     "header",    "headerf",    "headerl",      "headerr", "footer", "footerf", "footerl",
        "footerr",    "footnote", "listtable", "nonshppict", "nonesttables", "pn",      "tc",     "xe"};
    if (skipped.contains(word))
        return TDestination::Skipped;
    return known.contains(word) ? std::optional(known[word]) : std::nullopt;
}

/// The target of a field code such as: HYPERLINK "address" \l "place"
QString LinkTargetOf(const QString& code) {
    static const QRegularExpression link(R"re(^\s*HYPERLINK\s*(?:"([^"]*)"|([^\s\\"]\S*))?(?:.*?\\l\s*"([^"]*)")?)re");
    const QRegularExpressionMatch match = link.match(code);
    const QString address = QString(match.captured(1) + match.captured(2)).replace(R"(\\)", R"(\)");
    return match.captured(3).isEmpty() ? address : address + '#' + match.captured(3);
}

/// What a group inherits from the one around it.
struct TGroup {
    TDestination Destination = TDestination::Body;
    QTextCharFormat Character;
    TRtfParagraphFormat Paragraph;
    std::optional<int> Font;
    QString Link;
    bool Hidden = false;
    /// How many characters follow "\u" for readers that do not know it.
    int FallbackLength = 1;
};

/// An entry of the font table.
struct TFontEntry {
    QString Name;
    int CodePage = 0;
};

/// Turns the tokens of an RTF text into a content.
class TRtfReader {
public:
    explicit TRtfReader(QByteArrayView rtf) : FTokens(rtf) {}

    TRichContent Read() {
        FTokens.Next();
        for (FGroups.emplace_back(); !FGroups.empty();)
            Take(FTokens.Next());
        FContent.Lists = std::move(FLists.Lists);
        return std::move(FContent);
    }

private:
    TGroup& Group() { return FGroups.back(); }

    void Take(const TRtfToken& token) {
        if (token.Kind == TRtfToken::Text)
            return TakeBytes(token.Data);
        FlushBytes();
        if (token.Kind == TRtfToken::GroupStart)
            StartGroup();
        else if (token.Kind == TRtfToken::GroupEnd)
            EndGroup();
        else if (token.Kind == TRtfToken::Binary && Group().Destination == TDestination::Picture)
            FPictureHex += token.Data.toHex();
        else if (token.Kind == TRtfToken::Word && Group().Destination != TDestination::Skipped)
            TakeWord({token.Data, token.Number, FColors.value(token.Number.value_or(0))});
    }

    void StartGroup() {
        if (FGroups.size() >= MaxGroupDepth)
            throw EReadError("Der RTF-Text ist zu tief verschachtelt.");
        FGroups.push_back(Group());
        FFallbackLeft = 0;
    }

    void EndGroup() {
        if (FGroups.size() == 1) {
            if (!FRuns.empty())
                EndParagraph();
            EndTable();
        }
        const TDestination ended = Group().Destination;
        FGroups.pop_back();
        FFallbackLeft = 0;
        if (ended == TDestination::Picture && !FGroups.empty() && Group().Destination == TDestination::Body)
            AddPicture();
    }

    void TakeWord(const TRtfWord& word) {
        const bool optional = std::exchange(FNextWordIsOptional, word.Name == "*");
        if (const auto destination = DestinationOf(word.Name))
            Enter(*destination);
        else if (optional)
            Enter(TDestination::Skipped);
        else if (word.Name == "uc")
            Group().FallbackLength = std::max(0, word.Value());
        else if (word.Name == "u")
            TakeUnicode(word.Value());
        else if (const QChar special = RtfSpecialCharacter(word.Name); !special.isNull())
            TakeSpecial(special);
        else if (Group().Destination == TDestination::FontTable)
            TakeFontWord(word);
        else if (Group().Destination == TDestination::ColorTable)
            FColorParts[word.Name] = word.Value();
        else if (Group().Destination == TDestination::Picture)
            FPictureWords[word.Name] = word.Value();
        else if (Group().Destination == TDestination::Body)
            TakeBodyWord(word);
    }

    void Enter(TDestination destination) {
        Group().Destination = destination;
        if (destination == TDestination::FieldCode) {
            FFieldCode.clear();
        } else if (destination == TDestination::Bookmark) {
            FBookmark.clear();
        } else if (destination == TDestination::Picture) {
            FPictureHex.clear();
            FPictureWords.clear();
        }
    }

    void TakeFontWord(const TRtfWord& word) {
        if (word.Name == "f")
            Group().Font = word.Value();
        else if (word.Name == "fcharset")
            CurrentFont().CodePage = CodePageOfCharset(word.Value());
        else if (word.Name == "cpg")
            CurrentFont().CodePage = word.Value();
    }

    void TakeBodyWord(const TRtfWord& word) {
        const QByteArray& name = word.Name;
        if (name == "par" || name == "nestrow" || ((name == "page" || name == "sect") && !FRuns.empty()))
            EndParagraph();
        else if (name == "cell")
            EndCell();
        else if (name == "row")
            FTable.EndRow();
        else if (name == "plain")
            ResetCharacterFormat();
        else if (name == "f")
            Group().Font = word.Value();
        else if (name == "v")
            Group().Hidden = word.IsOn();
        else if (name == "deff")
            FDefaultFont = word.Value();
        else if (name == "ansicpg")
            FCodePage = word.Value();
        else if (name == "fldrslt")
            Group().Link = LinkTargetOf(std::exchange(FFieldCode, {}));
        else if (!ApplyCharacterWord(word, Group().Character) && !Group().Paragraph.Apply(word))
            FTable.TakeWord(name, word.Value(), word.Color);
    }

    void ResetCharacterFormat() {
        Group().Character = {};
        Group().Font.reset();
        Group().Hidden = false;
    }

    TFontEntry& CurrentFont() { return FFonts[Group().Font.value_or(FDefaultFont)]; }

    /// Bytes are gathered before they are decoded, because a character may take several.
    void TakeBytes(QByteArrayView bytes) {
        const qsizetype fallback = std::min<qsizetype>(FFallbackLeft, bytes.size());
        FFallbackLeft -= int(fallback);
        if (Group().Destination == TDestination::Picture)
            FPictureHex += bytes;
        else if (Group().Destination != TDestination::Skipped)
            FBytes += bytes.sliced(fallback);
    }

    void FlushBytes() {
        if (FBytes.isEmpty())
            return;
        const int fontPage = CurrentFont().CodePage;
        TakeText(DecodeCodePage(std::exchange(FBytes, {}), fontPage != 0 ? fontPage : FCodePage));
    }

    void TakeUnicode(int code) {
        TakeText(QChar(char16_t(code)));
        FFallbackLeft = Group().FallbackLength;
    }

    void TakeSpecial(QChar character) {
        if (FFallbackLeft > 0)
            --FFallbackLeft;
        else
            TakeText(character);
    }

    void TakeText(QString text) {
        text.removeIf([](QChar c) { return (c < u' ' && c != u'\t') || c.isNonCharacter(); });
        switch (Group().Destination) {
        case TDestination::Body:
            return AddText(text);
        case TDestination::ColorTable:
            return AddColors(text.count(u';'));
        case TDestination::FontTable:
            CurrentFont().Name += text.section(u';', 0, 0);
            return;
        case TDestination::FieldCode:
            FFieldCode += text;
            return;
        case TDestination::Marker:
            FMarker += text;
            return;
        case TDestination::Bookmark:
            FBookmark += text;
            return;
        default:
            return;
        }
    }

    /// An entry without parts is the automatic colour.
    void AddColors(qsizetype count) {
        const auto part = [this](const char* name) { return FColorParts.value(name) & 0xFF; };
        for (; count > 0; --count) {
            FColors += FColorParts.isEmpty() ? QColor() : QColor(part("red"), part("green"), part("blue"));
            FColorParts.clear();
        }
    }

    QTextCharFormat CurrentFormat() {
        QTextCharFormat format = Group().Character;
        if (const QString name = CurrentFont().Name.trimmed(); !name.isEmpty())
            format.setFontFamilies({name});
        if (!format.hasProperty(QTextFormat::FontPointSize))
            format.setFontPointSize(DefaultPoints);
        return format;
    }

    QTextCharFormat NextRunFormat() {
        QTextCharFormat format = CurrentFormat();
        if (!Group().Link.isEmpty() || !FBookmark.isEmpty())
            format.setAnchor(true);
        if (!Group().Link.isEmpty())
            format.setAnchorHref(Group().Link);
        if (!FBookmark.isEmpty())
            format.setAnchorNames({std::exchange(FBookmark, {})});
        return format;
    }

    void AddText(const QString& text) {
        if (Group().Hidden || text.isEmpty())
            return;
        const QTextCharFormat format = NextRunFormat();
        if (!FRuns.empty() && FRuns.back().Format == format)
            FRuns.back().Text += text;
        else
            FRuns.push_back({text, format});
    }

    void AddPicture() {
        if (!FPictureWords.contains("pngblip") && !FPictureWords.contains("jpegblip"))
            return;
        std::optional<QTextImageFormat> picture = PictureFormat(QByteArray::fromHex(FPictureHex));
        if (!picture)
            return;
        const auto setSize = [&](int property, const char* goal, const char* scale) {
            const double pixels = FPictureWords.value(goal) / TwipsPerPixel * FPictureWords.value(scale, 100) / 100;
            if (pixels > 0)
                picture->setProperty(property, std::min(pixels, MaxPicturePixels));
        };
        setSize(QTextFormat::ImageWidth, "picwgoal", "picscalex");
        setSize(QTextFormat::ImageHeight, "pichgoal", "picscaley");
        picture->merge(NextRunFormat());
        FRuns.push_back({QChar(QChar::ObjectReplacementCharacter), *picture});
    }

    TRichParagraph TakeParagraph() {
        TRichParagraph paragraph{Group().Paragraph.Format(), CurrentFormat(), -1, std::exchange(FRuns, {})};
        // In the first paragraph of a cell these two would be taken for the cell's own.
        paragraph.MarkFormat.clearBackground();
        paragraph.MarkFormat.clearProperty(QTextFormat::TextVerticalAlignment);
        // RTF has no rule but the border of an empty paragraph.
        if (Group().Paragraph.HasLineBelow && paragraph.Runs.empty())
            paragraph.Format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                                         QTextLength(QTextLength::PercentageLength, 100));

        if (const QString marker = std::exchange(FMarker, {}).trimmed(); marker.isEmpty())
            FindTypedList(paragraph);
        else if (!JoinList(paragraph, marker))
            paragraph.Runs.insert(paragraph.Runs.begin(), {marker + '\t', paragraph.MarkFormat});
        return paragraph;
    }

    /// A hanging paragraph that starts with a marker and a tab is a list item in all but name.
    void FindTypedList(TRichParagraph& paragraph) {
        if (paragraph.Format.textIndent() >= 0 || paragraph.Runs.empty())
            return;
        QString& text = paragraph.Runs.front().Text;
        const qsizetype tab = text.indexOf(u'\t');
        if (tab > 0 && JoinList(paragraph, text.first(tab).trimmed()))
            text.remove(0, tab + 1);
    }

    bool JoinList(TRichParagraph& paragraph, const QString& marker) {
        const double left = paragraph.Format.leftMargin();
        const std::optional<int> given = Group().Paragraph.ListLevel;
        const int level = given ? *given + 1 : std::max(1, int(left / PixelsPerPlainLevel));
        const std::optional<int> list = FLists.ListFor(marker, level);
        if (!list)
            return false;
        paragraph.List = *list;
        paragraph.Format.setLeftMargin(std::max(0.0, left - level * IndentPixels));
        paragraph.Format.clearProperty(QTextFormat::TextIndent);
        paragraph.Format.clearProperty(QTextFormat::TabPositions);
        return true;
    }

    void EndParagraph() {
        if (Group().Paragraph.InTable)
            return FTable.AddParagraph(TakeParagraph());
        EndTable();
        FContent.Blocks.emplace_back(TakeParagraph());
    }

    void EndCell() {
        if (!FRuns.empty() || FTable.CellIsEmpty())
            FTable.AddParagraph(TakeParagraph());
        FTable.EndCell();
    }

    void EndTable() {
        if (std::optional<TRichTable> table = FTable.Finish())
            FContent.Blocks.emplace_back(std::move(*table));
    }

    TRtfTokenizer FTokens;
    std::vector<TGroup> FGroups;
    bool FNextWordIsOptional = false;
    int FFallbackLeft = 0;

    int FCodePage = 1252;
    int FDefaultFont = 0;
    QHash<int, TFontEntry> FFonts;
    QList<QColor> FColors;
    QHash<QByteArray, int> FColorParts;

    QByteArray FBytes;
    QString FFieldCode;
    QString FMarker;
    QString FBookmark;
    QByteArray FPictureHex;
    QHash<QByteArray, int> FPictureWords;

    std::vector<TRichRun> FRuns;
    TRtfListFinder FLists;
    TRtfTableBuilder FTable;
    TRichContent FContent;
};

} // namespace

TRichContent ReadRtf(const QByteArray& rtf) {
    const QByteArrayView text = QByteArrayView(rtf).trimmed();
    if (!text.startsWith("{\\rtf"))
        throw EReadError("Die Daten sind kein RTF-Text.");
    return TRtfReader(text).Read();
}
