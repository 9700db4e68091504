#include "Figure.h"
#include "menu/controls/QivImage.h"

namespace {

constexpr QSize Box(600, 400);
constexpr int Paints = 50;

/// Painting an image control again, against painting it after each change of its width.
TComparison CompareRepaint(TQivImageStyle style) {
    QImage photo(2 * Box, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    TQivImage image;
    image.SetStyle(style);
    image.SetPictureSize(psStretch);
    image.SetPictureOriginal(TPicture(photo));
    QImage target(Box, QImage::Format_RGB32);
    const auto paint = [&](bool resize) {
        for (int i = 0; i < Paints; ++i) {
            image.SetBounds(0, 0, Box.width() - (resize ? i % 2 : 0), Box.height());
            image.render(&target);
        }
    };
    return CompareTimes([&] { paint(false); }, [&] { paint(true); });
}

const TFigure Gradient("Gradient: repaint / paint at a new size", 0.6, [] { return CompareRepaint(isGradient); });
const TFigure Fitted("Fitted picture: repaint / paint at a new size", 0.6, [] { return CompareRepaint(isPicture); });

} // namespace
