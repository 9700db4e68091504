#include "components/panels/ExpandingPanel.h"

#include <QChildEvent>

#include <algorithm>

namespace {

int HeightOf(const QWidget& control) {
    const int wanted = control.sizeHint().height();
    return std::clamp(wanted < 0 ? control.height() : wanted, control.minimumHeight(), control.maximumHeight());
}

} // namespace

TExpandingPanel::TExpandingPanel(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QList<QWidget*> TExpandingPanel::Controls() const {
    QList<QWidget*> controls;
    for (QObject* control : FControls)
        controls += static_cast<QWidget*>(control);
    return controls;
}

void TExpandingPanel::SetCaption(const QString& caption) {
    FCaption = caption;
    setAccessibleName(caption);
    updateGeometry();
    update();
}

void TExpandingPanel::SetExpanded(bool expanded) {
    // Qt would hand the focus of a control that is hidden to the next one, which nobody asked for.
    if (QWidget* focused = window()->focusWidget(); !expanded && isAncestorOf(focused))
        focused->clearFocus();

    FExpanded = expanded;
    RefreshExpand();
    for (QWidget* control : Controls())
        control->setVisible(expanded);
    emit OnExpandChange(expanded);
}

void TExpandingPanel::RefreshExpand() {
    setFixedHeight(FExpanded ? StackControls() + ClientMargins().bottom() : CollapsedHeight());
    update();
    if (auto* outer = qobject_cast<TExpandingPanel*>(parentWidget()))
        outer->RefreshExpand();
}

bool TExpandingPanel::event(QEvent* event) {
    // A control whose size changes, with a new font say, asks its parent to lay it out again.
    if (event->type() == QEvent::LayoutRequest) {
        RefreshExpand();
        updateGeometry();
    }
    return QWidget::event(event);
}

void TExpandingPanel::resizeEvent(QResizeEvent* /*event*/) {
    if (FExpanded)
        StackControls();
}

void TExpandingPanel::childEvent(QChildEvent* event) {
    if (event->removed() && FControls.removeOne(event->child()))
        RefreshExpand();
}

void TExpandingPanel::Append(QWidget* control) {
    control->setParent(this);
    FControls += control;
    RefreshExpand();
    updateGeometry();
    control->setVisible(FExpanded);
}

int TExpandingPanel::StackControls() {
    const QRect client = rect().marginsRemoved(ClientMargins());
    int top = client.top();
    for (QWidget* control : Controls()) {
        control->setGeometry(client.left(), top, client.width(), HeightOf(*control));
        top += control->height();
    }
    return top;
}
