#include "toolkit/richtext/RichDocument.h"

#include "toolkit/Exception.h"
#include "toolkit/richtext/RichPicture.h"
#include "toolkit/richtext/Rtf.h"
#include "toolkit/richtext/Rvf.h"
#include "toolkit/text/StringList.h"

#include <QPrinter>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>

namespace {

/// Switches undo off, and with that forgets its steps, until the result is destroyed.
[[nodiscard]] auto WithoutUndo(QTextDocument& document) {
    const bool wasEnabled = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    return qScopeGuard([&document, wasEnabled] { document.setUndoRedoEnabled(wasEnabled); });
}

} // namespace

TRichDocument::TRichDocument(QObject* parent) : QTextDocument(parent) {
    ApplyMargins();
    SetBaseStyle(DefaultStyle());
    setModified(false);
}

TRichStyle TRichDocument::DefaultStyle() {
    TRichStyle style;
    style.Text.setFontFamilies({"Arial"});
    style.Text.setFontPointSize(10);
    return style;
}

void TRichDocument::SetBaseStyle(const TRichStyle& style) {
    FBaseStyle = style;
    // Only name and size: a bold default would also embolden loaded text that does not ask for it.
    QFont font(style.Text.font().family());
    font.setPointSizeF(PointSizeOf(style.Text.font()));
    setDefaultFont(font);
}

void TRichDocument::SetMargins(const QMargins& margins) {
    FMargins = margins;
    ApplyMargins();
}

void TRichDocument::ApplyMargins() {
    const auto noUndo = WithoutUndo(*this);
    QTextFrameFormat format = rootFrame()->frameFormat();
    format.setLeftMargin(FMargins.left());
    format.setTopMargin(FMargins.top());
    format.setRightMargin(FMargins.right());
    format.setBottomMargin(FMargins.bottom());
    rootFrame()->setFrameFormat(format);
}

void TRichDocument::clear() {
    QTextDocument::clear();
    ApplyMargins();
}

void TRichDocument::Append(const TRichContent& content) {
    if (content.Blocks.empty())
        return;
    QTextCursor cursor(this);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (!isEmpty())
        cursor.insertBlock({}, {});
    InsertContent(cursor, content);
    if (KeepBackground && content.Background != Qt::NoBrush) {
        QTextFrameFormat format = rootFrame()->frameFormat();
        format.setBackground(content.Background);
        rootFrame()->setFrameFormat(format);
    }
    cursor.endEditBlock();
}

void TRichDocument::AppendPlainText(const QString& text) {
    TRichContent content;
    for (const QString& line : TextToLines(text))
        content.Blocks.emplace_back(
            TRichParagraph{FBaseStyle.Paragraph, FBaseStyle.Text, -1, {{line, FBaseStyle.Text}}});
    Append(content);
}

bool TRichDocument::AppendRvf(QStringView rvf) {
    try {
        Append(ReadRvf(rvf));
        return true;
    } catch (const EReadError&) {
        return false;
    }
}

bool TRichDocument::AppendRtf(const QByteArray& rtf) {
    try {
        Append(ReadRtf(rtf));
        return true;
    } catch (const EReadError&) {
        return false;
    }
}

void TRichDocument::SetContent(const TRichContent& content) {
    const auto noUndo = WithoutUndo(*this);
    clear();
    Append(content);
    setModified(false);
}

QString TRichDocument::ToRvf() const {
    if (isEmpty())
        return {};
    TRichContent content = ContentOf(*this);
    if (!KeepBackground)
        content.Background = {};
    return WriteRvf(content);
}

QByteArray TRichDocument::ToRtf() const {
    return WriteRtf(ContentOf(*this));
}

QString TRichDocument::PlainText() const {
    return PlainTextOf(ContentOf(*this));
}

void TRichDocument::ChangeFormats(const std::function<void(QTextCharFormat&)>& change) {
    QTextCursor cursor(this);
    cursor.beginEditBlock();
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        QTextCharFormat mark = block.charFormat();
        change(mark);
        cursor.setPosition(block.position());
        cursor.setBlockCharFormat(mark);
        for (QTextLayout::FormatRange range : block.textFormats()) {
            change(range.format);
            cursor.setPosition(block.position() + range.start);
            cursor.setPosition(cursor.position() + range.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(range.format);
        }
    }
    cursor.endEditBlock();
}

std::optional<int> TRichDocument::FindPlace(const QString& name) const {
    for (QTextBlock block = begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name, Qt::CaseInsensitive))
                return it.fragment().position();
    return std::nullopt;
}

std::unique_ptr<TRichDocument> TRichDocument::Paginated(const QPrinter& printer) const {
    auto copy = std::make_unique<TRichDocument>();
    copy->SetMargins({});
    copy->SetContent(ContentOf(*this));
    copy->setUseDesignMetrics(true);
    copy->setPageSize(printer.pageRect(QPrinter::Point).size() / PointsPerPixel);
    return copy;
}

QVariant TRichDocument::loadResource(int type, const QUrl& name) {
    if (type != ImageResource)
        return {};
    QImage image = QImage::fromData(PictureBytes(name.toString()));
    if (image.isNull()) {
        // Given no image, Qt would try the name as a file.
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    addResource(type, name, pixmap);
    return pixmap;
}

double PointSizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() * PointsPerPixel : font.pointSizeF();
}
