#include "toolkit/Exception.h"
#include "toolkit/richtext/CssStyle.h"
#include "toolkit/richtext/RichPicture.h"
#include "toolkit/richtext/Rvf.h"

#include <QXmlStreamReader>

namespace {

constexpr int MaxInlineDepth = 32;

[[noreturn]] void Refuse() {
    throw EReadError("Der formatierte Text ist beschädigt oder hat ein unbekanntes Format.");
}

/// Reads the HTML that the stored form holds. Elements that it does not know are skipped.
class THtmlReader {
public:
    explicit THtmlReader(const QByteArray& html) : FXml(html) {}

    TRichContent Read() {
        if (!FXml.readNextStartElement() || FXml.name() != u"html")
            Refuse();
        while (NextChild(u"body")) {
            FContent.Background = Styled(QTextFrameFormat()).background();
            ReadBlocks(FContent.Blocks, 0);
        }
        if (FXml.hasError())
            Refuse();
        return std::move(FContent);
    }

private:
    bool NextChild(QStringView name) {
        while (FXml.readNextStartElement()) {
            if (FXml.name() == name)
                return true;
            FXml.skipCurrentElement();
        }
        return false;
    }

    QString Attribute(const QString& name) const { return FXml.attributes().value(name).toString(); }

    template <typename TFormat>
    TFormat Styled(TFormat format, const QString& attribute = "style") const {
        ApplyCssStyle(Attribute(attribute), format);
        return format;
    }

    void ReadBlocks(TRichBlocks& blocks, int tableDepth) {
        while (FXml.readNextStartElement()) {
            if (FXml.name() == u"p")
                blocks.emplace_back(ReadParagraph(-1));
            else if (FXml.name() == u"ul" || FXml.name() == u"ol")
                ReadList(blocks);
            else if (FXml.name() == u"table")
                blocks.emplace_back(ReadTable(tableDepth + 1));
            else
                FXml.skipCurrentElement();
        }
    }

    void ReadList(TRichBlocks& blocks) {
        const QString key = Attribute("data-list");
        if (key.isEmpty() || !FListIndexes.contains(key)) {
            QTextListFormat format;
            format.setStyle(FXml.name() == u"ol" ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
            FListIndexes[key] = int(FContent.Lists.size());
            FContent.Lists.push_back(Styled(format));
        }
        while (NextChild(u"li"))
            blocks.emplace_back(ReadParagraph(FListIndexes[key]));
    }

    TRichParagraph ReadParagraph(int list) {
        TRichParagraph paragraph{Styled(QTextBlockFormat()), Styled(QTextCharFormat(), "data-mark"), list};
        ReadRuns(paragraph.Runs, {}, 0);
        return paragraph;
    }

    void ReadRuns(std::vector<TRichRun>& runs, const QTextCharFormat& format, int depth) {
        if (depth > MaxInlineDepth)
            Refuse();
        while (FXml.readNext() != QXmlStreamReader::EndElement && !FXml.hasError()) {
            if (FXml.isCharacters())
                runs.push_back({FXml.text().toString(), format});
            else if (FXml.isStartElement())
                ReadRuns(runs, EnterInlineElement(runs, Styled(format)), depth + 1);
        }
    }

    /// Adds what the element itself stands for, and returns the format of its content.
    QTextCharFormat EnterInlineElement(std::vector<TRichRun>& runs, QTextCharFormat format) const {
        if (FXml.name() == u"br") {
            runs.push_back({QChar(QChar::LineSeparator), format});
        } else if (FXml.name() == u"img" && IsPictureAddress(Attribute("src"))) {
            QTextImageFormat picture;
            picture.merge(format);
            picture.setName(Attribute("src"));
            runs.push_back({QChar(QChar::ObjectReplacementCharacter), picture});
        } else if (FXml.name() == u"a") {
            format.setAnchor(true);
            if (const QString target = Attribute("href"); !target.isEmpty())
                format.setAnchorHref(target);
            if (const QString place = Attribute("name"); !place.isEmpty())
                format.setAnchorNames({place});
        }
        return format;
    }

    TRichTable ReadTable(int depth) {
        if (depth > MaxTableDepth)
            Refuse();
        TRichTable table{Styled(QTextTableFormat())};
        std::vector<int> firstFreeRow(MaxTableColumns);
        for (; NextChild(u"tr"); ++table.Rows)
            ReadRow(table, firstFreeRow, depth);
        if (table.Cells.empty())
            Refuse();
        FBudget.Spend(table.Rows, table.Columns);
        for (TRichCell& cell : table.Cells)
            cell.RowSpan = std::min(cell.RowSpan, table.Rows - cell.Row);
        return table;
    }

    void ReadRow(TRichTable& table, std::vector<int>& firstFreeRow, int depth) {
        int column = 0;
        while (NextChild(u"td")) {
            while (column < MaxTableColumns && firstFreeRow[column] > table.Rows)
                ++column;
            TRichCell cell{table.Rows, column, Span("rowspan"), Span("colspan"), Styled(QTextTableCellFormat())};
            for (; column < cell.Column + cell.ColumnSpan; ++column) {
                if (column >= MaxTableColumns || firstFreeRow[column] > cell.Row)
                    Refuse();
                firstFreeRow[column] = cell.Row + cell.RowSpan;
            }
            table.Columns = std::max(table.Columns, column);
            ReadBlocks(cell.Blocks, depth);
            table.Cells.push_back(std::move(cell));
        }
    }

    int Span(const QString& attribute) const { return std::clamp(Attribute(attribute).toInt(), 1, MaxTableCells); }

    QXmlStreamReader FXml;
    TRichContent FContent;
    QHash<QString, int> FListIndexes;
    TTableBudget FBudget;
};

} // namespace

TRichContent ReadRvf(QStringView rvf) {
    rvf = rvf.trimmed();
    if (rvf.isEmpty())
        return {};
    if (!rvf.startsWith(RvfSignature))
        Refuse();
    const auto html = QByteArray::fromBase64Encoding(rvf.sliced(RvfSignature.size()).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (!html)
        Refuse();
    return THtmlReader(*html).Read();
}
