#include "Figure.h"
#include "StartCost.h"
#include "support/Locations.h"

namespace {

const TFigure Start("Editor: start with the example open, against an empty window", 3, [] {
    TTestDesktop desktop;
    const QString example = StagePath("Beispiele/Sternwarte/Sternwarte.jix");
    return TComparison{MeasureStart(desktop, StagePath("Jix_Edit"), {example}, "Sternwarte - ").Milliseconds,
                       MeasureEmptyWindow(desktop).Milliseconds};
});

} // namespace
