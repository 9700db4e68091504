#include "foundation/widgets/ProgressAnimation.h"

#include "toolkit/text/Text.h"
#include "toolkit/ui/Icons.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr QSize FullSize(272, 60);
constexpr int EndIconSize = 32;
constexpr int TravellerSize = 16;
constexpr int JourneyMs = 1400;

/// The names of the three icons.
struct TScene {
    const char* Source;
    const char* Traveller;
    const char* Target;
};

TScene SceneOf(const QString& name, TCommonAVI common) {
    if (SameText(name, u"decrypt"))
        return {"object-locked", "document-multiple", "object-unlocked"};
    if (SameText(name, u"encrypt"))
        return {"object-unlocked", "document-multiple", "object-locked"};
    switch (name.isEmpty() ? common : aviCopyFiles) {
    case aviFindFolder:
        return {"folder", "edit-find", "folder"};
    case aviFindFile:
        return {"folder", "edit-find", "document-multiple"};
    case aviFindComputer:
        return {"computer", "edit-find", "computer"};
    case aviRecycleFile:
        return {"folder", "document-multiple", "user-trash"};
    case aviEmptyRecycle:
        return {"user-trash", "document-multiple", "edit-delete"};
    case aviDeleteFile:
        return {"folder", "document-multiple", "edit-delete"};
    default:
        return {"folder", "document-multiple", "folder"};
    }
}

} // namespace

TProgressAnimation::TProgressAnimation(const QString& name, TCommonAVI common, QWidget* parent) : QWidget(parent) {
    const TScene scene = SceneOf(name, common);
    FSource = Icon(scene.Source);
    FTraveller = Icon(scene.Traveller);
    FTarget = Icon(scene.Target);

    FJourney.setStartValue(0.0);
    FJourney.setEndValue(1.0);
    FJourney.setDuration(JourneyMs);
    FJourney.setLoopCount(-1);
    connect(&FJourney, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize TProgressAnimation::sizeHint() const {
    return FullSize;
}

void TProgressAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = height() - EndIconSize;
    FSource.paint(&painter, 0, top, EndIconSize, EndIconSize);
    FTarget.paint(&painter, width() - EndIconSize, top, EndIconSize, EndIconSize);

    // It rises and appears as it leaves, and sinks and fades as it arrives.
    const double way = FJourney.currentValue().toDouble();
    const double lift = std::sin(way * std::numbers::pi);
    const int inset = (EndIconSize - TravellerSize) / 2;
    painter.setOpacity(std::sqrt(std::abs(lift)));
    FTraveller.paint(&painter, inset + qRound(way * (width() - EndIconSize)), qRound((1 - lift) * (top + inset)),
                     TravellerSize, TravellerSize);
}

void TProgressAnimation::showEvent(QShowEvent*) {
    FJourney.start();
}

void TProgressAnimation::hideEvent(QHideEvent*) {
    FJourney.stop();
}
