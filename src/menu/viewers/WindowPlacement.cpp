#include "menu/viewers/WindowPlacement.h"

#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/Placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int ScreenMargin = 10;

int Extent(int wanted, int fallback, int screen) {
    return wanted <= 0 ? fallback : std::min(wanted, screen - ScreenMargin);
}

} // namespace

void CenterOnScreen(QWidget& window) {
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.size().grownBy(ExpectedFrame(window));
    MoveFrame(window,
              {screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2});
}

void PlaceViewer(QWidget& window, const TViewerPlacement& placement) {
    if (placement.IniName.isEmpty()) {
        const QSize screen = window.screen()->size();
        window.resize(Extent(placement.Size.width(), placement.DefaultSize.width(), screen.width()),
                      Extent(placement.Size.height(), placement.DefaultSize.height(), screen.height()));
        CenterOnScreen(window);
        return;
    }
    auto* saver = new TWndStateSaver(&window);
    saver->SavePosition = placement.StorePosition;
    saver->DefWidth = placement.Size.width();
    saver->DefHeight = placement.Size.height();
    saver->LoadWndState(placement.IniName, placement.IniFormat);
}
