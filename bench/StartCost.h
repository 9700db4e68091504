#pragma once

#include "support/TestDesktop.h"

#include <limits>

/// What it takes until a program has its first window on the screen.
struct TStartCost {
    double Milliseconds = std::numeric_limits<double>::max();
    double Megabytes = 0;
};

/// With a `title` the start lasts until the window has that.
TStartCost MeasureStart(TTestDesktop& desktop, const QString& program, const QStringList& arguments,
                        const QString& title = {});
TStartCost MeasureEmptyWindow(TTestDesktop& desktop);
