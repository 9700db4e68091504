#include "components/choosers/PictureBox.h"

#include "components/choosers/Lanczos.h"
#include "foundation/graphics/Bitmaps.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int ScrollStep = 16;

void SetRange(QScrollBar& bar, int content, int room) {
    bar.setRange(0, std::max(0, content - room));
    bar.setPageStep(room);
    bar.setSingleStep(ScrollStep);
}

} // namespace

TPictureBox::TPictureBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TPictureBox::SetImage(const QImage& image) {
    FImage = image;
    FShrunk = {};
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    UpdateLayout();
}

void TPictureBox::SetFit(bool fit) {
    FFit = fit;
    UpdateLayout();
}

void TPictureBox::SetHiRes(bool hiRes) {
    FHiRes = hiRes;
    SetImage(FImage);
}

void TPictureBox::SetCaption(const QString& caption) {
    FCaption = caption;
    viewport()->update();
}

QRect TPictureBox::ImageRect() const {
    const QSize size = ShownSize();
    const QSize spare = (viewport()->size() - size).expandedTo({0, 0});
    return {
        QPoint(spare.width() / 2 - horizontalScrollBar()->value(), spare.height() / 2 - verticalScrollBar()->value()),
        size};
}

QSize TPictureBox::ShownSize() const {
    if (!FFit || FImage.isNull())
        return FImage.size();
    return FitSizeToBox(FImage.size(), viewport()->size(), {.Shrink = true}).value_or(QSize()).expandedTo({1, 1});
}

const QImage& TPictureBox::ShownImage() {
    const QSize size = ShownSize();
    if (size == FImage.size())
        return FImage;
    if (size != FShrunk.size())
        FShrunk = FHiRes ? ResampleLanczos3(FImage, size)
                         : FImage.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return FShrunk;
}

void TPictureBox::UpdateLayout() {
    const QSize size = ShownSize();
    SetRange(*horizontalScrollBar(), size.width(), viewport()->width());
    SetRange(*verticalScrollBar(), size.height(), viewport()->height());
    viewport()->update();
}

void TPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (FImage.isNull())
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, FCaption);
    else
        painter.drawImage(ImageRect().topLeft(), ShownImage());
}

void TPictureBox::resizeEvent(QResizeEvent*) {
    UpdateLayout();
}

void TPictureBox::mousePressEvent(QMouseEvent* event) {
    FPanAnchor = event->pos();
    if (!FFit && ImageRect().contains(event->pos()))
        viewport()->setCursor(Qt::SizeAllCursor);
}

void TPictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    const QPoint moved = event->pos() - FPanAnchor;
    FPanAnchor = event->pos();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
}

void TPictureBox::mouseReleaseEvent(QMouseEvent*) {
    viewport()->unsetCursor();
}

void TPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    FPanAnchor = event->pos();
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
}
