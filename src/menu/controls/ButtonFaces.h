#pragma once

#include "toolkit/graphics/Picture.h"

#include <array>
#include <optional>

class TQivButton;

enum TButtonLook { lookUp, lookDown, lookFocus, lookMouseMove, lookDisabled };

/// The colour that a button's face has, or is derived from, in a look.
TColor FaceColorOf(const TQivButton& button, TButtonLook look);

/// The light end of a gradient face.
TColor GradientTintOf(TColor color);

/// The five prepared faces of a picture or gradient button. Each is rendered when it is first needed.
class TButtonFaces {
public:
    explicit TButtonFaces(const TQivButton& button) : FButton(button) {}

    /// Null for a look that has no picture.
    const QImage& Of(TButtonLook look);
    void Drop() { FFaces = {}; }

private:
    QSize SizeOf(TButtonLook look) const;
    QImage PictureOf(TButtonLook look) const;
    QImage PictureFace(TButtonLook look) const;
    QImage GradientFace(TButtonLook look) const;

    const TQivButton& FButton;
    std::array<std::optional<QImage>, lookDisabled + 1> FFaces;
};
