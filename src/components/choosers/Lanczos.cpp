#include "components/choosers/Lanczos.h"

#include "foundation/graphics/Bitmaps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace {

constexpr double Radius = 3;

double Sinc(double x) {
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

/// The run of source pixels that makes up one target pixel. Its weights add up to 1.
struct TContribution {
    int First = 0;
    std::vector<float> Weights;
};

std::vector<TContribution> Contributions(int sourceLength, int targetLength) {
    const double scale = double(sourceLength) / targetLength;
    // When shrinking, the filter widens so that every source pixel has its say.
    const double stretch = std::max(scale, 1.0);
    std::vector<TContribution> all(targetLength);
    for (int target = 0; target < targetLength; ++target) {
        const double centre = (target + 0.5) * scale - 0.5;
        const int last = std::min(sourceLength - 1, int(std::floor(centre + Radius * stretch)));
        TContribution& run = all[target];
        run.First = std::max(0, int(std::ceil(centre - Radius * stretch)));
        for (int source = run.First; source <= last; ++source) {
            const double distance = (source - centre) / stretch;
            run.Weights.push_back(float(Sinc(distance) * Sinc(distance / Radius)));
        }
        const float sum = std::accumulate(run.Weights.begin(), run.Weights.end(), 0.0F);
        for (float& weight : run.Weights)
            weight /= sum;
    }
    return all;
}

QRgb Blend(const QRgb* line, const TContribution& run) {
    const QRgb* pixel = line + run.First;
    float red = 0.5F;
    float green = 0.5F;
    float blue = 0.5F;
    for (const float weight : run.Weights) {
        red += weight * float(qRed(*pixel));
        green += weight * float(qGreen(*pixel));
        blue += weight * float(qBlue(*pixel));
        ++pixel;
    }
    const auto channel = [](float value) { return std::clamp(int(value), 0, 255); };
    return qRgb(channel(red), channel(green), channel(blue));
}

/// Resamples each line and stores it as a column, so that a second call does the other direction.
QImage ResampleAndTranspose(const QImage& source, int length) {
    QImage result(source.height(), length, QImage::Format_RGB32);
    if (result.isNull())
        return {};
    const std::vector<TContribution> runs = Contributions(source.width(), length);
    auto* target = reinterpret_cast<QRgb*>(result.bits());
    const qsizetype stride = result.width();
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < length; ++x)
            target[x * stride + y] = Blend(line, runs[x]);
    }
    return result;
}

} // namespace

QImage ResampleLanczos3(const QImage& bitmap, QSize size) {
    if (bitmap.isNull() || size.isEmpty())
        return {};
    const QImage source = bitmap.format() == QImage::Format_RGB32 ? bitmap : GraphicToBitmap(bitmap);
    if (source.size() == size)
        return source;
    return ResampleAndTranspose(ResampleAndTranspose(source, size.width()), size.height());
}
