#include "components/lists/HintListBox.h"

#include "toolkit/graphics/Color.h"

#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace {

constexpr QPoint HintOffset(-1, -3);
constexpr QSize HintPadding(7, 2);

QLabel* CreateHintWindow(QWidget* owner) {
    // It overlaps the entry's lower edge, where it must not take the mouse from the list.
    auto* hint = new QLabel(owner, Qt::ToolTip | Qt::WindowTransparentForInput);
    hint->setObjectName("HintWindow");
    hint->setTextFormat(Qt::PlainText);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFrameShape(QFrame::Box);
    QPalette colors = hint->palette();
    colors.setColor(QPalette::Window, ToQColor(clInfoBk));
    colors.setColor(QPalette::WindowText, ToQColor(clInfoText));
    hint->setPalette(colors);
    return hint;
}

} // namespace

THintListBox::THintListBox(QWidget* parent) : QListWidget(parent) {
    setMouseTracking(true);
}

bool THintListBox::ItemTooLong(int itemIndex) const {
    const QListWidgetItem* entry = item(itemIndex);
    return entry && fontMetrics().horizontalAdvance(entry->text()) > viewport()->width();
}

void THintListBox::CloseHint() {
    delete std::exchange(FHintWindow, nullptr);
}

void THintListBox::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    const QModelIndex entry = indexAt(event->position().toPoint());
    const QString text = entry.isValid() ? HintOf(entry.row()) : QString();
    if (text.isEmpty())
        CloseHint();
    else
        OpenHint(visualRect(entry), text);
}

bool THintListBox::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)
        CloseHint();
    return QListWidget::viewportEvent(event);
}

QString THintListBox::HintOf(int itemIndex) const {
    return ShowHint && OnEnableHint && OnShowHintText && OnEnableHint(itemIndex) ? OnShowHintText(itemIndex)
                                                                                 : QString();
}

void THintListBox::OpenHint(const QRect& entry, const QString& text) {
    if (!FHintWindow)
        FHintWindow = CreateHintWindow(this);
    FHintWindow->setText(text);
    const QPoint corner = entry.topLeft() + HintOffset + QPoint(0, entry.height());
    FHintWindow->setGeometry({viewport()->mapToGlobal(corner), FHintWindow->fontMetrics().size(0, text) + HintPadding});
    FHintWindow->show();
}
