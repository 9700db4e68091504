#include "foundation/widgets/Placement.h"

#include "platform/Desktop.h"
#include "toolkit/Rounding.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

namespace {

int PlaceAlong(const QWidget& control, const QWidget& parent, int margin, double factor, int (QSize::*extent)() const) {
    const auto* scrollArea = qobject_cast<const QAbstractScrollArea*>(&parent);
    const QSize room = scrollArea ? scrollArea->viewport()->size() : parent.contentsRect().size();
    const int spare = ((room - control.size()).*extent)();
    return scrollArea && spare <= 2 * margin ? margin : Round(spare * factor);
}

bool IsFramed(const QWidget& window) {
    return !window.windowFlags().testFlag(Qt::FramelessWindowHint) && window.windowType() != Qt::Popup &&
           window.windowType() != Qt::ToolTip;
}

void ScaleChildren(const QWidget& parent, const auto& scale) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (!parent.layout()) {
            const int height = qobject_cast<QLineEdit*>(child) ? child->height() : scale(child->height());
            child->setGeometry(scale(child->x()), scale(child->y()), scale(child->width()), height);
        }
        ScaleChildren(*child, scale);
    }
}

} // namespace

void PlaceControlHorz(QWidget& control, const QWidget& parent, int margin, double factor) {
    control.move(PlaceAlong(control, parent, margin, factor, &QSize::width), control.y());
}

void PlaceControlVert(QWidget& control, const QWidget& parent, int margin, double factor) {
    control.move(control.x(), PlaceAlong(control, parent, margin, factor, &QSize::height));
}

void CenterControl(QWidget& control, const QWidget& parent) {
    PlaceControlHorz(control, parent, 0, 0.5);
    PlaceControlVert(control, parent, 0, 0.5);
}

QMargins ExpectedFrame(QWidget& window) {
    // Each its own: a window of fixed size may get a thinner frame than one that can be sized.
    return IsFramed(window) ? FrameMargins(window) : QMargins();
}

void MoveFrame(QWidget& window, QPoint corner) {
    window.move(corner);
    // Until the window manager has framed it, QWidget::move would put the content where the title bar belongs.
    if (QWindow* handle = window.windowHandle(); handle && !handle->isVisible()) {
        handle->resize(window.size());
        handle->setFramePosition(corner);
    }
}

QRect GetMonitorWorkArea(const QScreen& monitor) {
    const QRect workArea = monitor.availableGeometry();
    return monitor.geometry().contains(workArea) ? workArea : monitor.geometry();
}

void ScaleFormToScreenPPI(QWidget& form, int designPPI) {
    const int screenPPI = form.logicalDpiY();
    if (screenPPI == designPPI || designPPI <= 0)
        return;
    const auto scale = [&](int length) { return MulDiv(length, screenPPI, designPPI); };
    // The window comes last, so that controls which place their own parts have the last word.
    ScaleChildren(form, scale);
    form.resize(scale(form.width()), scale(form.height()));
}
