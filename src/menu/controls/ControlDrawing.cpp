#include "menu/controls/ControlDrawing.h"

#include "toolkit/Rounding.h"

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace {

constexpr int MinSteps = 2;
constexpr int MaxSteps = 255;
/// After this many pixels the dither pattern repeats along the bands.
constexpr int PatternSize = 16;

std::vector<QRgb> BandColors(const TBandedGradient& gradient) {
    TColor first = gradient.Color1;
    TColor last = gradient.Color2;
    if (gradient.Direction == gdRightToLeft || gradient.Direction == gdBottomToTop)
        std::swap(first, last);
    const int steps = std::clamp(gradient.Steps, MinSteps, MaxSteps);
    std::vector<QRgb> colors;
    for (int i = 0; i < steps; ++i) {
        const auto channel = [&](auto of) {
            return of(first) + Round(i * (double(of(last) - of(first)) / (steps - 1)));
        };
        colors.push_back(qRgb(channel(RedOf), channel(GreenOf), channel(BlueOf)));
    }
    return colors;
}

/// One line of pixels across all bands.
std::vector<QRgb> CrossSection(int length, const std::vector<QRgb>& colors, bool dither) {
    const int steps = static_cast<int>(colors.size());
    std::vector<QRgb> pixels(length);
    for (int band = 0; band < steps; ++band) {
        const int start = MulDiv(band, length, steps);
        std::fill(pixels.begin() + start, pixels.begin() + MulDiv(band + 1, length, steps), colors[band]);
        for (int reach = 0; dither && band > 0 && reach <= length / (steps - 1); ++reach) {
            const int position = start + (reach == 0 ? 0 : QRandomGenerator::global()->bounded(reach));
            if (position < length)
                pixels[position] = colors[band - 1];
        }
    }
    return pixels;
}

} // namespace

void DrawLine(QPainter& painter, QPoint from, QPoint to) {
    const QPoint span = to - from;
    const int steps = std::max(std::abs(span.x()), std::abs(span.y()));
    if (steps == 1)
        painter.drawPoint(from);
    else if (steps > 1)
        painter.drawLine(from, to - span / steps);
}

void DrawPolyline(QPainter& painter, TColor color, std::initializer_list<QPoint> points) {
    painter.setPen(ToQColor(color));
    for (const QPoint* point = points.begin(); point + 1 < points.end(); ++point)
        DrawLine(painter, point[0], point[1]);
}

void DrawFrame(QPainter& painter, TColor color, const QRect& rect) {
    DrawPolyline(painter, color,
                 {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()});
}

void FillGradientBitmap(QSize size, const TBandedGradient& gradient, QImage& bitmap) {
    if (size.isEmpty())
        return;
    const bool horizontal = gradient.Direction == gdLeftToRight || gradient.Direction == gdRightToLeft;
    const std::vector<QRgb> colors = BandColors(gradient);
    std::vector<QRgb> pattern[PatternSize];
    for (auto& section : pattern)
        section = CrossSection(horizontal ? size.width() : size.height(), colors, gradient.Dither);

    bitmap = QImage(size, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = horizontal ? pattern[y % PatternSize][x] : pattern[x % PatternSize][y];
    }
}

QRect Frame3D(QPainter& painter, QRect rect, TColor topLeft, TColor bottomRight, int width) {
    for (; width > 0 && !rect.isEmpty(); --width, rect.adjust(1, 1, -1, -1)) {
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, ToQColor(topLeft));
        painter.fillRect(rect.left(), rect.top(), 1, rect.height(), ToQColor(topLeft));
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, ToQColor(bottomRight));
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), ToQColor(bottomRight));
    }
    return rect;
}

void DrawArrowHead(QPainter& painter, const QRect& rect, Qt::ArrowType direction, TColor color) {
    constexpr int Rows = 3;
    const QPoint middle = rect.center();
    const bool tipFirst = direction == Qt::UpArrow || direction == Qt::LeftArrow;
    for (int row = 0; row < Rows; ++row) {
        const int reach = tipFirst ? row : Rows - 1 - row;
        const QRect line(-reach, row - 1, 2 * reach + 1, 1);
        const bool upright = direction == Qt::UpArrow || direction == Qt::DownArrow;
        const QRect turned(line.y(), line.x(), line.height(), line.width());
        painter.fillRect((upright ? line : turned).translated(middle), ToQColor(color));
    }
}
