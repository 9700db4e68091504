#pragma once

#include "toolkit/components/Control.h"
#include "toolkit/graphics/PictureAnimation.h"

#include <functional>

/// Shows one picture, and plays it when it is animated.
class TQivImageMain : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TPicture Picture READ Picture WRITE SetPicture STORED false)

public:
    explicit TQivImageMain(QWidget* parent = nullptr);

    STORED_PROPERTY(bool, Stretch, false, update())
    STORED_PROPERTY(bool, Center, false, update())
    STORED_PROPERTY(bool, Transparent, false, TransparentChanged())
    /// Only carried along: a picture is always decoded in one go.
    STORED_PROPERTY(bool, IncrementalDisplay, false)
    /// The control takes the picture's size, as far as its alignment leaves it the choice.
    STORED_PROPERTY(bool, AutoSize, false, AdjustSize())

    const TPicture& Picture() const;
    void SetPicture(const TPicture& picture);

    /// Lets `draw` change the picture; an empty one first becomes a white bitmap of the control's size.
    /// Throws EInvalidOperation for a picture that is no bitmap.
    void DrawOnCanvas(const std::function<void(QPainter&)>& draw);

    /// Where the picture lies in the control.
    QRect DestRect() const;

    void SetBounds(int left, int top, int width, int height) override;

protected:
    virtual void TransparentChanged() { DropShownImage(); }

    /// Like SetPicture, but a hidden control calls `render` only when its picture is first needed.
    void SetPictureWhenNeeded(std::function<TPicture()> render);
    bool IsPicturePending() const { return bool(FPendingPicture); }

    /// What to paint for the picture, or for one frame of it.
    virtual QImage ShownImageOf(const QImage& frame) const;

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void AdjustSize();
    void RestartAnimation();
    void DropShownImage();
    const QImage& ShownImage();
    const QImage& StretchedImage();

    mutable TPicture FPicture;
    mutable std::function<TPicture()> FPendingPicture;
    TPictureAnimation FAnimation;
    QImage FShownImage;
    QImage FStretchedImage;
};
