#include "Figure.h"
#include "designer/inspector/Inspector.h"
#include "designer/surface/DesignSurface.h"
#include "menu/objects/JixPanel.h"
#include "project/EditorContext.h"

#include <QTest>

namespace {

constexpr QSize Cell(40, 32);
constexpr int Columns = 25;
constexpr int Rows = 20;
constexpr int Steps = 200;

/// A page whose first five objects are the same however many follow, so that the mouse does the same work on each.
class TFilledPage {
public:
    explicit TFilledPage(int objects) {
        FContext.Project.Design.Reset();
        Page().SetBounds(0, 0, Columns * Cell.width(), Rows * Cell.height());
        FContext.Project.Design.UpdateWindowSize();
        const QStringList actions = {"acNewBtn", "acNewImg", "acNewLabel", "acNewPnl", "acNewBtnStd"};
        for (int i = 0; i < objects; ++i) {
            FSurface.Handles().Detach();
            FContext.Actions[actions[i % actions.size()]]->trigger();
            const QPoint corner(i % Columns * Cell.width(), i / Columns * Cell.height());
            FSurface.Handles().SetBoundsChildren({corner, Cell - QSize(8, 8)});
        }
        FSurface.resize(Page().size() + Cell);
        FInspector.show();
        FSurface.show();
        std::ignore = QTest::qWaitForWindowExposed(&FSurface);
    }

    /// Each step includes its painting.
    void Drag() {
        QTest::mousePress(FSurface.windowHandle(), Qt::LeftButton, {}, PointIn(0));
        for (int step = 0; step < Steps; ++step) {
            QTest::mouseMove(FSurface.windowHandle(), PointIn(1 + step % 4));
            QCoreApplication::processEvents();
        }
        QTest::mouseMove(FSurface.windowHandle(), PointIn(0));
        QTest::mouseRelease(FSurface.windowHandle(), Qt::LeftButton, {}, PointIn(0));
    }

    void Select() {
        for (int step = 0; step < Steps; ++step) {
            QTest::mouseClick(FSurface.windowHandle(), Qt::LeftButton, {}, PointIn(step % 5));
            QCoreApplication::processEvents();
        }
    }

private:
    TJixPanel& Page() const { return *FContext.Project.Design.pEdMain(); }
    QPoint PointIn(int column) const { return Page().mapTo(&FSurface, QPoint(column * Cell.width() + 8, 8)); }

    TEditorContext FContext;
    TDesignSurface FSurface{FContext};
    TInspector FInspector{FContext, FSurface};
};

TComparison Compare(void (TFilledPage::*work)()) {
    TFilledPage many(Columns * Rows);
    TFilledPage few(5);
    return CompareTimes([&] { (many.*work)(); }, [&] { (few.*work)(); });
}

const TFigure Dragging("Designer: drag among 500 objects / among 5", 2, [] { return Compare(&TFilledPage::Drag); });
const TFigure Selecting("Designer: select among 500 objects / among 5", 2,
                        [] { return Compare(&TFilledPage::Select); });

} // namespace
