#pragma once

#include <QStringList>

#include <limits>
#include <vector>

/// A program whose start lasts until its first window is active and, with a `Title`, has that in its title.
struct TProgramStart {
    QString Program;
    QStringList Arguments;
    QString Title;
};

/// What it takes until a program has its first window on the screen.
struct TStartCost {
    double Milliseconds = std::numeric_limits<double>::max();
    double Megabytes = 0;
};

/// Starts the programs in turn, again and again, and gives the quickest start of each.
std::vector<TStartCost> MeasureStarts(const std::vector<TProgramStart>& programs);

/// The references.
TProgramStart EmptyWindow();
TProgramStart TextWindow();
