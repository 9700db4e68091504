#pragma once

#include "toolkit/graphics/Color.h"

#include <QList>
#include <QRect>

class QPainter;

/// The lower part of a colour button's drop-down: a honeycomb of hues, a row of greys below it, and beside it the
/// slider that darkens the honeycomb's centre.
class THoneycomb {
public:
    enum TArea { haNone, haComb, haGrays, haSlider };

    /// One hexagon. Its corners lie `Size` / 2 from its centre.
    struct TCell {
        TArea Area;
        QPointF Center;
        int Size;
        TColor Color;
    };

    THoneycomb() { Build(); }

    void MoveTo(QPoint topLeft);
    QRect AreaRect(TArea area) const;
    TArea AreaAt(QPoint point) const;

    /// The greys come first.
    const QList<TCell>& Cells() const { return FCells; }
    /// These give an index into Cells(), or -1.
    int CellAt(TArea area, QPoint point) const;
    int CellOf(TColor color) const;

    double Intensity() const { return FIntensity; }
    void DragSliderTo(int y);

    void Paint(QPainter& painter, int selectedCell) const;

private:
    void Build();
    void AddGrays();
    void AddRings();
    void PaintSlider(QPainter& painter) const;

    QPoint FTopLeft;
    double FIntensity = 1;
    QList<TCell> FCells;
};
