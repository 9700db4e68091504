#pragma once

#include "components/colors/ColorPopupLayout.h"
#include "components/colors/Honeycomb.h"

#include <QWidget>

/// The drop-down of TColorPickerButton. It has closed by the time that it reports a choice.
class TColorPopup : public QWidget {
    Q_OBJECT
public:
    explicit TColorPopup(QWidget* button);

    /// Opens below the button, or above it when there is no room.
    void Open(const TColorPopupContent& content, TColor selection);
    /// clDefault selects the default entry.
    void SelectColor(TColor color);

    int SelectedIndex() const { return FSelected; }
    const TColorPopupLayout& Layout() const { return FLayout; }
    const THoneycomb& Honeycomb() const { return FHoneycomb; }
    QString HintAt(QPoint point);

signals:
    void OnColorChosen(TColor color);
    void OnDefaultChosen();
    void OnCustomChosen();
    void OnHint(int index, QString& text);
    void OnClosed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Place();
    THoneycomb::TArea AreaAt(QPoint point) const;
    void Track(QPoint point);
    void MoveHover(int step);
    void Choose(int index);
    void ChooseByAccelerator(const QKeyEvent& event);

    void PaintBackground(QPainter& painter, int index) const;
    void PaintDefaultEntry(QPainter& painter) const;
    void PaintCustomEntry(QPainter& painter) const;

    TColorPopupContent FContent;
    TColorPopupLayout FLayout;
    THoneycomb FHoneycomb;
    int FHovered = NoCell;
    int FSelected = NoCell;
    /// The honeycomb's cell while FSelected is CustomCell, else -1.
    int FSelectedComb = -1;
    bool FPressed = false;
    THoneycomb::TArea FDragArea = THoneycomb::haNone;
};
