#include "menu/objects/JixScrollBox.h"

#include <QChildEvent>
#include <QCoreApplication>

namespace {

constexpr QSize DefaultSize(185, 41);

/// What scrolls. It is at least as large as the controls on it need.
class TScrollContent : public QWidget {
public:
    TScrollContent() { setBackgroundRole(QPalette::Base); }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
            RequestMeasuring();
        else if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            setMinimumSize(NeededSize());
        return QWidget::event(event);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::ShowToParent ||
            type == QEvent::HideToParent)
            RequestMeasuring();
        return false;
    }

private:
    /// Qt folds these requests into one, so adding thousands of buttons measures them once.
    void RequestMeasuring() { QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest)); }

    /// Where a control takes its size from ours, it must not hold ours up in turn.
    QSize NeededSize() const {
        QSize needed(0, 0);
        for (const TControl* control : ControlsOn(*this)) {
            const TControl::TAlign align = control->Align();
            const bool ownsWidth = (align == alNone && !(control->Anchors() & akRight)) || align == alLeft;
            const bool ownsHeight = (align == alNone && !(control->Anchors() & akBottom)) || align == alTop;
            if (control->Visible())
                needed = needed.expandedTo({ownsWidth ? control->Left() + control->Width() : 0,
                                            ownsHeight ? control->Top() + control->Height() : 0});
        }
        return needed.boundedTo({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX});
    }
};

Qt::ScrollBarPolicy PolicyOf(const TControlScrollBar& bar) {
    return bar.Visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

} // namespace

TJixScrollBox::TJixScrollBox(QWidget* parent)
    : TFramedControl(parent), TJixObject(*this, jkScrollBox), FArea(new QScrollArea), FHorizontal(new TStyledScrollBar),
      FVertical(new TStyledScrollBar) {
    FArea->setFrameShape(QFrame::NoFrame);
    FArea->setHorizontalScrollBar(FHorizontal);
    FArea->setVerticalScrollBar(FVertical);
    FArea->setWidgetResizable(true);
    FArea->setWidget(new TScrollContent);
    Wrap(FArea);
    SetClientWidget(FArea->widget());
    WatchMouse(FArea->widget());

    SetBounds(0, 0, DefaultSize.width(), DefaultSize.height());
    SetBorderStyle(bsSingle);
    ApplyScrollBars();
    connect(this, &TControl::OnMouseLeave, this, &TJixScrollBox::OnMouseExit);
}

void TJixScrollBox::ApplyScrollBars() {
    FHorizontal->Apply(FHorzScrollBar);
    FVertical->Apply(FVertScrollBar);
    FArea->setHorizontalScrollBarPolicy(PolicyOf(FHorzScrollBar));
    FArea->setVerticalScrollBarPolicy(PolicyOf(FVertScrollBar));
}

void TJixScrollBox::DesigningChanged() {
    SetOutlined(IsDesigning());
    FArea->setFocusPolicy(IsDesigning() ? Qt::NoFocus : Qt::StrongFocus);
}

bool TJixScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ClientWidget() && event->type() == QEvent::Resize)
        Realign();
    return TFramedControl::eventFilter(watched, event);
}
