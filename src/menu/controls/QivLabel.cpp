#include "menu/controls/QivLabel.h"

#include "menu/controls/CaptionLayout.h"
#include "platform/Shell.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace {

/// The width at which a wrapping label would like a layout to break its lines.
constexpr int PreferredWrapWidth = 400;

} // namespace

TQivLabel::TQivLabel(QWidget* parent) : TQivLabel(QString(), parent) {}

TQivLabel::TQivLabel(const QString& caption, QWidget* parent) : TGraphicControl(parent), FCaption(caption) {
    SetCursor(crHandPoint);
    RefreshFont();
    ApplyParentFont();
}

TFont TQivLabel::LinkFont(TColor color) {
    TFont font;
    font.Color = color;
    font.Style = fsUnderline;
    return font;
}

void TQivLabel::Loaded() {
    RefreshFont();
    AdjustBounds();
}

void TQivLabel::ParentFontChanged() {
    TGraphicControl::ParentFontChanged();
    ApplyParentFont();
}

void TQivLabel::ApplyParentFont() {
    if (!FParentFontFix || !parentWidget())
        return;
    const TFont parentFont = FontOfParent();
    for (TFont* font : {&FFontNormal, &FFontHover}) {
        font->Name = parentFont.Name;
        font->Height = parentFont.Height;
    }
    RefreshFont();
}

TCaptionLayout TQivLabel::LaidOut(int width) const {
    return {FCaption, Font(), {.ShowAccelChar = FShowAccelChar, .WordWrap = FWordWrap}, width};
}

void TQivLabel::AdjustBounds() {
    update();
    // In a layout, a link must not stretch into room where a click would surprise.
    setSizePolicy(FAutoSize && !FWordWrap ? QSizePolicy::Maximum : QSizePolicy::Preferred, QSizePolicy::Preferred);
    updateGeometry();
    if (!FAutoSize || IsLoading() || (parentWidget() && parentWidget()->layout()))
        return;
    const QSize size = LaidOut(width()).Size();
    const int left = FAlignment == taRightJustify ? x() + width() - size.width() : x();
    SetBounds(left, y(), size.width(), size.height());
}

QSize TQivLabel::sizeHint() const {
    return LaidOut(PreferredWrapWidth).Size();
}

QSize TQivLabel::minimumSizeHint() const {
    return {LaidOut(0).Size().width(), LaidOut(QWIDGETSIZE_MAX).Size().height()};
}

int TQivLabel::heightForWidth(int width) const {
    return LaidOut(width).Size().height();
}

void TQivLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!FTransparent)
        painter.fillRect(rect(), ToQColor(Color()));
    LaidOut(width()).DrawCaption(painter, rect(), ToQtAlignment(FAlignment), Enabled());
}

void TQivLabel::DoMouseEnter() {
    if (FHover)
        SetFont(FFontHover);
}

void TQivLabel::DoMouseLeave() {
    if (FHover)
        RefreshFont();
}

void TQivLabel::enterEvent(QEnterEvent* event) {
    if (isEnabled())
        DoMouseEnter();
    TGraphicControl::enterEvent(event);
}

void TQivLabel::leaveEvent(QEvent* event) {
    DoMouseLeave();
    TGraphicControl::leaveEvent(event);
}

void TQivLabel::Click() {
    const QPointer alive(this);
    TGraphicControl::Click();
    if (alive && FCommandEnabled)
        ExecuteCmd();
}

void TQivLabel::ExecuteCmd() const {
    ShellStart({.Verb = "open", .FileName = FCommand.isEmpty() ? FCaption : FCommand, .ShowCmd = swShowMaximized});
}

void TQivLabel::RebuildCopyMenu() {
    delete std::exchange(FOwnMenu, nullptr);
    if (FCopyMenu && CanHaveCopyMenu()) {
        FOwnMenu = new QMenu(this);
        FOwnMenu->addAction(QString(), this, [this] { QGuiApplication::clipboard()->setText(FCaption); });
    }
    SetPopupMenu(FOwnMenu);
    ShowCopyMenuCaption();
}

void TQivLabel::ShowCopyMenuCaption() {
    if (QAction* first = PopupMenu() ? PopupMenu()->actions().value(0) : nullptr)
        first->setText(FCopyMenuCaption.isEmpty() ? "Kopieren" : FCopyMenuCaption);
}

void TQivLabel::contextMenuEvent(QContextMenuEvent* event) {
    // A label that was read from a stream learns only afterwards that it is being designed.
    if (PopupMenu() == FOwnMenu && !CanHaveCopyMenu())
        event->ignore();
    else
        TGraphicControl::contextMenuEvent(event);
}
