#pragma once

#include "toolkit/components/Ownership.h"
#include "toolkit/components/StoredProperty.h"
#include "toolkit/components/StreamValue.h"
#include "toolkit/graphics/Cursor.h"
#include "toolkit/graphics/Font.h"

#include <QPointer>
#include <QWidget>

class QMenu;
class TWinControl;

/// A widget that can be stored in a component stream. Classes derive from TGraphicControl or TWinControl.
class TControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName STORED false)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    // Writing a colour or font ends its inheritance, so each is stored before its flag.
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont Font READ Font WRITE SetFont)

public:
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
    Q_ENUM(TAlign)
    enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
    Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
    Q_FLAG(TAnchors)
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    ~TControl() override;

    STORED_PROPERTY(bool, ParentColor, true, InheritColor())
    STORED_PROPERTY(bool, ParentFont, true, InheritFont())
    /// Shown as a tool tip, as plain text.
    STORED_PROPERTY(QString, Hint, {}, ShowHint())
    STORED_PROPERTY(TCursor, Cursor, crDefault, setCursor(ToQCursor(FCursor)))
    STORED_PROPERTY(TAlign, Align, alNone, PlacementChanged())
    STORED_PROPERTY(TAnchors, Anchors, TAnchors(akLeft) | akTop, PlacementChanged())

    /// The object name. Both writers throw EComponentError rather than let an owner have a name twice.
    QString Name() const { return objectName(); }
    void SetName(const QString& name);
    QObject* Owner() const { return FOwnerList ? FOwnerList->parent() : nullptr; }
    void SetOwner(QObject* owner);

    /// Null when the control lies on a plain widget.
    TWinControl* Parent() const;
    /// Unlike setParent it keeps position and visibility, and knows where a TWinControl holds its children.
    void SetParent(QWidget* parent);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { SetBounds(left, y(), width(), height()); }
    void SetTop(int top) { SetBounds(x(), top, width(), height()); }
    void SetWidth(int width) { SetBounds(x(), y(), width, height()); }
    void SetHeight(int height) { SetBounds(x(), y(), width(), height); }
    /// A control that dictates its size overrides this.
    virtual void SetBounds(int left, int top, int width, int height);

    /// The control's own flags, whatever those of its parents are. Painting asks Enabled(), not isEnabled().
    virtual bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    virtual void SetEnabled(bool enabled);
    virtual bool Visible() const { return !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)); }
    virtual void SetVisible(bool visible);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& font);

    /// The context menu; the control does not own it.
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* menu);

    /// Texts and pictures always stay below their windowed siblings.
    void BringToFront();
    void SendToBack();

    /// True from the creation by a stream until just before Loaded().
    bool IsLoading() const { return FLoading; }
    /// What a stream held for this control that its class does not know; it is written back.
    const std::vector<TStreamProperty>& UnknownProperties() const { return FUnknownProperties; }

    /// Raises OnClick.
    virtual void Click() { emit OnClick(); }

signals:
    void OnClick();
    void OnDblClick();
    /// Positions are in the control's own coordinates.
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void OnMouseEnter();
    void OnMouseLeave();
    void OnResize();

protected:
    /// Runs once all objects of the stream are read and their references resolved, children before parents.
    virtual void Loaded() {}

    /// Unlike resizeEvent this also runs at once while the control is hidden.
    virtual void Resized() {}
    virtual void EnabledChanged() { update(); }
    virtual void ColorChanged() { update(); }
    virtual void FontChanged() { update(); }
    /// These run for a new parent too, and whether or not the control inherits the value.
    virtual void ParentColorChanged() { InheritColor(); }
    virtual void ParentFontChanged() { InheritFont(); }

    /// A plain parent widget answers from its palette and font; without any parent they are the control's own.
    TColor ColorOfParent() const;
    TFont FontOfParent() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// These raise the signals above and accept the event, so that a click never also reaches the parent.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TGraphicControl;
    friend class TWinControl;
    friend class TControlBuilder;

    explicit TControl(QWidget* parent);

    virtual void ParentChanged();
    virtual void NoteSize();
    void NoteEnabled();
    void InheritColor();
    void InheritFont();
    void ApplyColor(TColor color);
    void ApplyFont(const TFont& font);
    virtual void PassOnColor() {}
    virtual void PassOnFont() {}
    void ShowHint();
    void CheckNameIsFree(const QObject* owner, const QString& name) const;
    QPoint PositionOf(const QMouseEvent& event) const;

    bool IsPlacedByParent() const { return FAlign != alNone || FAnchors != (TAnchors(akLeft) | akTop); }
    void PlacementChanged();
    void RealignSiblings();
    void FollowAnchors();
    void TakeRoom(QRect& room);
    void Place(const QRect& bounds);
    static void PlaceChildren(const QWidget& area, QRect room);

    TOwnedControls* FOwnerList = nullptr;
    QPointer<QMenu> FPopupMenu;
    TColor FColor = clBtnFace;
    TFont FFont;
    QSize FNotedSize;
    QSize FAnchoredInSize;
    bool FNotedEnabled = true;
    bool FClickPending = false;
    bool FBeingPlaced = false;
    bool FLoading = false;
    std::vector<TStreamProperty> FUnknownProperties;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TControl::TAnchors)

using TAlignment = TControl::TAlignment;
using TBorderStyle = TControl::TBorderStyle;
using enum TControl::TAlign;
using enum TControl::TAnchorKind;
using enum TControl::TAlignment;
using enum TControl::TBorderStyle;

/// A text, picture or line: it takes no focus, holds no children and lies below its windowed siblings.
class TGraphicControl : public TControl {
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget* parent = nullptr);

private:
    void ParentChanged() override;
};
