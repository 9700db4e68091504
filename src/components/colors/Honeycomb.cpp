#include "components/colors/Honeycomb.h"

#include "foundation/graphics/Geometry.h"
#include "foundation/graphics/Gradients.h"
#include "toolkit/Rounding.h"

#include <QLineF>
#include <QPainter>
#include <QVector3D>
#include <QtMath>

#include <numbers>

namespace {

constexpr int Radius = 63;
constexpr int Rings = 6;
constexpr int CellSize = 11;
constexpr int SliderWidth = 20;
constexpr int StripWidth = 10;
constexpr double Cos30 = std::numbers::sqrt3 / 2;

/// Counter-clockwise from the bottom: magenta, red, yellow, green, cyan, blue.
constexpr QVector3D CornerColors[] = {{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};
constexpr int Corners = std::size(CornerColors);

QPointF CornerDirection(int corner) {
    const double angle = qDegreesToRadians(90.0 - 60 * corner);
    return {std::cos(angle), std::sin(angle)};
}

template <typename T>
T Between(const T& from, const T& to, int step, int steps) {
    return from + (to - from) * step / steps;
}

TColor FromFractions(const QVector3D& rgb) {
    return RgbColor(Round(255 * rgb.x()), Round(255 * rgb.y()), Round(255 * rgb.z()));
}

QPolygonF Hexagon(const THoneycomb::TCell& cell) {
    QPolygonF corners;
    for (int corner = 0; corner < Corners; ++corner)
        corners += cell.Center + CornerDirection(corner) * cell.Size / 2;
    return corners;
}

} // namespace

void THoneycomb::MoveTo(QPoint topLeft) {
    FTopLeft = topLeft;
    Build();
}

QRect THoneycomb::AreaRect(TArea area) const {
    const int right = FTopLeft.x() + 2 * Radius;
    const int bottom = FTopLeft.y() + 2 * Radius;
    switch (area) {
    case haComb:
        return RectFromEdges(FTopLeft.x(), FTopLeft.y(), right, bottom);
    case haGrays:
        return RectFromEdges(FTopLeft.x(), bottom - 4, Round(Cos30 * CellSize * 17 / 2) + 6 * CellSize,
                             bottom + 2 * CellSize);
    case haSlider:
        return RectFromEdges(right, FTopLeft.y() + CellSize, right + SliderWidth, bottom - CellSize);
    case haNone:
        break;
    }
    return {};
}

THoneycomb::TArea THoneycomb::AreaAt(QPoint point) const {
    for (const TArea area : {haGrays, haComb, haSlider}) {
        if (AreaRect(area).contains(point))
            return area;
    }
    return haNone;
}

int THoneycomb::CellAt(TArea area, QPoint point) const {
    int nearest = -1;
    double least = Radius;
    for (int index = 0; index < FCells.size(); ++index) {
        const TCell& cell = FCells[index];
        const double distance = QLineF(cell.Center, point).length();
        const int reach = cell.Size / 2;
        if (cell.Area == area && distance <= reach && distance < least) {
            nearest = index;
            least = distance;
        }
    }
    return nearest;
}

int THoneycomb::CellOf(TColor color) const {
    const auto cell = std::ranges::find(FCells, color, &TCell::Color);
    return cell == FCells.end() ? -1 : int(cell - FCells.begin());
}

void THoneycomb::DragSliderTo(int y) {
    const QRect slider = AreaRect(haSlider);
    FIntensity = std::clamp(1 - double(y - slider.top()) / slider.height(), 0.0, 1.0);
    Build();
}

void THoneycomb::Build() {
    FCells.clear();
    AddGrays();
    AddRings();
}

/// Large white and black cells, with the greys in a zigzag between them.
void THoneycomb::AddGrays() {
    constexpr int Grays = 15;
    constexpr int GrayStep = 15;
    const QPoint origin = AreaRect(haGrays).topLeft();
    const int pitch = Round(Cos30 * CellSize / 2);
    FCells += {haGrays, origin + QPoint(CellSize, CellSize), 2 * CellSize, clWhite};
    for (int i = 0; i < Grays; ++i) {
        const int level = (Grays - i) * GrayStep;
        const QPoint center(3 * CellSize + i * pitch, 3 * (CellSize / 4) + i % 2 * Round(0.75 * CellSize));
        FCells += {haGrays, origin + center, CellSize, RgbColor(level, level, level)};
    }
    FCells += {haGrays, origin + QPoint(4 * CellSize + (Grays + 1) * pitch, CellSize), 2 * CellSize, clBlack};
}

void THoneycomb::AddRings() {
    const QPointF center = FTopLeft + QPoint(Radius, Radius);
    const QVector3D centerColor = QVector3D(1, 1, 1) * float(FIntensity);
    FCells += {haComb, center, CellSize, FromFractions(centerColor)};
    for (int ring = 1; ring <= Rings; ++ring) {
        const auto placeOf = [&](int corner) { return center + CornerDirection(corner) * ring * Cos30 * Radius / Rings; };
        const auto colorOf = [&](int corner) { return Between(centerColor, CornerColors[corner % Corners], ring, Rings); };
        for (int corner = 0; corner < Corners; ++corner) {
            for (int step = 0; step < ring; ++step)
                FCells += {haComb, Between(placeOf(corner), placeOf(corner + 1), step, ring), CellSize,
                           FromFractions(Between(colorOf(corner), colorOf(corner + 1), step, ring))};
        }
    }
}

void THoneycomb::Paint(QPainter& painter, int selectedCell) const {
    painter.save();
    PaintSlider(painter);
    for (const TCell& cell : FCells) {
        painter.setPen(ToQColor(cell.Color));
        painter.setBrush(ToQColor(cell.Color));
        painter.drawPolygon(Hexagon(cell));
    }
    if (selectedCell >= 0) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(Hexagon(FCells[selectedCell]));
    }
    painter.restore();
}

void THoneycomb::PaintSlider(QPainter& painter) const {
    const QRect slider = AreaRect(haSlider);
    GradientFillBands(painter, {slider.topLeft(), QSize(StripWidth, slider.height())}, {clWhite, clBlack}, Qt::Vertical);
    const QPoint tip = slider.topLeft() + QPoint(StripWidth + 1, Round((1 - FIntensity) * (slider.height() - 1)));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({tip, tip + QPoint(5, -4), tip + QPoint(5, 4)}));
}
