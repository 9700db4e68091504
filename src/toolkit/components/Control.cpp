#include "toolkit/components/Control.h"

#include "toolkit/components/WinControl.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"

#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

/// The hindmost sibling (or the widget itself) that is no text or picture.
QWidget* FirstWindowedSibling(const QWidget& widget) {
    if (!widget.parentWidget())
        return nullptr;
    for (QObject* child : widget.parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && !sibling->isWindow() && !qobject_cast<TGraphicControl*>(sibling))
            return sibling;
    }
    return nullptr;
}

void StackUnderWindowedSiblings(QWidget& widget) {
    if (QWidget* first = FirstWindowedSibling(widget))
        widget.stackUnder(first);
}

} // namespace

TControl::TControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setCursor(ToQCursor(FCursor));
    FFont = FontOfParent();
    FColor = ColorOfParent();
}

TControl::~TControl() {
    if (FOwnerList)
        FOwnerList->Remove(*this);
}

void TControl::SetName(const QString& name) {
    static const QRegularExpression identifier(QRegularExpression::anchoredPattern("[A-Za-z_][A-Za-z0-9_]*"));
    if (!name.isEmpty() && !identifier.match(name).hasMatch())
        throw EComponentError(Format("\"%s\" ist kein gültiger Komponentenname", name));
    CheckNameIsFree(Owner(), name);
    setObjectName(name);
}

void TControl::SetOwner(QObject* owner) {
    if (owner == Owner())
        return;
    CheckNameIsFree(owner, Name());
    if (FOwnerList)
        FOwnerList->Remove(*this);
    FOwnerList = owner ? &TOwnedControls::Of(*owner) : nullptr;
    if (FOwnerList)
        FOwnerList->Add(*this);
}

void TControl::CheckNameIsFree(const QObject* owner, const QString& name) const {
    if (const TControl* holder = FindComponent(owner, name); holder && holder != this)
        throw EComponentError(Format("Komponente mit der Bezeichnung %s existiert bereits", name));
}

TWinControl* TControl::Parent() const {
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* control = qobject_cast<TWinControl*>(ancestor))
            return control->ClientWidget() == parentWidget() ? control : nullptr;
    }
    return nullptr;
}

void TControl::SetParent(QWidget* parent) {
    if (const auto* control = qobject_cast<TWinControl*>(parent))
        parent = control->ClientWidget();
    if (parent == parentWidget())
        return;
    const bool visible = Visible();
    const QPoint position = pos();
    setParent(parent);
    if (FAlign == alNone)
        move(position);
    // Through QWidget, since a subclass may give Visible a meaning of its own.
    if (parent || !visible)
        setVisible(visible);
}

void TControl::ParentChanged() {
    ParentColorChanged();
    ParentFontChanged();
    PlacementChanged();
}

void TControl::SetEnabled(bool enabled) {
    setEnabled(enabled);
    NoteEnabled();
}

void TControl::NoteEnabled() {
    if (std::exchange(FNotedEnabled, Enabled()) != Enabled())
        EnabledChanged();
}

void TControl::SetVisible(bool visible) {
    // Showing a control that has no parent yet would open it as a window.
    if (visible && isWindow())
        setAttribute(Qt::WA_WState_ExplicitShowHide, isVisible());
    else
        setVisible(visible);
    if (FAlign != alNone)
        RealignSiblings();
}

void TControl::SetColor(TColor color) {
    FParentColor = false;
    ApplyColor(color);
}

void TControl::SetFont(const TFont& font) {
    FParentFont = false;
    ApplyFont(font);
}

void TControl::InheritColor() {
    if (FParentColor)
        ApplyColor(ColorOfParent());
}

void TControl::InheritFont() {
    if (FParentFont)
        ApplyFont(FontOfParent());
}

void TControl::ApplyColor(TColor color) {
    if (std::exchange(FColor, color) == color)
        return;
    PassOnColor();
    ColorChanged();
}

void TControl::ApplyFont(const TFont& font) {
    if (FFont == font)
        return;
    FFont = font;
    PassOnFont();
    FontChanged();
}

TColor TControl::ColorOfParent() const {
    if (const TWinControl* control = Parent())
        return control->Color();
    const QWidget* widget = parentWidget();
    return widget ? FromQColor(widget->palette().color(widget->backgroundRole())) : FColor;
}

TFont TControl::FontOfParent() const {
    if (const TWinControl* control = Parent())
        return control->Font();
    const QWidget* widget = parentWidget();
    if (!widget)
        return FFont;
    TFont font =
        TFont::FromQFont(widget->font(), FromQColor(widget->palette().color(QPalette::Active, QPalette::WindowText)));
    // As large as its neighbours in a dialog, also on a screen of another density.
    font.Height = -widget->fontInfo().pixelSize();
    return font;
}

void TControl::ShowHint() {
    const QString text = ToLf(FHint);
    setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text);
}

QMenu* TControl::PopupMenu() const {
    return FPopupMenu;
}

void TControl::SetPopupMenu(QMenu* menu) {
    FPopupMenu = menu;
}

void TControl::BringToFront() {
    raise();
    if (qobject_cast<TGraphicControl*>(this))
        StackUnderWindowedSiblings(*this);
}

void TControl::SendToBack() {
    if (qobject_cast<TGraphicControl*>(this))
        lower();
    else
        StackUnderWindowedSiblings(*this);
}

bool TControl::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        ParentChanged();
        break;
    case QEvent::Resize:
        NoteSize();
        break;
    case QEvent::EnabledChange:
        NoteEnabled();
        break;
    case QEvent::FontChange:
        if (!Parent())
            ParentFontChanged();
        break;
    case QEvent::PaletteChange:
        if (!Parent())
            ParentColorChanged();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

QPoint TControl::PositionOf(const QMouseEvent& event) const {
    return mapFromGlobal(event.globalPosition()).toPoint();
}

void TControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FClickPending = true;
    emit OnMouseDown(event->button(), event->modifiers(), PositionOf(*event));
}

void TControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press is no click of its own: a habitual double click starts a program once.
    const QPointer alive(this);
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
    if (alive)
        emit OnMouseDown(event->button(), event->modifiers(), PositionOf(*event));
}

void TControl::mouseMoveEvent(QMouseEvent* event) {
    emit OnMouseMove(event->buttons(), event->modifiers(), PositionOf(*event));
}

void TControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint position = PositionOf(*event);
    const QPointer alive(this);
    if (event->button() == Qt::LeftButton && std::exchange(FClickPending, false) && rect().contains(position))
        Click();
    if (alive)
        emit OnMouseUp(event->button(), event->modifiers(), position);
}

void TControl::enterEvent(QEnterEvent*) {
    if (isEnabled())
        emit OnMouseEnter();
}

void TControl::leaveEvent(QEvent*) {
    emit OnMouseLeave();
}

void TControl::contextMenuEvent(QContextMenuEvent* event) {
    event->setAccepted(FPopupMenu);
    if (FPopupMenu)
        FPopupMenu->popup(event->globalPos());
}

TGraphicControl::TGraphicControl(QWidget* parent) : TControl(parent) {
    StackUnderWindowedSiblings(*this);
}

void TGraphicControl::ParentChanged() {
    StackUnderWindowedSiblings(*this);
    TControl::ParentChanged();
}
