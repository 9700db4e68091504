#include "foundation/widgets/GripSplitter.h"

#include "foundation/graphics/Drawing.h"

#include <QPainter>

namespace {

constexpr int HandleWidth = 6;
constexpr int GripPercent = 40;

/// A handle that paints nothing but its grip.
class TGripHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        if (orientation() == Qt::Horizontal)
            DrawSplitterGripVert(painter, size());
        else
            DrawSplitterGripHorz(painter, size(), GripPercent);
    }
};

} // namespace

TGripSplitter::TGripSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {
    setHandleWidth(HandleWidth);
}

QSplitterHandle* TGripSplitter::createHandle() {
    return new TGripHandle(orientation(), this);
}
