#pragma once

#include <QWidget>

class QMenuBar;
class QScrollArea;
class TControl;
class TQivImage;
class TWinControl;
struct TDesignOptions;

/// A window around the page of a menu, in the border, size and shape that its design asks for.
class TMenuWindow : public QWidget {
    Q_OBJECT
public:
    TMenuWindow();

    /// The parent of the design's objects.
    QWidget& Canvas() const;

    /// Once the objects of `owner` lie on the canvas. Throws EReadError when there is no page among them.
    void ApplyDesign(const TDesignOptions& design, const QObject& owner);

    bool IsShape() const { return FIsShape; }
    bool IsBorderless() const { return windowFlags().testFlag(Qt::FramelessWindowHint); }

    /// Call it before ShowInPlace; the window grows by the height of the bar.
    QMenuBar& AddMenuBar();

    /// Centred, maximised or over the whole screen.
    void ShowInPlace();

    /// Without a border, the window follows the mouse that was just pressed on `object`.
    void DragBy(QWidget& object) const;

    /// Switches off the short tool tips of all objects.
    void HideHints();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeShaped(TQivImage& fill);
    void MakeNormal(const TDesignOptions& design);
    void LimitSize();
    void CenterPage();

    QScrollArea* FScrollArea;
    TWinControl* FCanvas;
    TControl* FPage = nullptr;
    QMenuBar* FMenuBar = nullptr;
    /// The page with its margins, or what of it the screen has room for.
    QSize FClientSize;
    /// The least to which the user may drag a sizeable border; invalid for any other border.
    QSize FMinSize;
    bool FIsShape = false;
    bool FMaximizeWnd = false;
    bool FMayGrow = false;
};
