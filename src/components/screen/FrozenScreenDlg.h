#pragma once

#include <QDialog>
#include <QImage>

#include <optional>

/// Covers the screen with a still of itself, on which the user clicks or drags a rectangle. Escape cancels.
class TFrozenScreenDlg : public QDialog {
    Q_OBJECT
public:
    /// Waits for windows that were just hidden to vanish, and then takes the screen on which the mouse is.
    /// True when the user has marked something.
    bool Execute();

protected:
    explicit TFrozenScreenDlg(Qt::MouseButtons dragButtons);

    // All in the screen's real pixels, of which a scaled screen has more than the window has units.
    const QImage& Desktop() const { return FDesktop; }
    QPoint PixelAt(const QMouseEvent& event) const;
    /// From the start of the drag to the mouse; before a drag it lies at the mouse and is empty.
    QRect MarkedArea() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void MoveEndTo(QPoint pixel);

    Qt::MouseButtons FDragButtons;
    QImage FDesktop;
    qreal FScale = 1;
    std::optional<QPoint> FStart;
    QPoint FEnd;
};
