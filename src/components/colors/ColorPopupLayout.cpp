#include "components/colors/ColorPopupLayout.h"

#include <QFontMetrics>

TColorPopupLayout::TColorPopupLayout(const TColorPopupContent& content, const QFontMetrics& metrics)
    : FCellCount(GridCellCount + (content.ShowSystemColors ? SystemCellCount : 0)) {
    constexpr int Inset = Margin + Spacing;
    const auto textWidth = [&](const QString& text) { return metrics.size(Qt::TextShowMnemonic, text).width(); };
    // The custom entry also has to hold its colour square.
    const int entryWidth = std::max({Columns * CellSize, textWidth(content.DefaultText) + 2 * Margin,
                                     textWidth(content.CustomText) + 2 * Margin + CellSize});
    const int entryHeight = metrics.height() + 4 * Margin + 2;

    int height = GridCellCount / Columns * CellSize + 4 * Margin;
    if (!content.DefaultText.isEmpty()) {
        FIndices += DefaultCell;
        FDefaultRect = {Inset, 2 * Margin, entryWidth, entryHeight};
        FGridTop += entryHeight;
        height += entryHeight + 2 * Margin;
    }
    for (int index = 0; index < FCellCount; ++index)
        FIndices += index;
    if (content.ShowSystemColors)
        height += (SystemCellCount + Columns - 1) / Columns * CellSize + 2 * Margin;
    if (!content.CustomText.isEmpty()) {
        FIndices += CustomCell;
        FCustomRect = {Inset, height, entryWidth, entryHeight};
        height += entryHeight + 2 * Margin;
    }
    FSize = {entryWidth + 2 * Inset, height};
}

QRect TColorPopupLayout::RectOf(int index) const {
    if (index < 0)
        return index == DefaultCell ? FDefaultRect : index == CustomCell ? FCustomRect : QRect();
    const int gap = index >= GridCellCount ? 3 * Margin : 0;
    return {index % Columns * CellSize + Margin + Spacing, index / Columns * CellSize + FGridTop + gap, CellSize,
            CellSize};
}

int TColorPopupLayout::IndexAt(QPoint point) const {
    const auto found = std::ranges::find_if(FIndices, [&](int index) { return RectOf(index).contains(point); });
    return found == FIndices.end() ? NoCell : *found;
}

int TColorPopupLayout::Neighbor(int index, int step) const {
    const int lastCell = FCellCount - 1;
    if (!FIndices.contains(index))
        return step > 0 ? 0 : lastCell;
    if (index >= 0) {
        if (index + step >= 0 && index + step <= lastCell)
            return index + step;
        index = step > 0 ? lastCell : 0;
    }
    return FIndices[(FIndices.indexOf(index) + (step > 0 ? 1 : FIndices.size() - 1)) % FIndices.size()];
}
