#include "foundation/graphics/Gradients.h"

#include "foundation/graphics/Bitmaps.h"
#include "foundation/graphics/Colors.h"
#include "foundation/graphics/Geometry.h"
#include "toolkit/Rounding.h"

#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <numbers>
#include <vector>

namespace {

/// The colours of a ramp: entry 0 is its first, entry Steps() its last.
class TColorTable {
public:
    explicit TColorTable(const TColorRamp& ramp)
        : FFrom(ToQColor(ramp.From)), FTo(ToQColor(ramp.To)), FSteps(std::max<int>(ramp.Steps, MinSteps)) {}

    int Steps() const { return FSteps; }

    QColor operator[](int index) const {
        const auto channel = [&](int from, int to) { return Round(from + double((to - from) * index) / FSteps); };
        return {channel(FFrom.red(), FTo.red()), channel(FFrom.green(), FTo.green()),
                channel(FFrom.blue(), FTo.blue())};
    }

private:
    static constexpr int MinSteps = 3;

    QColor FFrom;
    QColor FTo;
    int FSteps;
};

/// Lets `draw` fill shapes without outline on a bitmap of the rectangle's size, which then covers the rectangle.
void DrawOffScreen(QPainter& painter, const QRect& rect, TColor background, auto draw) {
    QImage bitmap = FilledBitmap(rect.size(), background);
    if (bitmap.isNull())
        return;
    QPainter offScreen(&bitmap);
    offScreen.setPen(Qt::NoPen);
    draw(offScreen);
    offScreen.end();
    painter.drawImage(rect.topLeft(), bitmap);
}

/// The point at `distance` in the direction `degrees`, which turns counter-clockwise on the screen.
QPoint Towards(double degrees, double distance) {
    const double radians = qDegreesToRadians(degrees);
    return {Round(distance * std::cos(radians)), Round(-distance * std::sin(radians))};
}

void FillNested(QPainter& painter, const QRect& rect, const TColorRamp& ramp, TGradientShape shape, auto drawShape) {
    const TColorTable colors(ramp);
    const QSizeF whole = rect.size();
    const double side = std::max(whole.width(), whole.height());
    const QSizeF largest = shape == gshEven ? QSizeF(side, side) : whole;
    DrawOffScreen(painter, rect, ramp.From, [&](QPainter& canvas) {
        for (int step = 1; step < colors.Steps(); ++step) {
            const QSizeF size = largest * (colors.Steps() - step) / colors.Steps();
            const QSizeF start = (whole - size) / 2;
            const QSizeF end = (whole + size) / 2;
            canvas.setBrush(colors[step]);
            drawShape(canvas, RectFromEdges(Round(start.width()), Round(start.height()), Round(end.width()),
                                            Round(end.height())));
        }
    });
}

/// For each of `length` pixels, which of `cells` equal cells it belongs to.
std::vector<int> CellsOfPixels(int length, int cells) {
    std::vector<int> cellOf(length);
    const auto startOf = [&](int cell) { return cellOf.begin() + qint64(length) * cell / cells; };
    for (int cell = 0; cell < cells; ++cell)
        std::fill(startOf(cell), startOf(cell + 1), cell);
    return cellOf;
}

/// The colours of a shaded style: a ramp at either end and one colour between them.
struct TTwoParts {
    TColor FirstFrom;
    TColor FirstTo;
    TColor Gap;
    TColor SecondTo;
};

TTwoParts ShadesOf(const TColorRamp& ramp, TShadedVariant variant) {
    const TColor base = ramp.From;
    const TColor deep = ColorWithLightness(base, 0.3);
    const TColor gloss = ColorWithLightness(base, 0.82);
    const TColor dim = BlendColors(base, clBlack, 80);
    switch (variant) {
    case svGlassMat:
        return {ColorWithLightness(base, 0.9), deep, deep, base};
    case svGlassGlossy:
        return {gloss, ShiftColor(gloss, -85), deep, base};
    case svPlasticMat:
        return {BlendColors(base, clWhite, 50), dim, dim, BlendColors(base, clBlack, 70)};
    case svPlasticGlossy:
        return {BlendColors(base, clWhite, 30), BlendColors(base, clWhite, 75), base, ShiftColor(base, -100)};
    case svBump:
        break;
    }
    return {base, ramp.To, ramp.To, base};
}

/// The stretch of `rect` that starts `offset` pixels along `direction`.
QRect Strip(const QRect& rect, Qt::Orientation direction, int offset, int length) {
    return direction == Qt::Vertical ? QRect(rect.left(), rect.top() + offset, rect.width(), length)
                                     : QRect(rect.left() + offset, rect.top(), length, rect.height());
}

int ExtentOf(const QRect& rect, Qt::Orientation direction) {
    return direction == Qt::Vertical ? rect.height() : rect.width();
}

void TwoPartGradientFill(QPainter& painter, const QRect& rect, const TTwoParts& parts, quint8 steps,
                         Qt::Orientation direction, const TGradientTiles& tiles) {
    const int extent = ExtentOf(rect, direction);
    const int first = tiles.AutoSize ? Round(extent / 2.0) : std::clamp(tiles.Size1, 0, QWIDGETSIZE_MAX);
    const int second = tiles.AutoSize ? extent - first : std::clamp(tiles.Size2, 0, QWIDGETSIZE_MAX);
    DrawOffScreen(painter, rect, parts.Gap, [&](QPainter& canvas) {
        const QRect whole(QPoint(), rect.size());
        GradientFillBands(canvas, Strip(whole, direction, 0, first), {parts.FirstFrom, parts.FirstTo, steps},
                          direction);
        GradientFillBands(canvas, Strip(whole, direction, extent - second, second), {parts.Gap, parts.SecondTo, steps},
                          direction);
    });
}

/// Outlines the bitmap with rounded corners and paints what lies outside them. The edge is worked out row by row,
/// so that all four corners are alike and nothing but `outside` lies beyond it.
void RoundCorners(QPainter& canvas, QSize size, int radius, TColor outline, TColor outside) {
    const double radiusX = std::min<double>(radius, size.width() / 2.0);
    const auto insetOf = [&](int y) {
        const int fromEdge = std::min(y, size.height() - 1 - y);
        if (fromEdge < 0)
            return size.width();
        const double rise = fromEdge < radius ? 1 - (fromEdge + 0.5) / radius : 0;
        return Round(radiusX * (1 - std::sqrt(1 - rise * rise)));
    };
    for (int y = 0; y < size.height(); ++y) {
        const auto fillBothEnds = [&](int length, TColor color) {
            canvas.fillRect(0, y, length, 1, ToQColor(color));
            canvas.fillRect(size.width() - length, y, length, 1, ToQColor(color));
        };
        fillBothEnds(std::max({insetOf(y) + 1, insetOf(y - 1), insetOf(y + 1)}), outline);
        fillBothEnds(insetOf(y), outside);
    }
}

void BoxRoundedFill(QPainter& painter, const QRect& rect, TColor color, TColor cornerColor, quint8 steps) {
    constexpr int MaxRadius = 15;
    const int radius = std::min(rect.height() / 3, MaxRadius);
    DrawOffScreen(painter, rect, color, [&](QPainter& canvas) {
        GradientFillBands(canvas, QRect(0, 0, rect.width(), radius), {BlendColors(color, clWhite, 40), color, steps},
                          Qt::Vertical);
        GradientFillBands(canvas, QRect(0, rect.height() - radius, rect.width(), radius - 1),
                          {color, ScaleColorLightness(color, 0.7), steps}, Qt::Vertical);
        RoundCorners(canvas, rect.size(), radius, ScaleColorLightness(color, 0.6), cornerColor);
    });
}

} // namespace

void DrawGradient(QPainter& painter, const QRect& rect, const TGradient& gradient) {
    const TColorRamp ramp{gradient.Color1, gradient.Color2, gradient.Steps};
    const TQivGradientStyle style = gradient.Style;
    switch (style) {
    case gsHorz:
    case gsVert:
        return GradientFillBands(painter, rect, ramp, style == gsHorz ? Qt::Vertical : Qt::Horizontal);
    case gsCircular:
    case gsElliptic:
        return EllipseGradientFill(painter, rect, ramp, style == gsCircular ? gshEven : gshStretched);
    case gsSquare:
    case gsRect:
        return RectGradientFill(painter, rect, ramp, style == gsSquare ? gshEven : gshStretched);
    case gsConic:
        return ConicGradientFill(painter, rect, ramp);
    case gsAngle:
        return AngleGradientFill(painter, rect, ramp, gradient.Angle);
    case gsQuad:
        return QuadGradientFill(painter, rect, {gradient.Color1, gradient.Color2, gradient.Color3, gradient.Color4},
                                gradient.Tiles.Size1, gradient.Tiles.Size2);
    case gsBoxRounded:
        return BoxRoundedFill(painter, rect, gradient.Color1, gradient.Color2, gradient.Steps);
    default:
        const bool horz = style >= gsBumpHorz;
        return ShadedGradientFill(painter, rect, ramp, TShadedVariant(style - (horz ? gsBumpHorz : gsBumpVert)),
                                  horz ? Qt::Vertical : Qt::Horizontal, gradient.Tiles);
    }
}

bool IsPatternGradientStyle(TQivGradientStyle style) {
    return style >= gsBumpVert && style <= gsPlasticGlossyHorz;
}

void GradientFillBands(QPainter& painter, const QRect& rect, const TColorRamp& ramp, Qt::Orientation direction) {
    if (rect.isEmpty())
        return;
    const TColorTable colors(ramp);
    const double span = ExtentOf(rect, direction) - 1;
    const int bandSize = Round(span / colors.Steps()) + 1;
    for (int band = 0; band <= colors.Steps(); ++band)
        painter.fillRect(Strip(rect, direction, Round(span * band / colors.Steps()), bandSize) & rect, colors[band]);
}

void EllipseGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp, TGradientShape shape) {
    FillNested(painter, rect, ramp, shape,
               [](QPainter& canvas, const QRect& bounds) { canvas.drawEllipse(QRectF(bounds)); });
}

void RectGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp, TGradientShape shape) {
    FillNested(painter, rect, ramp, shape, [](QPainter& canvas, const QRect& bounds) { canvas.drawRect(bounds); });
}

void ConicGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp) {
    const TColorTable colors(ramp);
    const QPoint centre(Round(rect.width() / 2.0), Round(rect.height() / 2.0));
    const int radius = Round(std::numbers::sqrt2 * std::max(rect.width(), rect.height()));
    DrawOffScreen(painter, rect, ramp.From, [&](QPainter& canvas) {
        for (int step = 1; step <= colors.Steps(); ++step) {
            canvas.setBrush(colors[step]);
            for (const double halfTurn : {180.0, -180.0}) {
                const auto corner = [&](int index) {
                    return centre + Towards(halfTurn * index / colors.Steps(), radius);
                };
                canvas.drawPolygon(QPolygon{centre, corner(step - 1), corner(step)});
            }
        }
    });
}

void AngleGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp, int angle) {
    angle = std::clamp(angle, -180, 180);
    if (angle % 90 == 0) {
        const bool forwards = angle == 0 || angle == -90;
        return GradientFillBands(painter, rect, forwards ? ramp : TColorRamp{ramp.To, ramp.From, ramp.Steps},
                                 angle % 180 == 0 ? Qt::Horizontal : Qt::Vertical);
    }

    const TColorTable colors(ramp);
    const double radians = qDegreesToRadians(double(angle));
    const double length = std::abs(std::cos(radians)) * rect.width() + std::abs(std::sin(radians)) * rect.height();
    const QPoint anchor(std::abs(angle) < 90 ? 0 : rect.width(), angle > 0 ? rect.height() : 0);
    const QPoint across = Towards(angle + 90, rect.width() + rect.height());
    const auto edge = [&](int index) { return anchor + Towards(angle, length * index / colors.Steps()); };
    DrawOffScreen(painter, rect, FromQColor(colors[1]), [&](QPainter& canvas) {
        for (int step = 1; step <= colors.Steps(); ++step) {
            // The last band reaches further, since rounding may leave the far corner just beyond its edge.
            const QPoint start = edge(step - 1);
            const QPoint end = edge(step < colors.Steps() ? step : 2 * step);
            canvas.setBrush(colors[step]);
            canvas.drawPolygon(QPolygon{start - across, start + across, end + across, end - across});
        }
    });
}

void QuadGradientFill(QPainter& painter, const QRect& rect, const TCornerColors& corners, int columns, int rows) {
    QImage bitmap(rect.size(), QImage::Format_RGB32);
    if (bitmap.isNull())
        return;
    columns = std::clamp(columns, 1, rect.width());
    rows = std::clamp(rows, 1, rect.height());
    const std::vector<int> columnOf = CellsOfPixels(rect.width(), columns);
    const std::vector<int> rowOf = CellsOfPixels(rect.height(), rows);

    for (int y = 0; y < bitmap.height(); ++y) {
        // One channel along this row, in whole numbers until the last division.
        const auto along = [&](auto channelOf) {
            const qint64 row = rowOf[y];
            const qint64 left = channelOf(corners.TopLeft) * (rows - row) + channelOf(corners.BottomLeft) * row;
            const qint64 right = channelOf(corners.TopRight) * (rows - row) + channelOf(corners.BottomRight) * row;
            return [=](int column) {
                return double(left * (columns - column) + right * column) / (double(columns) * rows);
            };
        };
        const auto red = along(RedOf);
        const auto green = along(GreenOf);
        const auto blue = along(BlueOf);
        // Red is cut off rather than rounded, on purpose: stored menus keep their exact colours.
        std::ranges::transform(columnOf, reinterpret_cast<QRgb*>(bitmap.scanLine(y)), [&](int column) {
            return qRgb(int(red(column)), Round(green(column)), Round(blue(column)));
        });
    }
    painter.drawImage(rect.topLeft(), bitmap);
}

void ShadedGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp, TShadedVariant variant,
                        Qt::Orientation direction, const TGradientTiles& tiles) {
    TwoPartGradientFill(painter, rect, ShadesOf(ramp, variant), ramp.Steps, direction, tiles);
}
