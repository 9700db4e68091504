#pragma once

#include "components/colors/PickerColors.h"

#include <QRect>

class QFontMetrics;

/// What a colour button's drop-down offers. An entry without a text is left out.
struct TColorPopupContent {
    QString DefaultText;
    QString CustomText;
    TColor DefaultColor = clBlack;
    TCpbColorPal ColorPal = cpOffice;
    bool ShowSystemColors = false;
    bool ShowCombs = true;
};

/// Where the cells and the two text entries of the drop-down lie, and how the arrow keys lead through them.
class TColorPopupLayout {
public:
    static constexpr int Margin = 2;
    static constexpr int Spacing = 8;
    static constexpr int CellSize = 18;
    static constexpr int Columns = 8;

    TColorPopupLayout() = default;
    TColorPopupLayout(const TColorPopupContent& content, const QFontMetrics& metrics);

    /// Without the honeycomb.
    QSize Size() const { return FSize; }
    int CellCount() const { return FCellCount; }
    /// The cells and entries that exist, from top to bottom.
    const QList<int>& Indices() const { return FIndices; }

    QRect RectOf(int index) const;
    int IndexAt(QPoint point) const;
    /// `step` is 1 or a row's worth, in either direction. The way leads round from one end to the other.
    int Neighbor(int index, int step) const;

private:
    QSize FSize;
    int FCellCount = 0;
    int FGridTop = 2 * Margin;
    QList<int> FIndices;
    QRect FDefaultRect;
    QRect FCustomRect;
};
