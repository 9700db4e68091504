#include "toolkit/ui/Icons.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <array>

namespace {

constexpr std::array Sizes = {ICON_SIZES};

/// One picture for each size of `Sizes`, of which each is read when a size near its own is first asked for. Most
/// icons belong to menus and pages that are never opened, and most of the others are only ever shown at one size.
class TPictureSet : public QIconEngine {
public:
    explicit TPictureSet(QString folder) : FFolder(std::move(folder)) {}

    QIconEngine* clone() const override { return new TPictureSet(*this); }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        FRead.addPixmap(pixmap, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : Sizes)
            sizes << QSize(size, size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return ReadFor(size).actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The size is in device pixels already.
        return ReadFor(size).pixmap(size, 1, mode, state);
    }

    void paint(QPainter* painter, const QRect& place, QIcon::Mode mode, QIcon::State state) override {
        ReadFor(place.size() * painter->device()->devicePixelRatio())
            .paint(painter, place, Qt::AlignCenter, mode, state);
    }

private:
    /// The smallest picture that is not smaller than `size`, else the largest.
    QIcon& ReadFor(QSize size) {
        const auto fitting = std::ranges::lower_bound(Sizes, std::max(size.width(), size.height()));
        const auto index = std::min<qsizetype>(fitting - Sizes.begin(), Sizes.size() - 1);
        if (!(FReadSizes & (1U << index))) {
            FReadSizes |= 1U << index;
            FRead.addPixmap(QPixmap::fromImage(Picture(Sizes[index])));
        }
        return FRead;
    }

    /// Drawn at build time, in the machine's byte order.
    QImage Picture(int size) const {
        const QByteArray pixels = QResource(QString("%1/%2.argb").arg(FFolder).arg(size)).uncompressedData();
        if (pixels.size() != size * size * 4)
            return {};
        return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                      QImage::Format_ARGB32_Premultiplied)
            .copy();
    }

    QString FFolder;
    QIcon FRead;
    unsigned FReadSizes = 0;
};

} // namespace

QIcon Icon(const QString& name) {
    // The reference also keeps the linker from dropping the resource out of the static library.
    Q_INIT_RESOURCE(icons);
    const QString folder = ":/icons/" + name;
    Q_ASSERT_X(QFile::exists(folder), "data/icons.txt lacks", qPrintable(name));
    return QIcon(new TPictureSet(folder));
}
