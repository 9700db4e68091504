#pragma once

#include <QObject>

/// Gives the gradient styles the meta-object that a stored property needs.
struct TGradientStyles {
    Q_GADGET

public:
    /// "Horz" and "Vert" name the run of the bands: with gsHorz the colour changes from top to bottom.
    enum TQivGradientStyle {
        gsHorz,
        gsVert,
        gsCircular,
        gsElliptic,
        gsSquare,
        gsRect,
        gsConic,
        gsAngle,
        gsQuad,
        gsBumpVert,
        gsGlassMatVert,
        gsGlassGlossyVert,
        gsPlasticMatVert,
        gsPlasticGlossyVert,
        gsBumpHorz,
        gsGlassMatHorz,
        gsGlassGlossyHorz,
        gsPlasticMatHorz,
        gsPlasticGlossyHorz,
        gsBoxRounded
    };
    Q_ENUM(TQivGradientStyle)
};

using TQivGradientStyle = TGradientStyles::TQivGradientStyle;
using enum TGradientStyles::TQivGradientStyle;
