#include "toolkit/richtext/CssStyle.h"
#include "toolkit/richtext/Rvf.h"

#include <QXmlStreamWriter>

namespace {

/// Drops what XML cannot hold.
QString XmlText(QStringView text) {
    QString result = QString::fromUtf8(text.toUtf8()); // Replaces lone surrogates.
    result.removeIf([](QChar c) { return (c < u' ' && c != u'\t') || c.unicode() >= 0xFFFE; });
    return result;
}

/// Writes a content as HTML.
class THtmlWriter {
public:
    THtmlWriter(const TRichContent& content, QString& html) : FContent(content), FXml(&html) {}

    void Write() {
        QTextFrameFormat body;
        body.clearProperty(QTextFormat::FrameBorderStyle);
        body.clearProperty(QTextFormat::FrameBorderBrush);
        body.setBackground(FContent.Background);
        FXml.writeStartElement("html");
        Open("body", body);
        WriteBlocks(FContent.Blocks);
        FXml.writeEndElement();
        FXml.writeEndElement();
    }

private:
    void Open(const QString& element, const QTextFormat& format) {
        FXml.writeStartElement(element);
        WriteAttribute("style", ToCssStyle(format));
    }

    void WriteAttribute(const QString& name, const QString& value) {
        if (!value.isEmpty())
            FXml.writeAttribute(name, XmlText(value));
    }

    void WriteBlocks(const TRichBlocks& blocks) {
        int openList = -1;
        for (const TRichBlock& block : blocks) {
            const auto* paragraph = std::get_if<TRichParagraph>(&block);
            SwitchList(openList, paragraph ? paragraph->List : -1);
            if (paragraph)
                WriteParagraph(*paragraph);
            else
                WriteTable(std::get<TRichTable>(block));
        }
        SwitchList(openList, -1);
    }

    /// A list that other paragraphs interrupt is written in pieces, which "data-list" ties together.
    void SwitchList(int& open, int wanted) {
        if (open == wanted)
            return;
        if (open >= 0)
            FXml.writeEndElement();
        open = wanted;
        if (open >= 0) {
            const QTextListFormat& format = FContent.Lists[open];
            Open(format.style() <= QTextListFormat::ListDecimal ? "ol" : "ul", format);
            WriteAttribute("data-list", QString::number(open));
        }
    }

    void WriteParagraph(const TRichParagraph& paragraph) {
        Open(paragraph.List >= 0 ? "li" : "p", paragraph.Format);
        WriteAttribute("data-mark", ToCssStyle(paragraph.MarkFormat));
        for (const TRichRun& run : paragraph.Runs)
            WriteRun(run);
        FXml.writeEndElement();
    }

    void WriteRun(const TRichRun& run) {
        const QString target = run.Format.anchorHref();
        const QString place = run.Format.anchorNames().value(0);
        const bool isAnchor = !target.isEmpty() || !place.isEmpty();
        if (isAnchor) {
            FXml.writeStartElement("a");
            WriteAttribute("href", target);
            WriteAttribute("name", place);
        }
        Open(run.Format.isImageFormat() ? "img" : "span", run.Format);
        if (run.Format.isImageFormat())
            WriteAttribute("src", run.Format.toImageFormat().name());
        else
            WriteText(run.Text);
        FXml.writeEndElement();
        if (isAnchor)
            FXml.writeEndElement();
    }

    void WriteText(const QString& text) {
        bool first = true;
        for (const QStringView line : QStringView(text).split(QChar::LineSeparator)) {
            if (!std::exchange(first, false))
                FXml.writeEmptyElement("br");
            FXml.writeCharacters(XmlText(line));
        }
    }

    void WriteTable(const TRichTable& table) {
        Open("table", table.Format);
        auto cell = table.Cells.begin();
        for (int row = 0; row < table.Rows; ++row) {
            FXml.writeStartElement("tr");
            for (; cell != table.Cells.end() && cell->Row == row; ++cell)
                WriteCell(*cell);
            FXml.writeEndElement();
        }
        FXml.writeEndElement();
    }

    void WriteCell(const TRichCell& cell) {
        QTextTableCellFormat format = cell.Format;
        format.setObjectType(QTextFormat::TableCellObject); // A cell that was never formatted does not say so.
        Open("td", format);
        if (cell.RowSpan > 1)
            WriteAttribute("rowspan", QString::number(cell.RowSpan));
        if (cell.ColumnSpan > 1)
            WriteAttribute("colspan", QString::number(cell.ColumnSpan));
        WriteBlocks(cell.Blocks);
        FXml.writeEndElement();
    }

    const TRichContent& FContent;
    QXmlStreamWriter FXml;
};

} // namespace

QString WriteRvf(const TRichContent& content) {
    QString html;
    THtmlWriter(content, html).Write();
    return RvfSignature.toString() + QString::fromLatin1(html.toUtf8().toBase64());
}
