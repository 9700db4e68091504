#include "foundation/widgets/Controls.h"

#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSizeGrip>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>

namespace {

void TurnToPage(QWidget& page) {
    // A tab widget has to do it itself, or its tabs stay behind.
    auto* stack = static_cast<QStackedWidget*>(page.parentWidget());
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
        tabs->setCurrentWidget(&page);
    else
        stack->setCurrentWidget(&page);
}

} // namespace

QWidget* FindParentForm(const QWidget& control) {
    return control.parentWidget() ? control.parentWidget()->window() : nullptr;
}

QWidget* FindParentTabSheet(const QWidget& control) {
    for (QWidget* parent = control.parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget())
        if (qobject_cast<QStackedWidget*>(parent->parentWidget()))
            return parent;
    return nullptr;
}

bool ActivateControl(QWidget* control) {
    if (!control)
        return false;
    if (qobject_cast<QStackedWidget*>(control->parentWidget()))
        TurnToPage(*control);
    for (QWidget* page = FindParentTabSheet(*control); page; page = FindParentTabSheet(*page))
        TurnToPage(*page);
    if (!control->isEnabled() || !control->isVisibleTo(control->window()))
        return false;
    control->setFocus();
    return true;
}

QStringList CollectControlNames(const QWidget& control) {
    QStringList names;
    for (const QWidget* child : control.findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_"))
            names.append(name);
    }
    return names;
}

void EditInsertText(QLineEdit& edit, const QString& text) {
    edit.insert(text);
}

void UD_SetPosition(QSpinBox& upDown, int value) {
    upDown.setValue(value);
}

void PopupMenuBelow(QMenu& menu, const QWidget& control) {
    menu.popup(control.mapToGlobal(QPoint(0, control.height())));
}

TColor EnabledColor(bool enabled) {
    return enabled ? clWindow : clBtnFace;
}

void SetEnabledColor(QWidget& control) {
    // With both colours in the palette, it follows later changes of the state too.
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, ToQColor(EnabledColor(true)));
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(EnabledColor(false)));
    control.setPalette(palette);
}

bool IsMouseOverControl(const QWidget& control) {
    return control.rect().adjusted(0, 0, 1, 1).contains(control.mapFromGlobal(QCursor::pos()));
}

int StatusBarPanelAtCursor(const QStatusBar& statusBar) {
    QList<QWidget*> panels = statusBar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    panels.removeIf([](const QWidget* panel) { return panel->isHidden() || qobject_cast<const QSizeGrip*>(panel); });
    const int x = statusBar.mapFromGlobal(QCursor::pos()).x();
    if (x > statusBar.width())
        return -1;
    const auto passed =
        std::ranges::count_if(panels, [x](const QWidget* panel) { return panel->geometry().right() < x; });
    return int(std::min<qsizetype>(passed, panels.size() - 1));
}

void SetProgressBarMarquee(QProgressBar& progressBar) {
    progressBar.setRange(0, 0);
}
