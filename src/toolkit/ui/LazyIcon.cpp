#include "toolkit/ui/LazyIcon.h"

#include <QIconEngine>

namespace {

/// Passes everything on to the icon that it loads.
class TLazyIcon : public QIconEngine {
public:
    explicit TLazyIcon(std::function<QIcon()> load) : FLoad(std::move(load)) {}

    QIconEngine* clone() const override { return new TLazyIcon(*this); }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        Loaded().addPixmap(pixmap, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The size is in device pixels already.
        return Loaded().pixmap(size, 1, mode, state);
    }

    void paint(QPainter* painter, const QRect& place, QIcon::Mode mode, QIcon::State state) override {
        Loaded().paint(painter, place, Qt::AlignCenter, mode, state);
    }

private:
    QIcon& Loaded() {
        if (FLoad)
            FIcon = std::exchange(FLoad, {})();
        return FIcon;
    }

    std::function<QIcon()> FLoad;
    QIcon FIcon;
};

} // namespace

QIcon LazyIcon(std::function<QIcon()> load) {
    return QIcon(new TLazyIcon(std::move(load)));
}
