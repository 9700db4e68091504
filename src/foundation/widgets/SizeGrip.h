#pragma once

#include <QCursor>
#include <QSizeGrip>

/// The grip that keeps to the bottom-right corner of a sizable window, outside its layout. It stays visible while the
/// window is maximised, and then shows that it cannot be used.
class TSizeGrip : public QSizeGrip {
    Q_OBJECT

public:
    /// Throws EInvalidOperation unless `form` is a window.
    explicit TSizeGrip(QWidget* form);

    /// The cursor while the window can be sized.
    QCursor Cursor() const { return FCursor; }
    void SetCursor(const QCursor& cursor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowCursor();

    QCursor FCursor = Qt::SizeFDiagCursor;
};
