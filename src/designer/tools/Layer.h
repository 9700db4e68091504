#pragma once

#include "toolkit/components/Control.h"
#include "toolkit/components/StoredProperty.h"

#include <QPainter>
#include <QWidget>

enum TGridStyle { gsLine, gsDot, gsCross };

/// A see-through sheet that draws a grid over the controls below it, and takes the mouse in their place.
class TLayer : public QWidget {
    Q_OBJECT
public:
    explicit TLayer(QWidget* parent = nullptr);

    /// bsSingle is a line along the left and the top edge.
    STORED_PROPERTY(TControl::TBorderStyle, BorderStyle, TControl::bsNone, update())
    STORED_PROPERTY(bool, Grid, false, update())
    STORED_PROPERTY(int, GridStep, 70, update())
    STORED_PROPERTY(TGridStyle, GridStyle, gsCross, update())
    STORED_PROPERTY(TColor, GridColor, clBlack, update())
    /// For gsLine.
    STORED_PROPERTY(Qt::PenStyle, GridLineStyle, Qt::SolidLine, update())

    /// What the painter of OnPaint starts with.
    QPen Pen{Qt::black};
    QBrush Brush{Qt::black};
    QPainter::CompositionMode CopyMode = QPainter::CompositionMode_SourceOver;

signals:
    /// Draws below the grid.
    void OnPaint(QPainter& painter);
    void OnClick();
    void OnDblClick();
    void OnMouseDown(QPoint position);
    void OnMouseMove(QPoint position);
    void OnMouseUp(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void PaintLines(QPainter& painter) const;
    void PaintPoints(QPainter& painter) const;
};
