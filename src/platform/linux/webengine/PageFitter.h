#pragma once

#include <QPaintEngine>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>

/// Stands between the engine and a printer. The engine draws each page as one picture in the size of the whole paper,
/// which the margins push over the edge; this puts the picture within them.
class TPageFitter : public QPrinter {
public:
    explicit TPageFitter(QPrinter& target) : FEngine(target) {
        setEngines(&FEngine, &FEngine);
        setPageRanges(target.pageRanges());
    }

private:
    /// Passes everything on to the target.
    class TEngine : public QPaintEngine, public QPrintEngine {
    public:
        explicit TEngine(QPrinter& target) : QPaintEngine(AllFeatures), FTarget(target) {}

        Type type() const override { return User; }
        bool begin(QPaintDevice*) override { return FPainter.begin(&FTarget); }
        bool end() override { return FPainter.end(); }
        void updateState(const QPaintEngineState&) override {}

        void drawPixmap(const QRectF& place, const QPixmap& page, const QRectF& part) override {
            drawImage(place, page.toImage(), part, Qt::AutoColor);
        }

        void drawImage(const QRectF&, const QImage& page, const QRectF&, Qt::ImageConversionFlags) override {
            const QSize room(FTarget.width(), FTarget.height());
            FPainter.setRenderHint(QPainter::SmoothPixmapTransform);
            FPainter.drawImage(QRect(QPoint(), page.size().scaled(room, Qt::KeepAspectRatio)), page);
        }

        QVariant property(PrintEnginePropertyKey key) const override {
            return key == PPK_Resolution ? PictureDpi : FTarget.printEngine()->property(key);
        }

        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
            FTarget.printEngine()->setProperty(key, value);
        }

        int metric(PaintDeviceMetric which) const override { return FTarget.printEngine()->metric(which); }
        PrinterState printerState() const override { return FTarget.printerState(); }
        bool newPage() override { return FTarget.newPage(); }
        bool abort() override { return FTarget.abort(); }

    private:
        /// At a printer's 1200 dpi the picture of one page would take half a gigabyte.
        static constexpr int PictureDpi = 300;

        QPrinter& FTarget;
        QPainter FPainter;
    };

    TEngine FEngine;
};
