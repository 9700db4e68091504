#include "player/MenuWindow.h"

#include "foundation/graphics/Pictures.h"
#include "foundation/widgets/SystemFont.h"
#include "foundation/widgets/TopMostWindow.h"
#include "menu/controls/FramedControl.h"
#include "menu/controls/QivImage.h"
#include "menu/model/DesignOptions.h"
#include "menu/objects/JixPanel.h"
#include "menu/viewers/QivShapeForm.h"
#include "menu/viewers/WindowPlacement.h"
#include "platform/Desktop.h"
#include "toolkit/components/Ownership.h"
#include "toolkit/text/Text.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

/// How much smaller than the screen the window, and its smallest size, are for a page that does not fit.
constexpr int ScreenMargin = 100;
constexpr int MinSizeScreenMargin = 50;

constexpr Qt::WindowFlags Caption =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags FullCaption = Caption | Qt::WindowMinimizeButtonHint;

/// One of the borders that a design may name.
struct TBorder {
    const char* Name;
    Qt::WindowFlags Flags;
    bool Sizeable = false;
};

/// The first also stands in for an unknown name.
constexpr TBorder Borders[] = {
    {"bsSingle", Qt::Window | FullCaption},
    {"bsSizeable", Qt::Window | FullCaption, true},
    {"bsNone", Qt::Window | Qt::FramelessWindowHint},
    {"bsDialog", Qt::Window | Caption},
    {"bsToolWindow", Qt::Tool | Caption},
    {"bsSizeToolWin", Qt::Tool | Caption, true},
};

const TBorder& BorderNamed(const QString& name) {
    const auto found =
        std::ranges::find_if(Borders, [&](const TBorder& border) { return SameText(name, QString(border.Name)); });
    return found == std::end(Borders) ? Borders[0] : *found;
}

QSize FitToScreen(QSize size, QSize screen, int margin) {
    return {size.width() > screen.width() ? screen.width() - margin : size.width(),
            size.height() > screen.height() ? screen.height() - margin : size.height()};
}

} // namespace

TMenuWindow::TMenuWindow() : FScrollArea(new QScrollArea), FCanvas(new TFramedControl) {
    SetFormSystemFont(*this);
    FCanvas->SetFont(DefaultObjectFont());
    FScrollArea->setObjectName("scMain");
    FScrollArea->setFrameShape(QFrame::NoFrame);
    FScrollArea->setFocusPolicy(Qt::NoFocus);
    FScrollArea->setWidgetResizable(true);
    FScrollArea->setWidget(FCanvas);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins({});
    layout->addWidget(FScrollArea);
}

QWidget& TMenuWindow::Canvas() const {
    return *FCanvas;
}

void TMenuWindow::ApplyDesign(const TDesignOptions& design, const QObject& owner) {
    auto* page = FindComponent<TJixPanel>(&owner, MainPanelName);
    if (!page)
        throw EReadError("Die Oberfläche ist unvollständig.");
    page->SetCaption({});
    FPage = page;
    if (const TControl* windowFill = FindComponent(&owner, WindowFillName))
        FCanvas->SetColor(windowFill->Color());

    auto* fill = FindComponent<TQivImage>(&owner, MainFillName);
    if (design.ptWndShapeForm && fill && fill->Style() == isPicture) {
        MakeShaped(*fill);
    } else if (design.ptWndHideDesktop) {
        setWindowFlag(Qt::FramelessWindowHint);
        FClientSize = screen()->size();
        FMaximizeWnd = true;
        (new TTopMostWindow(*this))->SetAlwaysOnTop(design.ptWndDesktopCoverOnTop);
        FCanvas->setMinimumSize(FPage->size());
    } else {
        MakeNormal(design);
    }

    if (!FIsShape)
        connect(FCanvas, &TControl::OnResize, this, &TMenuWindow::CenterPage);
    if (fill) {
        connect(fill, &TControl::OnMouseDown, this, [this, fill](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                DragBy(*fill);
        });
    }
}

void TMenuWindow::MakeShaped(TQivImage& fill) {
    FIsShape = true;
    FClientSize = fill.size();
    setWindowFlag(Qt::FramelessWindowHint);
    FPage->SetBounds(0, 0, FPage->Width(), FPage->Height());
    FScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QImage mask(fill.size(), QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter(&mask).drawImage(0, 0, fill.Picture().Image());
    auto* shape = new TQivShapeForm(this);
    shape->Form = this;
    shape->SetBitmap(mask);
    shape->SetEnabled(true);
}

void TMenuWindow::MakeNormal(const TDesignOptions& design) {
    const TBorder& border = BorderNamed(design.ptWndBorder);
    const bool canMaximize = design.ptWndFullScreenChange && border.Flags.testFlag(Qt::WindowMinimizeButtonHint);
    setWindowFlags(Qt::WindowFlags(border.Flags)
                       .setFlag(Qt::WindowMaximizeButtonHint, canMaximize)
                       .setFlag(Qt::MSWindowsFixedSizeDialogHint, !border.Sizeable));

    const int formSpace = 2 * std::max(FPage->Left(), 0);
    const QSize needed = FPage->size() + QSize(formSpace, formSpace);
    FCanvas->setMinimumSize(needed.boundedTo({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}));
    FClientSize = FitToScreen(needed, screen()->size(), ScreenMargin);
    if (border.Sizeable)
        FMinSize = FitToScreen(needed, screen()->size(), MinSizeScreenMargin);
    FMaximizeWnd = design.ptWndFullScreen;
    FMayGrow = border.Sizeable || canMaximize;
}

QMenuBar& TMenuWindow::AddMenuBar() {
    FMenuBar = new QMenuBar(this);
    FMenuBar->setNativeMenuBar(false);
    layout()->setMenuBar(FMenuBar);
    return *FMenuBar;
}

void TMenuWindow::LimitSize() {
    const QSize bar(0, FMenuBar ? FMenuBar->heightForWidth(FClientSize.width()) : 0);
    // A window manager maximises no window whose size is fixed.
    setMaximumSize(FMayGrow || FMaximizeWnd ? screen()->size() : FClientSize + bar);
    setMinimumSize(((FMinSize.isValid() ? FMinSize : FClientSize) + bar).boundedTo(maximumSize()));
    resize(FClientSize + bar);
}

void TMenuWindow::ShowInPlace() {
    LimitSize();
    CenterOnScreen(*this);
    if (FMaximizeWnd)
        setWindowState(IsBorderless() ? Qt::WindowFullScreen : Qt::WindowMaximized);
    show();
    if (!FIsShape)
        CenterPage();
    ActivateWindow(*this);
}

void TMenuWindow::CenterPage() {
    const QSize spare = (FCanvas->size() - FPage->size()).expandedTo({0, 0});
    FPage->SetBounds(spare.width() / 2, spare.height() / 2, FPage->Width(), FPage->Height());
}

void TMenuWindow::DragBy(QWidget& object) const {
    if (IsBorderless() && !isFullScreen())
        DragWindow(object);
}

void TMenuWindow::HideHints() {
    qApp->installEventFilter(this);
}

bool TMenuWindow::eventFilter(QObject* watched, QEvent* event) {
    return event->type() == QEvent::ToolTip && watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched));
}
