#pragma once

#include "designer/surface/Grips.h"
#include "menu/objects/JixObject.h"
#include "toolkit/Exception.h"
#include "toolkit/components/ComponentStream.h"
#include "toolkit/components/WinControl.h"

#include <QPointer>
#include <QSet>

#include <functional>
#include <optional>

class QScrollArea;

/// The attempt to select a window.
class EBadChild : public Exception {
public:
    using Exception::Exception;
};

/// The selection of the page designer. It lies over the whole design as a see-through sheet that paints the grips and
/// takes all mouse and keyboard input, so the objects below never act and their order is never disturbed.
/// The selected controls share one parent, in whose coordinates all bounds are given.
class TStretchHandle : public QWidget {
    Q_OBJECT

public:
    /// `parent` has to hold the design window as well.
    explicit TStretchHandle(QWidget* parent);

    /// The owner of all designed objects, and the page. Null lets go of the design; either way selection and undo
    /// step are dropped.
    void SetDesign(TWinControl* childsOwner, TWinControl* childsParent);
    TWinControl* ChildsOwner() const { return FChildsOwner; }
    TWinControl* ChildsParent() const { return FChildsParent; }

    QSize Grid() const { return FGrid; }
    /// In pixels; 1 switches the grid off.
    void SetGrid(int step);
    bool SnapToGrid() const { return FGrid != QSize(1, 1); }

    bool Locked() const { return FLocked; }
    void SetLocked(bool locked);

    // The selection

    /// In the order in which they were selected.
    const QList<TControl*>& ChildList() const { return FChildList; }
    int ChildCount() const { return int(FChildList.size()); }
    bool Attached() const { return !FChildList.isEmpty(); }
    TControl* GetChild(int index) const { return FChildList.value(index); }
    /// The first one, which the others are aligned to; null when there is none.
    TControl* SelectedCtrl() const { return GetChild(0); }
    bool IsSelected(const QObject* control) const { return FSelected.contains(control); }
    /// The kind that all selected objects have.
    std::optional<TJixKind> SelectedCtrlsAreAll() const;

    /// Selects the control alone, or with `multiSelect` adds or removes it. Its page comes to the front, and the
    /// handles take the focus. Throws EBadChild.
    void AttachMulti(TControl* control, bool multiSelect);
    /// The same alone, but a selection that starts with the control stays as it is.
    void AttachWithoutMouse(TControl* control);
    void AttachInserted(TControl* control);
    void ReleaseChild(TControl* control);
    void Detach();
    /// Unlike Detach it also reports a selection that was empty already.
    void SelectNothing();
    /// The objects in the selected container, else those of the page.
    void SelectAll();
    /// Reports the selection as it is.
    void SetSelCtrl();

    // Position, size and order

    /// The union of the selected controls.
    QRect Frame() const;
    /// Changes every selected control by as many pixels as the frame changes, unless they are locked.
    void SetBoundsChildren(const QRect& frame);

    /// These give each selected control the value, or with `asGroup` their frame. They ignore the lock and report
    /// nothing.
    void MoveLeftTo(int left, bool asGroup = false);
    void MoveTopTo(int top, bool asGroup = false);
    void ResizeWidthTo(int width, bool asGroup = false);
    void ResizeHeightTo(int height, bool asGroup = false);

    /// Lines the others up with the first control, at one edge or with one centre.
    void Align(Qt::AlignmentFlag where);
    /// Also moves a locked selection.
    void CenterInParent(Qt::Orientation direction);
    /// Makes the gaps equal.
    void AlignDistance(Qt::Orientation direction);
    void BringToFront() { Restack(&TControl::BringToFront); }
    void SendToBack() { Restack(&TControl::SendToBack); }

    /// Lets the grips follow controls that have changed by other means.
    void RefreshCompos();
    /// Drops a running drag.
    void MoveSizeEnd();
    /// Ends a running rubber band, and selects what it touches.
    void SelectEnd();

    // Deleting and the clipboard. Reading throws EReadError, and keeps the objects that were complete by then.

    void DeleteChilds();
    /// Only the last delete or cut can be undone, and only while the parent of its objects exists.
    bool CanUndoDel() const { return FUndoDeleteParent; }
    void UndoDelete();

    bool ClipboardHasData() const;
    void CopyToClipboard();
    void CutToClipboard();
    /// Into the selected container, else onto the page.
    void PasteFromClipboard();
    void DuplicateChilds();

    /// Without it every control may be selected.
    std::function<bool(const TControl& control)> OnAllowSelect;
    /// How streams are read; OnComponentRead is the handles' own.
    TReadHooks ReadHooks;
    QString ClipboardFormat;

signals:
    /// The old selection still stands: the moment for applying a pending edit.
    void OnBeforeSelCtrlChange();
    /// Once for each operation, however many controls it concerns.
    void OnSelCtrlChange();
    /// Where a running drag would put the selection.
    void OnMoveResizeMouse(const QRect& frame);
    void OnAfterMoveResize();
    /// A drag has ended, with or without a change.
    void OnMoveSizeEnd();
    /// With the names of all that went, nested controls included.
    void OnAfterDelete(const QStringList& deletedChilds);
    /// After a new object, a paste, a duplicate and an undo.
    void OnAfterInsert();
    /// For each control that was read from a stream, nested ones included.
    void OnReadComponentSetup(TControl& control);
    /// Printable text was typed on, or a double click or request for the menu made on, the selection.
    void OnKeyPress(const QString& text);
    void OnDblClick();
    void OnContextPopup(QPoint globalPosition);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Points and rectangles of both are in the coordinates of the widget that holds the controls.
    struct TDrag {
        TDragStyle Style;
        QPoint Start;
        QRect Frame;
    };
    struct TRubberBand {
        QPointer<QWidget> Area;
        QPoint Start;
        QRect Frame;
    };

    void Watch(QWidget& widget);
    bool CanSelect(const TControl& control) const { return !OnAllowSelect || OnAllowSelect(control); }
    void ChangeSelection(const std::function<void()>& change);
    void AttachControl(TControl* control);
    void ClearSelection();
    void Forget(const QObject* control);

    bool CanArrange() const { return Attached() && !FLocked && isEnabled(); }
    void ChangeBounds(const QRect& from, const QRect& to);
    void SetEach(const std::function<void(QRect&)>& change, bool asGroup);
    void Restack(void (TControl::*restack)());
    void Arranged();

    QByteArray SelectionAsStream() const;
    void InsertFromStream(const QByteArray& stream, TWinControl& parent, std::optional<int> offset);
    void SetupReadControl(TControl& control);

    QWidget* SelectionArea() const { return Attached() ? SelectedCtrl()->parentWidget() : nullptr; }
    QRect GripBounds(const TControl& control) const;
    QPoint OriginOf(const QWidget& widget) const;
    QRect VisibleRectOf(const QWidget& widget) const;
    QPoint PointOn(const QWidget& area, QPoint point) const;
    QList<QRect> GripRects() const;
    QRect OutlineRect() const;
    void RefreshOutline();

    TDragStyle GripAt(QPoint point) const;
    TControl* DeepestControlAt(TWinControl& parent, QPoint point) const;
    TControl* ControlAt(QPoint point) const;
    QScrollArea* ScrollAreaAt(QPoint point) const;
    void PressControl(TControl& control, const QMouseEvent& event);
    bool ChooseTabAt(TControl& control, QPoint point);
    bool ForwardToScrollBar(const QMouseEvent& event);
    void BeginDrag(TDragStyle style, QPoint point);
    void SelectBegin(TWinControl& container, QPoint point);
    void TrackMouse(QPoint point);
    void MoveByKey(QPoint direction, Qt::KeyboardModifiers modifiers);

    QPointer<TWinControl> FChildsOwner;
    QPointer<TWinControl> FChildsParent;
    QList<TControl*> FChildList;
    QSet<const QObject*> FSelected;
    QSize FGrid{1, 1};
    bool FLocked = false;

    QByteArray FStreamUndoDel;
    QPointer<TWinControl> FUndoDeleteParent;
    int FInsertOffset = 0;

    std::optional<TDrag> FDrag;
    std::optional<TRubberBand> FRubberBand;
    QPointer<QWidget> FPressedScrollBar;
    /// What has to be repainted when the grips or the dotted outline move on.
    QRegion FShownGrips;
    QRegion FShownOutline;
};

/// Where objects go that are put into the control: itself, or the front page of a page control. Null when it takes
/// none.
TWinControl* ContainerIn(TControl* control);
