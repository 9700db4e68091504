#include "menu/controls/QivButton.h"

#include "foundation/files/PathText.h"
#include "foundation/graphics/Bitmaps.h"
#include "foundation/graphics/Colors.h"
#include "menu/controls/ButtonPainter.h"
#include "toolkit/io/Files.h"

#include <QApplication>
#include <QBitmap>
#include <QKeyEvent>

namespace {

constexpr QSize InitialSize(75, 25);
constexpr int ActionIconSize = 16;

bool IsEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QRegion WithoutCorners(const QRect& rect) {
    QRegion region(rect);
    for (const QPoint corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        region -= QRect(corner, corner);
    return region;
}

} // namespace

TQivButton::TQivButton(QWidget* parent) : TdxCustomControl(parent) {
    SetTabStop(true);
    SetBounds(0, 0, InitialSize.width(), InitialSize.height());
    connect(&FGlyphAnimation, &TPictureAnimation::OnFrameChanged, this, [this] {
        FPreparedGlyph = FGlyphAnimation.Frame();
        update();
    });
}

bool TQivButton::IsHighlighted() const {
    const TdxDrawState state = DrawState();
    if (FDefault && !IsSibling())
        return true;
    if (state.testFlag(dsSelected))
        return !state.testFlag(dsHotLight);
    return state.testFlag(dsHotLight) || (state.testFlag(dsFocused) && (!FBorderHover || FShowFocusRect));
}

TButtonLook TQivButton::Look() const {
    if (!Enabled())
        return lookDisabled;
    if (IsHighlighted())
        return DrawState().testFlag(dsHotLight) ? lookMouseMove : lookFocus;
    return IsDownShown() ? lookDown : lookUp;
}

// Size and shape

std::optional<QSize> TQivButton::PictureSize() const {
    // While loading, ImageTile may be yet to come.
    if (FStyle != btsImage || FImageTile || IsLoading() || FImageUp.IsEmpty())
        return std::nullopt;
    return FImageUp.Size() + 2 * QSize(BorderWidth(), BorderWidth());
}

void TQivButton::SetBounds(int left, int top, int width, int height) {
    const QSize size = PictureSize().value_or(QSize(width, height));
    TdxCustomControl::SetBounds(left, top, size.width(), size.height());
}

QSize TQivButton::sizeHint() const {
    return PictureSize().value_or(InitialSize);
}

void TQivButton::HookResized() {
    DropFaces();
    CropWindow();
}

void TQivButton::DropFaces() {
    FFaces.Drop();
    update();
}

void TQivButton::Reshape() {
    if (const auto forced = PictureSize(); forced && *forced != size())
        SetBounds(x(), y(), forced->width(), forced->height());
    else
        HookResized();
}

void TQivButton::CropWindow() {
    if (!IsLoading())
        setMask(WindowRegion());
}

/// Empty for a button that is not cropped.
QRegion TQivButton::WindowRegion() {
    if (FStyle != btsColor && FShape == sfmRound && FBorderStyle != bdsNone)
        return WithoutCorners(rect());
    if (FStyle != btsImage || FBorderStyle != bdsNone || FTransparentMode == tmNone)
        return {};
    const QImage face = FFaces.Of(lookUp);
    if (face.isNull())
        return {};
    const QRgb key = FTransparentMode == tmColor
                         ? ColorToPixel24(FTransparentColor)
                         : face.pixel(0, FTransparentMode == tmPixelTopLeft ? 0 : face.height() - 1);
    const QRegion opaque(QBitmap::fromImage(WithTransparentColor(face, PixelToColor(key)).createAlphaMask()));
    // To Qt an empty mask is no mask, so a wholly see-through button gets one that lies outside of it.
    return opaque.isEmpty() ? QRegion(-1, -1, 1, 1) : opaque;
}

// Painting

void TQivButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TQivButton::Paint(QPainter& painter) {
    const TButtonState oldState = std::exchange(FButtonState, StateToPaint());
    if (!FPreparedGlyph || (FButtonState != oldState && FGlyphAnimation.IsRunning()))
        FPreparedGlyph = PrepareGlyph();
    TButtonPainter(*this, FFaces, *FPreparedGlyph, painter).Paint();
}

TQivButton::TButtonState TQivButton::StateToPaint() const {
    switch (Look()) {
    case lookDisabled:
        return FAutoDisable ? bsUp : bsDisabled;
    case lookMouseMove:
        return bsMouseMove;
    case lookFocus:
        return FShowFocusColorRect ? bsFocus : bsUp;
    default:
        return bsUp;
    }
}

void TQivButton::GlyphChanged() {
    FPreparedGlyph.reset();
    FGlyphAnimation.Stop();
    update();
}

QImage TQivButton::PrepareGlyph() {
    const bool hasActionIcon = FAction && !FAction->icon().isNull();
    const TPicture source =
        hasActionIcon ? TPicture(FAction->icon().pixmap(QSize(ActionIconSize, ActionIconSize), 1).toImage()) : FGlyph;
    const bool recolored = FAutoGray && !Enabled();
    if (source.IsAnimated() && !recolored) {
        FGlyphAnimation.Start(source);
        return FGlyphAnimation.Frame();
    }
    if (source.IsEmpty())
        return {};
    // A GIF brings its own transparency, and keeps it in every case but the grey one.
    if (source.Kind() == pkGif && !recolored)
        return source.Image();
    QImage glyph = FGlyphTransparent ? source.TransparentImage() : GraphicToBitmap(source.Image());
    if (recolored)
        ColorizeBitmap(glyph, FColorDisabled, BlendColors(FColorDisabled, clWhite, 50), BottomLeftColor(glyph));
    return glyph;
}

// Mouse, keys and sounds

void TQivButton::HookEnabledChanged() {
    GlyphChanged();
    TdxCustomControl::HookEnabledChanged();
    SetVisible(Enabled() || !FHideDisabled);
}

void TQivButton::HideDisabledChanged() {
    if (!Enabled())
        SetVisible(!FHideDisabled);
}

void TQivButton::HookMouseDown() {
    TdxCustomControl::HookMouseDown();
    PlaySoundFile(FSoundFileClick);
}

void TQivButton::HookMouseEnter() {
    TdxCustomControl::HookMouseEnter();
    PlaySoundFile(FSoundFileEnter);
}

void TQivButton::PlaySoundFile(const QString& fileName) {
    if (!FSoundEnabled || fileName.isEmpty())
        return;
    const QString path = FileExists(fileName) ? fileName : CombinePath(ProgramDir(), fileName);
    if (FileExists(path))
        FSound.Play(path);
}

void TQivButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (event->isAutoRepeat())
            return;
        SetDrawFlag(dsHotLight, true);
        HookMouseDown();
    } else if (IsEnterKey(*event)) {
        Click();
    } else {
        TdxCustomControl::keyPressEvent(event);
    }
}

void TQivButton::keyReleaseEvent(QKeyEvent* event) {
    if (!DrawState().testFlag(dsSelected) || event->isAutoRepeat())
        return TdxCustomControl::keyReleaseEvent(event);
    SetDrawFlag(dsHotLight, IsMouseInside());
    SetDrawFlag(dsSelected, false);
    Click();
}

/// The keys that the focused widget does not want end up at the window.
void TQivButton::WatchWindow() {
    if (!FDefault && !FCancel)
        return;
    window()->installEventFilter(this);
    if (!FFocusWatch)
        FFocusWatch = connect(qApp, &QApplication::focusChanged, this, qOverload<>(&QWidget::update));
    update();
}

bool TQivButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != window() || !CanFocus())
        return TdxCustomControl::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool clicks = IsEnterKey(key) ? FDefault && !IsSibling()
                                        : FCancel && key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
    if (clicks)
        Click();
    return clicks;
}

// The linked action

void TQivButton::SetAction(QAction* action) {
    if (FAction)
        disconnect(FAction, nullptr, this, nullptr);
    FAction = action;
    if (action) {
        connect(action, &QAction::changed, this, &TQivButton::FollowAction);
        connect(action, &QObject::destroyed, this, &TQivButton::GlyphChanged);
    }
    FollowAction();
}

void TQivButton::FollowAction() {
    if (FAction) {
        SetCaption(FAction->text());
        SetEnabled(FAction->isEnabled());
    }
    GlyphChanged();
}

void TQivButton::Click() {
    const QPointer action = FAction;
    TdxCustomControl::Click();
    if (action)
        action->trigger();
}
