#include "Figure.h"
#include "StartCost.h"
#include "support/Locations.h"

namespace {

TComparison CompareStart(const TProgramStart& reference) {
    const QString example = StagePath("Beispiele/Sternwarte/Sternwarte.jix");
    const auto costs = MeasureStarts({{StagePath("Jix_Edit"), {example}, "Sternwarte - "}, reference});
    return {costs[0].Milliseconds, costs[1].Milliseconds};
}

const TFigure Start("Editor: start with the example / an empty window", 3, [] { return CompareStart(EmptyWindow()); });
const TFigure OwnStart("Editor: start with the example / a window with a line of text", 3,
                       [] { return CompareStart(TextWindow()); });

} // namespace
