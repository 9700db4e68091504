#pragma once

#include "menu/controls/ButtonFaces.h"
#include "menu/controls/DxCustomControl.h"
#include "platform/Sound.h"
#include "toolkit/graphics/PictureAnimation.h"

#include <QAction>

/// The self-drawn push button: a face of colour, pictures or gradient in five looks, a glyph, two captions and two
/// sounds. TButtonFaces prepares its faces and TButtonPainter draws it.
class TQivButton : public TdxCustomControl {
    Q_OBJECT

public:
    enum TQivBtnStyle { btsColor, btsImage, btsGradient };
    Q_ENUM(TQivBtnStyle)
    enum TQivBorderStyle { bdsNone, bdsSingle, bds3D };
    Q_ENUM(TQivBorderStyle)
    enum TShapeForm { sfmRect, sfmRound };
    Q_ENUM(TShapeForm)
    enum TdxQuality { bqLow, bqMiddle, bqHigh };
    Q_ENUM(TdxQuality)
    enum TdxLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    Q_ENUM(TdxLayout)
    enum TVAlignment { taTop, taMiddle, taBottom };
    Q_ENUM(TVAlignment)
    /// Where the see-through colour of the up picture comes from.
    enum TTransparentModeEx { tmPixelTopLeft, tmPixelBottomLeft, tmColor, tmNone };
    Q_ENUM(TTransparentModeEx)
    enum TButtonState { bsUnknown, bsUp, bsDown, bsFocus, bsDisabled, bsMouseMove };

    explicit TQivButton(QWidget* parent = nullptr);

    /// Enter clicks the button while no other one has the focus; Escape clicks it.
    STORED_PROPERTY(bool, Default, false, WatchWindow())
    STORED_PROPERTY(bool, Cancel, false, WatchWindow())
    STORED_PROPERTY(bool, HideDisabled, false, HideDisabledChanged())

    STORED_PROPERTY(TQivBtnStyle, Style, btsGradient, Reshape())
    STORED_PROPERTY(TShapeForm, Shape, sfmRound, Reshape())
    STORED_PROPERTY(TQivBorderStyle, BorderStyle, bdsSingle, Reshape())
    STORED_PROPERTY(TColor, BorderColor, clBlack, update())
    STORED_PROPERTY(TColor, BorderColorLight, clBtnHighlight, update())
    STORED_PROPERTY(TColor, BorderColorDarkShadow, cl3DDkShadow, update())
    /// The border shows only while the button is highlighted or pressed.
    STORED_PROPERTY(bool, BorderHover, false, Reshape())
    STORED_PROPERTY(bool, ShowFocusRect, true, update())
    STORED_PROPERTY(bool, ShowFocusColorRect, true, DropFaces())

    STORED_PROPERTY(TColor, ColorUp, TColor(0xE7EBEF), DropFaces())
    STORED_PROPERTY(TColor, ColorDown, TColor(0xC6CFD6), DropFaces())
    STORED_PROPERTY(TColor, ColorFocus, TColor(0xEF846D), DropFaces())
    STORED_PROPERTY(TColor, ColorDisabled, clBtnFace, DropFaces(), GlyphChanged())
    STORED_PROPERTY(TColor, ColorMouseMove, TColor(0x0096E7), DropFaces())
    STORED_PROPERTY(TdxQuality, GradientQuality, bqHigh, DropFaces())

    /// These derive a look from the up look.
    STORED_PROPERTY(bool, AutoFocus, false, DropFaces())
    STORED_PROPERTY(bool, AutoMouseMove, false, DropFaces())
    STORED_PROPERTY(bool, AutoDisable, false, DropFaces())

    STORED_PROPERTY(TPicture, ImageUp, {}, Reshape())
    STORED_PROPERTY(TPicture, ImageDown, {}, DropFaces())
    STORED_PROPERTY(TPicture, ImageFocus, {}, DropFaces())
    STORED_PROPERTY(TPicture, ImageDisabled, {}, DropFaces())
    STORED_PROPERTY(TPicture, ImageMouseMove, {}, DropFaces())
    /// Fits the pictures to the button in nine slices; without it, the button has the size of ImageUp.
    STORED_PROPERTY(bool, ImageTile, false, Reshape())
    STORED_PROPERTY(int, ImgBorderLeft, 0, Reshape())
    STORED_PROPERTY(int, ImgBorderTop, 0, Reshape())
    STORED_PROPERTY(int, ImgBorderRight, 0, Reshape())
    STORED_PROPERTY(int, ImgBorderBottom, 0, Reshape())
    STORED_PROPERTY(TTransparentModeEx, TransparentMode, tmPixelBottomLeft, CropWindow())
    STORED_PROPERTY(TColor, TransparentColor, clFuchsia, CropWindow())

    STORED_PROPERTY(bool, ContentBorderUse, false, update())
    STORED_PROPERTY(int, ContentBorderLeft, 0, update())
    STORED_PROPERTY(int, ContentBorderTop, 0, update())
    STORED_PROPERTY(int, ContentBorderRight, 0, update())
    STORED_PROPERTY(int, ContentBorderBottom, 0, update())
    STORED_PROPERTY(TAlignment, AlignmentH, taCenter, update())
    STORED_PROPERTY(TVAlignment, AlignmentV, taMiddle, update())

    STORED_PROPERTY(TPicture, Glyph, {}, GlyphChanged())
    STORED_PROPERTY(TdxLayout, GlyphLayout, blGlyphLeft, update())
    STORED_PROPERTY(quint8, GlyphSpacing, 3, update())
    STORED_PROPERTY(bool, GlyphTransparent, true, GlyphChanged())
    /// Recolours the glyph while the button is disabled.
    STORED_PROPERTY(bool, AutoGray, true, GlyphChanged())

    STORED_PROPERTY(QString, Caption2, {}, update())
    STORED_PROPERTY(bool, ShowAccelChar, true, update())
    STORED_PROPERTY(TFont, FontDown, {}, update())
    STORED_PROPERTY(TFont, FontFocus, {}, update())
    STORED_PROPERTY(TFont, FontDisabled, {}, update())
    STORED_PROPERTY(TFont, FontMouseMove, {}, update())
    STORED_PROPERTY(TFont, Font2, {}, update())
    STORED_PROPERTY(TFont, Font2Down, {}, update())
    STORED_PROPERTY(TFont, Font2Focus, {}, update())
    STORED_PROPERTY(TFont, Font2Disabled, {}, update())
    STORED_PROPERTY(TFont, Font2MouseMove, {}, update())
    STORED_PROPERTY(bool, FontDownUse, false, update())
    STORED_PROPERTY(bool, FontFocusUse, false, update())
    STORED_PROPERTY(bool, FontDisabledUse, false, update())
    STORED_PROPERTY(bool, FontMouseMoveUse, false, update())
    STORED_PROPERTY(bool, Font2DownUse, false, update())
    STORED_PROPERTY(bool, Font2FocusUse, false, update())
    STORED_PROPERTY(bool, Font2DisabledUse, false, update())
    STORED_PROPERTY(bool, Font2MouseMoveUse, false, update())
    /// These engrave the first and the second caption while the button is disabled.
    STORED_PROPERTY(bool, AutoDisableFont1, true, update())
    STORED_PROPERTY(bool, AutoDisableFont2, true, update())

    STORED_PROPERTY(bool, SoundEnabled, false)
    STORED_PROPERTY(QString, SoundFileEnter, {})
    STORED_PROPERTY(QString, SoundFileClick, {})

    /// The button follows the action's text, enabled state and icon, and a click triggers it.
    QAction* Action() const { return FAction; }
    void SetAction(QAction* action);

    bool IsHighlighted() const;
    bool IsDownShown() const { return DrawState().testFlags(dsHotLight | dsSelected); }
    TButtonLook Look() const;
    /// The look that was painted last. The pressed look and a derived disabled one count as bsUp.
    TButtonState ButtonState() const { return FButtonState; }

    /// 0, 1 or 2 pixels, whether or not the border shows just now.
    int BorderWidth() const { return FBorderStyle == bds3D ? 2 : FBorderStyle == bdsSingle ? 1 : 0; }
    QMargins ImgBorders() const { return {FImgBorderLeft, FImgBorderTop, FImgBorderRight, FImgBorderBottom}; }

    /// Prepares the glyph anew, and restarts an animated one.
    void GlyphChanged();

    void SetBounds(int left, int top, int width, int height) override;
    void Click() override;
    QSize sizeHint() const override;

protected:
    /// A subclass draws on top by overriding this.
    virtual void Paint(QPainter& painter);

    void HookEnabledChanged() override;
    void HookMouseDown() override;
    void HookMouseEnter() override;
    void HookResized() override;
    void Loaded() override { Reshape(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent*) override { WatchWindow(); }
    void hideEvent(QHideEvent*) override { GlyphChanged(); }
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::optional<QSize> PictureSize() const;
    void DropFaces();
    void Reshape();
    void CropWindow();
    QRegion WindowRegion();
    void HideDisabledChanged();
    void WatchWindow();
    void FollowAction();
    TButtonState StateToPaint() const;
    QImage PrepareGlyph();
    void PlaySoundFile(const QString& fileName);

    TButtonFaces FFaces{*this};
    TButtonState FButtonState = bsUnknown;
    std::optional<QImage> FPreparedGlyph;
    TPictureAnimation FGlyphAnimation;
    TSoundEffect FSound;
    QPointer<QAction> FAction;
    QMetaObject::Connection FFocusWatch;
};

using TQivBtnStyle = TQivButton::TQivBtnStyle;
using TQivBorderStyle = TQivButton::TQivBorderStyle;
using TShapeForm = TQivButton::TShapeForm;
using TdxLayout = TQivButton::TdxLayout;
using TVAlignment = TQivButton::TVAlignment;
using TTransparentModeEx = TQivButton::TTransparentModeEx;
using enum TQivButton::TQivBtnStyle;
using enum TQivButton::TQivBorderStyle;
using enum TQivButton::TShapeForm;
using enum TQivButton::TdxQuality;
using enum TQivButton::TdxLayout;
using enum TQivButton::TVAlignment;
using enum TQivButton::TTransparentModeEx;
using enum TQivButton::TButtonState;
