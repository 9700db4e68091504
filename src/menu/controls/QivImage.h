#pragma once

#include "foundation/graphics/GradientStyle.h"
#include "menu/controls/QivImageMain.h"

/// A surface that shows a fitted picture, a colour or a gradient. It renders into Picture whenever a property or its
/// size changes, so that painting is a plain copy.
class TQivImage : public TQivImageMain {
    Q_OBJECT
    Q_PROPERTY(int GradientAngle READ GradientAngle WRITE SetGradientAngle)

public:
    enum TQivImageStyle { isNone, isPicture, isColor, isGradient };
    Q_ENUM(TQivImageStyle)

    enum TQivPictureSize {
        psOriginal,
        psOriginalHeight,
        psOriginalWidth,
        psStretch,
        psRatioMinimize,
        psRatioMaximize,
        psRatioBoth,
        psTile,
        psBorderTile
    };
    Q_ENUM(TQivPictureSize)

    explicit TQivImage(QWidget* parent = nullptr);

    STORED_PROPERTY(TQivImageStyle, Style, isNone, PaintAuto())

    STORED_PROPERTY(TPicture, PictureOriginal, {}, SourceChanged())
    /// An animated picture keeps its own size.
    STORED_PROPERTY(TQivPictureSize, PictureSize, psOriginal, RenderIf(isPicture))
    /// The margins that psBorderTile keeps fixed.
    STORED_PROPERTY(int, BorderLeft, 0, RenderIf(isPicture))
    STORED_PROPERTY(int, BorderTop, 0, RenderIf(isPicture))
    STORED_PROPERTY(int, BorderRight, 0, RenderIf(isPicture))
    STORED_PROPERTY(int, BorderBottom, 0, RenderIf(isPicture))
    STORED_PROPERTY(bool, FrameIfNoPicture, false, update())

    STORED_PROPERTY(TGradientStyles::TQivGradientStyle, GradientStyle, gsHorz, RenderIf(isGradient))
    STORED_PROPERTY(TColor, GradientColor1, clBlue, RenderIf(isGradient))
    STORED_PROPERTY(TColor, GradientColor2, clBlack, RenderIf(isGradient))
    STORED_PROPERTY(quint8, GradientSteps, 255, RenderIf(isGradient))
    STORED_PROPERTY(int, GradientTile1Size, 10, RenderIf(isGradient))
    STORED_PROPERTY(int, GradientTile2Size, 10, RenderIf(isGradient))
    STORED_PROPERTY(bool, GradientTileAutoSize, true, RenderIf(isGradient))

    /// With Transparent, this colour is see-through in place of the picture's bottom-left one.
    STORED_PROPERTY(TColor, TransparentColor, clBlack, SourceChanged())
    STORED_PROPERTY(bool, TransparentColorUse, false, SourceChanged())

    STORED_PROPERTY(TColor, DisabledColor, clBlack, SourceChanged())
    /// Only carried along: a disabled picture is always recoloured, and stored menus rely on that.
    STORED_PROPERTY(bool, UseDisabledColor, false)

    /// Clamped to -180..180.
    int GradientAngle() const { return FGradientAngle; }
    void SetGradientAngle(int angle);

    /// These three concern PictureOriginal. Loading throws EInOutError or EInvalidGraphic.
    void LoadFromFile(const QString& fileName) { SetPictureOriginal(TPicture::FromFile(fileName)); }
    bool IsEmpty() const { return FPictureOriginal.IsEmpty(); }
    void Clear() { SetPictureOriginal({}); }

    /// Renders Picture anew.
    void PaintAuto();

signals:
    void OnMouseExit();

protected:
    void Loaded() override { SourceChanged(); }
    void Resized() override;
    void EnabledChanged() override { SourceChanged(); }
    void ColorChanged() override { RenderIf(isColor); }
    void TransparentChanged() override { SourceChanged(); }
    QImage ShownImageOf(const QImage& frame) const override;

    void paintEvent(QPaintEvent* event) override;

private:
    void RenderIf(TQivImageStyle style);
    void SourceChanged();

    TPicture Render();
    QImage RenderPicture();
    QImage RenderGradient() const;
    const QImage& Source();
    QSize FittedSize() const;
    TColor SeeThroughColor() const;
    QImage WithSeeThrough(const QImage& image) const;

    int FGradientAngle = 45;
    /// PictureOriginal with its transparency and disabled look, before sizing; null when stale.
    QImage FSource;
};

using TQivImageStyle = TQivImage::TQivImageStyle;
using TQivPictureSize = TQivImage::TQivPictureSize;
using enum TQivImage::TQivImageStyle;
using enum TQivImage::TQivPictureSize;
