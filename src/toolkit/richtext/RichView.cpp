#include "toolkit/richtext/RichView.h"

#include "toolkit/richtext/RichPicture.h"
#include "toolkit/richtext/Rtf.h"
#include "toolkit/richtext/Rvf.h"
#include "toolkit/text/Text.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>

namespace {

constexpr char OpenerProperty[] = "richViewOpener";

} // namespace

TRichView::TRichView(QWidget* parent) : QTextEdit(parent), FDocument(new TRichDocument(this)) {
    setDocument(FDocument);
    setReadOnly(true);
    SetSelectable(true);
    SetColor(clWindow);
    SetTextCursorShape(Qt::ArrowCursor);
    viewport()->setMouseTracking(true);

    FAnimationUpdate.setSingleShot(true);
    connect(&FAnimationUpdate, &QTimer::timeout, this, &TRichView::UpdateAnimations);
    connect(FDocument, &QTextDocument::contentsChanged, &FAnimationUpdate, qOverload<>(&QTimer::start));
}

void TRichView::SetColor(TColor color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(color));
    colors.setColor(QPalette::Text, ToQColor(clWindowText));
    setPalette(colors);
}

void TRichView::SetBackground(const QImage& picture, TBackgroundStyle style) {
    FBackground = style == bsNoBitmap ? QPixmap() : QPixmap::fromImage(picture);
    FBackgroundStyle = style;
    viewport()->update();
}

void TRichView::SetAnimated(bool animated) {
    FAnimated = animated;
    UpdateAnimations();
}

void TRichView::SetSelectable(bool selectable) {
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

void TRichView::SetTextCursorShape(const QCursor& cursor) {
    FTextCursorShape = cursor;
    viewport()->setCursor(cursor);
}

void TRichView::Copy() {
    if (CopyAllowed)
        copy();
}

void TRichView::ScrollToTop() {
    moveCursor(QTextCursor::Start);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

bool TRichView::JumpToPlace(const QString& name) {
    const std::optional<int> position = FDocument->FindPlace(name);
    if (!position)
        return false;
    QTextCursor cursor(FDocument);
    cursor.setPosition(*position);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect().top());
    return true;
}

QMimeData* TRichView::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    // Dragging, and merely selecting on some desktops, would otherwise be ways around the ban.
    if (!CopyAllowed)
        return data;
    const TRichContent content = ContentOfSelection(textCursor());
    data->setText(ToLf(PlainTextOf(content)));
    data->setData(RvfMimeType, WriteRvf(content).toLatin1());
    data->setData("text/rtf", WriteRtf(content));

    QTextCursor end(FDocument);
    end.setPosition(textCursor().selectionEnd());
    if (textCursor().selectedText() == QChar(QChar::ObjectReplacementCharacter))
        data->setImageData(QImage::fromData(PictureBytes(end.charFormat().toImageFormat().name())));
    return data;
}

void TRichView::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // Qt has made the widget's font the document's default, and so that of every text which names no style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        FDocument->SetBaseStyle(FDocument->BaseStyle());
}

void TRichView::paintEvent(QPaintEvent* event) {
    if (!FBackground.isNull())
        PaintBackground();
    QTextEdit::paintEvent(event);
}

void TRichView::PaintBackground() {
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (FBackgroundStyle == bsStretched) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(area, FBackground);
    } else if (FBackgroundStyle == bsCentered) {
        painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, FBackground.size(), area),
                           FBackground);
    } else {
        painter.drawTiledPixmap(area, FBackground, FBackgroundStyle == bsTiledAndScrolled ? scrolled : QPoint());
    }
}

void TRichView::scrollContentsBy(int dx, int dy) {
    QTextEdit::scrollContentsBy(dx, dy);
    if (!FBackground.isNull())
        viewport()->update();
}

void TRichView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        Copy();
    else
        QTextEdit::keyPressEvent(event);
}

QString TRichView::LinkAt(const QMouseEvent& event) const {
    return isReadOnly() || event.modifiers() & Qt::ControlModifier ? anchorAt(event.pos()) : QString();
}

void TRichView::mousePressEvent(QMouseEvent* event) {
    FPressedLink = event->button() == Qt::LeftButton ? LinkAt(*event) : QString();
    QTextEdit::mousePressEvent(event);
    event->accept();
}

void TRichView::mouseMoveEvent(QMouseEvent* event) {
    QTextEdit::mouseMoveEvent(event);
    const QCursor overText = isReadOnly() ? FTextCursorShape : QCursor(Qt::IBeamCursor);
    viewport()->setCursor(LinkAt(*event).isEmpty() ? overText : QCursor(Qt::PointingHandCursor));
}

void TRichView::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    event->accept();
    const QString link = std::exchange(FPressedLink, {});
    if (!link.isEmpty() && link == LinkAt(*event) && !HasSelection())
        emit OnJump(link);
}

void TRichView::contextMenuEvent(QContextMenuEvent* event) {
    if (!PopupMenu)
        return;
    PopupMenu->setProperty(OpenerProperty, QVariant::fromValue(QPointer(this)));
    PopupMenu->popup(event->globalPos());
}

TRichView* TRichView::OpenerOf(const QMenu& menu) {
    return menu.property(OpenerProperty).value<QPointer<TRichView>>();
}

void TRichView::UpdateAnimations() {
    auto running = std::exchange(FAnimations, {});
    if (!FAnimated)
        return;
    for (const QTextFormat& format : FDocument->allFormats()) {
        const QString address = format.stringProperty(QTextFormat::ImageName);
        if (IsGifAddress(address) && !FAnimations.contains(address))
            FAnimations[address] = running.contains(address) ? std::move(running[address]) : StartAnimation(address);
    }
}

std::unique_ptr<QMovie> TRichView::StartAnimation(const QString& address) {
    auto movie = std::make_unique<QMovie>();
    auto* file = new QBuffer(movie.get());
    file->setData(PictureBytes(address));
    movie->setDevice(file);
    connect(movie.get(), &QMovie::frameChanged, this, [this, name = QUrl(address), source = movie.get()] {
        FDocument->addResource(QTextDocument::ImageResource, name, source->currentPixmap());
        viewport()->update();
    });
    movie->start();
    return movie;
}
