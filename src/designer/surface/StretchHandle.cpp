#include "designer/surface/StretchHandle.h"

#include "designer/surface/ObjectKinds.h"
#include "menu/controls/QivPageControl.h"

#include <QChildEvent>
#include <QScopeGuard>

#include <algorithm>

// What is selected. The files beside this one arrange it, stream it, paint it and read the input.

namespace {

void BringPageToFront(const QWidget& control) {
    for (QWidget* outer = control.parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* sheet = qobject_cast<TQivTabSheet*>(outer))
            return sheet->SetAsActivePage();
    }
}

} // namespace

TWinControl* ContainerIn(TControl* control) {
    if (const auto* pages = qobject_cast<TQivPageControl*>(control))
        return pages->ActiveTabSheet();
    auto* windowed = qobject_cast<TWinControl*>(control);
    return windowed && windowed->AcceptsControls() ? windowed : nullptr;
}

TStretchHandle::TStretchHandle(QWidget* parent) : QWidget(parent) {
    setObjectName("StretchHnd");
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

void TStretchHandle::SetDesign(TWinControl* childsOwner, TWinControl* childsParent) {
    SelectEnd();
    Detach();
    FStreamUndoDel.clear();
    FUndoDeleteParent = nullptr;
    FChildsOwner = childsOwner;
    FChildsParent = childsParent;
    if (childsOwner)
        Watch(*childsOwner);
    raise();
}

void TStretchHandle::SetGrid(int step) {
    constexpr int LargestStep = 32;
    step = std::clamp(step, 1, LargestStep);
    FGrid = {step, step};
}

void TStretchHandle::SetLocked(bool locked) {
    FLocked = locked;
    RefreshCompos();
}

/// The sheet keeps the mouse away from the design; the filter does the same for focus and accelerators.
void TStretchHandle::Watch(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    widget.installEventFilter(this);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            Watch(*child);
    }
}

bool TStretchHandle::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildPolished:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
            child && !child->isWindow())
            Watch(*child);
        return false;
    case QEvent::FocusIn:
        setFocus();
        return true;
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

std::optional<TJixKind> TStretchHandle::SelectedCtrlsAreAll() const {
    const auto kind = KindOf(SelectedCtrl());
    const auto isOfKind = [kind](const TControl* control) { return KindOf(control) == kind; };
    return std::ranges::all_of(FChildList, isOfKind) ? kind : std::nullopt;
}

void TStretchHandle::AttachMulti(TControl* control, bool multiSelect) {
    if (!isEnabled() || !control)
        return;
    if (control->isWindow())
        throw EBadChild("Handles can not be attached to a Form!");
    if (multiSelect && IsSelected(control))
        return ReleaseChild(control);
    ChangeSelection([&] {
        if (!multiSelect)
            ClearSelection();
        AttachControl(control);
    });
}

void TStretchHandle::AttachWithoutMouse(TControl* control) {
    if (control != SelectedCtrl())
        AttachMulti(control, false);
}

void TStretchHandle::AttachInserted(TControl* control) {
    AttachMulti(control, false);
    emit OnAfterInsert();
}

void TStretchHandle::ReleaseChild(TControl* control) {
    ChangeSelection([&] { Forget(control); });
}

void TStretchHandle::Detach() {
    if (isEnabled() && Attached())
        SelectNothing();
}

void TStretchHandle::SelectNothing() {
    ChangeSelection([this] { ClearSelection(); });
}

void TStretchHandle::SelectAll() {
    const TWinControl* selected = ContainerIn(SelectedCtrl());
    const TWinControl* container = selected ? selected : ChildsParent();
    if (!isEnabled() || !container)
        return;
    ChangeSelection([&] {
        ClearSelection();
        for (TControl* control : container->Controls())
            AttachControl(control);
    });
}

void TStretchHandle::SetSelCtrl() {
    ChangeSelection([] {});
}

void TStretchHandle::ChangeSelection(const std::function<void()>& change) {
    MoveSizeEnd();
    emit OnBeforeSelCtrlChange();
    const auto report = qScopeGuard([this] {
        if (Attached()) {
            BringPageToFront(*SelectedCtrl());
            if (isVisible())
                setFocus();
        }
        RefreshCompos();
        emit OnSelCtrlChange();
    });
    change();
}

void TStretchHandle::AttachControl(TControl* control) {
    if (IsSelected(control) || !CanSelect(*control))
        return;
    if (control->parentWidget() != SelectionArea())
        ClearSelection();
    FChildList.append(control);
    FSelected.insert(control);
    connect(control, &QObject::destroyed, this, &TStretchHandle::Forget, Qt::UniqueConnection);
}

void TStretchHandle::ClearSelection() {
    FChildList.clear();
    FSelected.clear();
}

void TStretchHandle::Forget(const QObject* control) {
    if (!FSelected.remove(control))
        return;
    FChildList.removeIf([control](const QObject* selected) { return selected == control; });
    FDrag.reset();
}
