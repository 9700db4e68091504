#pragma once

#include <QtGlobal>

#include <cmath>
#include <cstdlib>

/// Rounds half to even.
inline int Round(double value) {
    return static_cast<int>(std::llrint(value));
}

/// number * numerator / denominator without overflow, rounded half away from zero; -1 for a denominator of 0.
inline int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    const qint64 product = qint64(number) * numerator;
    const qint64 half = std::abs(qint64(denominator)) / 2;
    return static_cast<int>((product + (product < 0 ? -half : half)) / denominator);
}
