#pragma once

#include <QWidget>

class TMediaEngine;

/// Paints an engine's video over its whole area. It is an ordinary widget, so siblings can lie on it and clicks arrive.
class TVideoWindow : public QWidget {
    Q_OBJECT
public:
    /// `engine` has to outlive the window.
    explicit TVideoWindow(TMediaEngine& engine, QWidget* parent = nullptr);

    /// A blank window is black, whatever frame the engine holds.
    void SetBlank(bool blank);

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TMediaEngine& FEngine;
    bool FBlank = false;
    bool FClickPending = false;
};
