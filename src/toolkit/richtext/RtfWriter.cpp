#include "toolkit/richtext/RichPicture.h"
#include "toolkit/richtext/Rtf.h"
#include "toolkit/richtext/RtfListFinder.h"

#include <QHash>

namespace {

/// What a table's relative widths refer to: the text width of an A4 page.
constexpr double PagePixels = 640;
/// The unit of widths in percent.
constexpr double FiftiethsPerPercent = 50;
constexpr double MarkerPixels = 24;
constexpr int ListLevels = 9;
constexpr qsizetype HexLineBytes = 64;
constexpr char EmptyCell[] = "\\pard\\plain\\intbl\\cell\r\n";

QByteArray Word(const char* name, qint64 number) {
    return '\\' + QByteArray(name) + QByteArray::number(number);
}

QByteArray Twips(const char* name, double pixels) {
    return Word(name, qRound(pixels * TwipsPerPixel));
}

QByteArray Escaped(QStringView text) {
    QByteArray result;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            result.append('\\').append(c.toLatin1());
        else if (c == u'\t')
            result += "\\tab ";
        else if (c == QChar::LineSeparator)
            result += "\\line ";
        else if (c.unicode() > '~')
            result += Word("u", qint16(c.unicode())) + " ?";
        else if (c >= u' ')
            result += c.toLatin1();
    }
    return result;
}

int LevelOf(const QTextListFormat& list) {
    return std::clamp(list.indent(), 1, ListLevels);
}

QByteArray ListLevelDefinition(const QTextListFormat& list, int level) {
    static const QHash<int, int> numberings = {{QTextListFormat::ListDecimal, 0},
                                               {QTextListFormat::ListUpperRoman, 1},
                                               {QTextListFormat::ListLowerRoman, 2},
                                               {QTextListFormat::ListUpperAlpha, 3},
                                               {QTextListFormat::ListLowerAlpha, 4}};
    constexpr int Bullet = 23;
    const auto byte = [](qsizetype value) -> QByteArray { return "\\'" + QByteArray(1, char(value)).toHex(); };

    // The text starts with its length, and the level's own index stands for its number.
    const QString marker = ListMarker(list, 1);
    const qsizetype at = list.numberPrefix().size();
    const bool numbered = numberings.contains(list.style());
    const QByteArray text =
        numbered ? Escaped(marker.first(at)) + byte(level) + Escaped(marker.sliced(at + 1)) : Escaped(marker);
    return "{\\listlevel" + Word("levelnfc", numberings.value(list.style(), Bullet)) + "\\levelstartat1{\\leveltext" +
           byte(marker.size()) + text + ";}{\\levelnumbers" + (numbered ? byte(at + 1) : "") + ";}}";
}

QByteArray LineSpacingWords(const QTextBlockFormat& format) {
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        return Word("sl", qRound(format.lineHeight() * RtfSingleSpacing / 100)) + "\\slmult1";
    case QTextBlockFormat::FixedHeight:
        return Twips("sl", -format.lineHeight()) + "\\slmult0";
    case QTextBlockFormat::MinimumHeight:
        return Twips("sl", format.lineHeight()) + "\\slmult0";
    default:
        return {};
    }
}

QByteArray PictureGroup(const QTextImageFormat& format) {
    QByteArray file = PictureBytes(format.name());
    const QImage image = QImage::fromData(file);
    if (image.isNull())
        return {};
    const bool jpeg = file.startsWith("\xFF\xD8");
    if (!jpeg && !file.startsWith("\x89PNG"))
        file = ToPngFile(image);

    // A side that is not given keeps the picture's proportions.
    const double scale = format.width() > 0    ? format.width() / image.width()
                         : format.height() > 0 ? format.height() / image.height()
                                               : 1;
    QByteArray group = QByteArray("{\\pict") + (jpeg ? "\\jpegblip" : "\\pngblip") + Word("picw", image.width()) +
                       Word("pich", image.height()) + Twips("picwgoal", image.width() * scale) +
                       Twips("pichgoal", format.height() > 0 ? format.height() : image.height() * scale) + ' ';
    for (qsizetype i = 0; i < file.size(); i += HexLineBytes)
        group += "\r\n" + file.mid(i, HexLineBytes).toHex();
    return group + '}';
}

/// The right edge of each column.
std::vector<double> ColumnEdges(const TRichTable& table) {
    const double total = table.Format.width().value(PagePixels);
    const QList<QTextLength> widths = table.Format.columnWidthConstraints();
    std::vector<double> edges;
    double edge = 0;
    for (int column = 0; column < table.Columns; ++column) {
        const QTextLength width = widths.value(column);
        edges.push_back(edge +=
                        width.type() == QTextLength::VariableLength ? total / table.Columns : width.value(total));
    }
    return edges;
}

/// Writes the body first, and then the tables of the fonts and colours that it has used.
class TRtfWriter {
public:
    explicit TRtfWriter(const TRichContent& content) : FContent(content), FItemCounts(content.Lists.size()) {}

    QByteArray Write() {
        QByteArray body;
        for (size_t i = 0; i < FContent.Blocks.size(); ++i) {
            if (const auto* table = std::get_if<TRichTable>(&FContent.Blocks[i]))
                body += Table(*table);
            else if (!IsPlaceholder(FContent.Blocks, i))
                body += Paragraph(std::get<TRichParagraph>(FContent.Blocks[i]), false, "\\par");
        }
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1" + FontTable() + ColorTable() + ListTables() + "\r\n" + body +
               '}';
    }

private:
    /// The empty paragraph that a document keeps before a table at its very start.
    static bool IsPlaceholder(const TRichBlocks& blocks, size_t index) {
        return index == 0 && blocks.size() > 1 && std::get<TRichParagraph>(blocks[0]).Runs.empty() &&
               std::holds_alternative<TRichTable>(blocks[1]);
    }

    template <typename T>
    static qsizetype IndexIn(QList<T>& table, const T& entry) {
        if (!table.contains(entry))
            table += entry;
        return table.indexOf(entry);
    }

    /// Entry 0 of the colour table is the automatic colour.
    QByteArray ColorWord(const char* name, const QBrush& brush) {
        if (brush.style() == Qt::NoBrush || brush.color().alpha() == 0)
            return {};
        return Word(name, IndexIn(FColors, brush.color()) + 1);
    }

    QByteArray FontTable() const {
        QByteArray table = "{\\fonttbl";
        for (qsizetype i = 0; i < FFonts.size(); ++i)
            table += '{' + Word("f", i) + "\\fnil\\fcharset0 " + Escaped(FFonts[i]) + ";}";
        return table + '}';
    }

    QByteArray ColorTable() const {
        QByteArray table = "{\\colortbl;";
        for (const QColor& color : FColors)
            table += Word("red", color.red()) + Word("green", color.green()) + Word("blue", color.blue()) + ';';
        return table + '}';
    }

    QByteArray ListTables() const {
        QByteArray lists, overrides;
        for (int id = 1; const QTextListFormat& list : FContent.Lists) {
            lists += "{\\list" + Word("listtemplateid", id);
            for (int level = 0; level < ListLevels; ++level)
                lists += ListLevelDefinition(list, level);
            lists += Word("listid", id) + "}\r\n";
            overrides += "{\\listoverride" + Word("listid", id) + "\\listoverridecount0" + Word("ls", id) + '}';
            ++id;
        }
        return lists.isEmpty() ? lists : "{\\*\\listtable" + lists + "}{\\*\\listoverridetable" + overrides + '}';
    }

    QByteArray CharacterWords(const QTextCharFormat& format) {
        const std::pair<bool, const char*> switches[] = {
            {format.fontWeight() > QFont::Medium, "\\b"},
            {format.fontItalic(), "\\i"},
            {format.fontUnderline(), "\\ul"},
            {format.fontStrikeOut(), "\\strike"},
            {format.fontOverline(), "\\ol"},
            {format.fontCapitalization() == QFont::AllUppercase, "\\caps"},
            {format.fontCapitalization() == QFont::SmallCaps, "\\scaps"},
            {format.verticalAlignment() == QTextCharFormat::AlignSuperScript, "\\super"},
            {format.verticalAlignment() == QTextCharFormat::AlignSubScript, "\\sub"}};
        QByteArray words = Word("f", IndexIn(FFonts, format.font().family()));
        if (format.fontPointSize() > 0)
            words += Word("fs", qRound(format.fontPointSize() * 2));
        for (const auto& [on, word] : switches)
            if (on)
                words += word;
        return words + ColorWord("cf", format.foreground()) + ColorWord("highlight", format.background()) + ' ';
    }

    QByteArray Run(const TRichRun& run) {
        const QByteArray content =
            run.Format.isImageFormat() ? PictureGroup(run.Format.toImageFormat()) : Escaped(run.Text);
        QByteArray group = '{' + CharacterWords(run.Format) + content + '}';
        if (QString target = run.Format.anchorHref(); !target.isEmpty()) {
            target.replace(u'\\', R"(\\)").replace(u'"', "%22");
            const QString code = target.startsWith(u'#') ? "\\l \"" + target.sliced(1) : '"' + target;
            group = "{\\field{\\*\\fldinst{HYPERLINK " + Escaped(code) + "\"}}{\\fldrslt" + group + "}}";
        }
        if (const QByteArray place = Escaped(run.Format.anchorNames().value(0)); !place.isEmpty())
            group = "{\\*\\bkmkstart " + place + '}' + group + "{\\*\\bkmkend " + place + '}';
        return group;
    }

    QByteArray ParagraphWords(const TRichParagraph& paragraph) {
        const QTextBlockFormat& format = paragraph.Format;
        const bool listed = paragraph.List >= 0;
        const int level = listed ? LevelOf(FContent.Lists[paragraph.List]) : 0;

        QByteArray words = format.alignment() & Qt::AlignRight     ? "\\qr"
                           : format.alignment() & Qt::AlignHCenter ? "\\qc"
                           : format.alignment() & Qt::AlignJustify ? "\\qj"
                                                                   : "\\ql";
        words += Twips("li", format.leftMargin() + (format.indent() + level) * IndentPixels) +
                 Twips("ri", format.rightMargin()) + Twips("fi", listed ? -MarkerPixels : format.textIndent()) +
                 Twips("sb", format.topMargin()) + Twips("sa", format.bottomMargin()) + LineSpacingWords(format) +
                 ColorWord("cbpat", format.background());
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            words += "\\pagebb";
        if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            words += "\\brdrb\\brdrs" + Twips("brdrw", 1);
        for (const QTextOption::Tab& tab : format.tabPositions()) {
            words += tab.type == QTextOption::RightTab ? "\\tqr" : tab.type == QTextOption::CenterTab ? "\\tqc" : "";
            words += Twips("tx", tab.position);
        }
        if (listed)
            words += Word("ls", paragraph.List + 1) + Word("ilvl", level - 1);
        return words;
    }

    /// `end` is the word that closes the paragraph.
    QByteArray Paragraph(const TRichParagraph& paragraph, bool inTable, const char* end) {
        QByteArray text = inTable ? "\\pard\\plain\\intbl" : "\\pard\\plain";
        text += ParagraphWords(paragraph);
        const QByteArray mark = CharacterWords(paragraph.MarkFormat);
        if (paragraph.List >= 0) {
            const QString marker = ListMarker(FContent.Lists[paragraph.List], ++FItemCounts[paragraph.List]);
            text += "{\\listtext" + mark + Escaped(marker) + "\\tab}";
        }
        for (const TRichRun& run : paragraph.Runs)
            text += Run(run);
        return text + mark + end + "\r\n";
    }

    QByteArray CellContent(const TRichCell& cell) {
        std::vector<const TRichParagraph*> paragraphs;
        Flatten(cell.Blocks, paragraphs);
        QByteArray text;
        for (const TRichParagraph* paragraph : paragraphs)
            text += Paragraph(*paragraph, true, paragraph == paragraphs.back() ? "\\cell" : "\\par");
        return paragraphs.empty() ? EmptyCell : text;
    }

    /// The cells of an inner table become paragraphs of the outer cell.
    static void Flatten(const TRichBlocks& blocks, std::vector<const TRichParagraph*>& paragraphs) {
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (const auto* inner = std::get_if<TRichTable>(&blocks[i])) {
                for (const TRichCell& cell : inner->Cells)
                    Flatten(cell.Blocks, paragraphs);
            } else if (!IsPlaceholder(blocks, i)) {
                paragraphs.push_back(&std::get<TRichParagraph>(blocks[i]));
            }
        }
    }

    /// A side that the cell does not describe has the table's border.
    QByteArray BorderWords(const QTextTableCellFormat& cell, const QTextTableFormat& table) {
        static const QHash<int, QByteArray> styles = {{QTextFrameFormat::BorderStyle_Dotted, "\\brdrdot"},
                                                      {QTextFrameFormat::BorderStyle_Dashed, "\\brdrdash"},
                                                      {QTextFrameFormat::BorderStyle_Double, "\\brdrdb"}};
        QByteArray words;
        int side = 0;
        for (const char* name : {"\\clbrdrt", "\\clbrdrb", "\\clbrdrl", "\\clbrdrr"}) {
            const auto value = [&](int own, int inherited) {
                return cell.hasProperty(own + side) ? cell.property(own + side) : table.property(inherited);
            };
            const double width = value(QTextFormat::TableCellTopBorder, QTextFormat::FrameBorder).toDouble();
            const int style = value(QTextFormat::TableCellTopBorderStyle, QTextFormat::FrameBorderStyle).toInt();
            const QVariant brush = value(QTextFormat::TableCellTopBorderBrush, QTextFormat::FrameBorderBrush);
            if (width > 0 && style != QTextFrameFormat::BorderStyle_None)
                words += name + styles.value(style, "\\brdrs") + Twips("brdrw", width) +
                         ColorWord("brdrcf", brush.value<QBrush>());
            ++side;
        }
        return words;
    }

    QByteArray CellWords(const TRichCell& cell, const TRichTable& table, int row) {
        QByteArray words = cell.RowSpan == 1 ? "" : cell.Row == row ? "\\clvmgf" : "\\clvmrg";
        if (cell.Format.verticalAlignment() == QTextCharFormat::AlignMiddle)
            words += "\\clvertalc";
        else if (cell.Format.verticalAlignment() == QTextCharFormat::AlignBottom)
            words += "\\clvertalb";
        const QBrush own = cell.Format.background();
        words += BorderWords(cell.Format, table.Format);
        return words + ColorWord("clcbpat", own.style() != Qt::NoBrush ? own : table.Format.background());
    }

    QByteArray Table(const TRichTable& table) {
        const std::vector<double> edges = ColumnEdges(table);
        const Qt::Alignment alignment = table.Format.alignment();
        // A width in percent of the page also tells the reader to let the table follow the width of its view.
        const QTextLength width = table.Format.width();
        const QByteArray widthWords =
            width.type() == QTextLength::PercentageLength
                ? "\\trftsWidth2\\trwWidth" + QByteArray::number(qRound(width.rawValue() * FiftiethsPerPercent))
                : QByteArray();
        const QByteArray rowWords = "\\trowd" + widthWords + Twips("trgaph", table.Format.cellPadding()) +
                                    (alignment & Qt::AlignHCenter ? "\\trqc"
                                     : alignment & Qt::AlignRight ? "\\trqr"
                                                                  : "");
        QByteArray text;
        QMap<int, const TRichCell*> cellsOfRow;
        auto next = table.Cells.begin();
        for (int row = 0; row < table.Rows; ++row) {
            cellsOfRow.removeIf([row](auto it) { return it.value()->Row + it.value()->RowSpan <= row; });
            for (; next != table.Cells.end() && next->Row == row; ++next)
                cellsOfRow[next->Column] = &*next;

            QByteArray layout = rowWords, contents;
            for (const TRichCell* cell : std::as_const(cellsOfRow)) {
                layout += CellWords(*cell, table, row) + Twips("cellx", edges[cell->Column + cell->ColumnSpan - 1]);
                contents += cell->Row == row ? CellContent(*cell) : EmptyCell;
            }
            text += layout + "\r\n" + contents + "\\row\r\n";
        }
        return text;
    }

    const TRichContent& FContent;
    std::vector<int> FItemCounts;
    QStringList FFonts;
    QList<QColor> FColors;
};

} // namespace

QByteArray WriteRtf(const TRichContent& content) {
    return TRtfWriter(content).Write();
}
