#pragma once

#include "toolkit/graphics/Color.h"

#include <QObject>

/// The colours of a menu's tree, besides those of its background and texts.
struct TTreeColors {
    Q_GADGET
    Q_PROPERTY(TColor TreeLineColor MEMBER TreeLineColor)
    Q_PROPERTY(TColor FocusedSelectionColor MEMBER FocusedSelectionColor)
    Q_PROPERTY(TColor FocusedSelectionBorderColor MEMBER FocusedSelectionBorderColor)
    Q_PROPERTY(TColor UnfocusedSelectionColor MEMBER UnfocusedSelectionColor)
    Q_PROPERTY(TColor UnfocusedSelectionBorderColor MEMBER UnfocusedSelectionBorderColor)

public:
    bool operator==(const TTreeColors&) const = default;

    TColor TreeLineColor = clBtnShadow;
    TColor FocusedSelectionColor = clHighlight;
    TColor FocusedSelectionBorderColor = clHighlight;
    TColor UnfocusedSelectionColor = clBtnFace;
    TColor UnfocusedSelectionBorderColor = clBtnFace;
};

/// What a menu's tree draws.
struct TTreeOptions {
    Q_GADGET
    // Qualified, since moc writes broken code for a MEMBER whose type it knows as a flag.
    Q_PROPERTY(TTreeOptions::TPaintOptions PaintOptions MEMBER PaintOptions)

public:
    enum TPaintOption { toShowBackground = 1, toShowTreeLines = 2 };
    Q_DECLARE_FLAGS(TPaintOptions, TPaintOption)
    Q_FLAG(TPaintOptions)

    bool operator==(const TTreeOptions&) const = default;

    TPaintOptions PaintOptions = toShowTreeLines;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TTreeOptions::TPaintOptions)

using enum TTreeOptions::TPaintOption;
