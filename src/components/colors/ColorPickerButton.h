#pragma once

#include "components/colors/PickerColors.h"

#include <QWidget>

class QToolButton;
class TColorPopup;

/// The border and background of an input field.
void DrawEditFrame(QPainter& painter, const QRect& rect);

/// A field that shows a colour, with a side button; a click on either drops down a choice of colours.
class TColorPickerButton : public QWidget {
    Q_OBJECT
public:
    explicit TColorPickerButton(QWidget* parent = nullptr);

    TColor SelectionColor() const { return FSelectionColor; }
    /// Reports no change.
    void SetSelectionColor(TColor color);
    void SelectDefaultColor() { SetSelectionColor(DefaultColor); }

    QString ButtonCaption() const;
    /// An empty caption shows "...".
    void SetButtonCaption(const QString& caption);
    int ButtonWidth() const;
    void SetButtonWidth(int width);

    /// What a click does.
    void DropDown();
    bool DroppedDown() const;

    QSize sizeHint() const override;

    // The drop-down follows these from the next time that it opens.
    TColor DefaultColor = clBlack;
    /// The captions of the entries above and below the grid; an empty one hides its entry. The lower one stands for
    /// the owner's colour dialog, and so also needs a handler of OnClick.
    QString DefaultText;
    QString CustomText = "Weitere Farben...";
    bool ShowSystemColors = false;
    bool ShowCombs = true;
    TCpbColorPal ColorPal = cpOffice;
    /// Without it a click goes straight to OnClick.
    bool PopUpPicker = true;

signals:
    /// A colour was chosen in the drop-down, even the same again, or the handler of OnClick set another.
    void OnChange();
    /// Asks the owner to show its colour dialog and to set SelectionColor.
    void OnClick();
    void OnDefaultSelect();
    /// For DefaultCell, CustomCell and NoCell; `text` starts as the button's tool tip.
    void OnHint(int index, QString& text);
    void OnDblClick();
    void OnMouseDown(const QMouseEvent& event);
    void OnMouseMove(const QMouseEvent& event);
    void OnMouseUp(const QMouseEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CreatePopup();
    void RequestCustomColor();
    void UpdateCursor();

    TColor FSelectionColor = clBlack;
    QToolButton* FButton;
    TColorPopup* FPopup = nullptr;
};
