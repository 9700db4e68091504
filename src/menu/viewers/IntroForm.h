#pragma once

#include "menu/media/VideoWindow.h"
#include "platform/MediaEngine.h"
#include "toolkit/graphics/Picture.h"

#include <QDialog>
#include <QTimer>

/// The borderless window of an intro picture or video. Prepare it with one of the two, then run it modally.
class TIntroForm : public QDialog {
    Q_OBJECT
public:
    explicit TIntroForm(QWidget* parent = nullptr);

    /// A click closes the picture, and so does the time unless it is 0. With `shaped` the window takes its outline.
    void PreparePicture(const TPicture& picture, bool shaped, int closeAfterSec);

    /// The video plays once the window shows, at its own size when `size` is empty, and closes it at its end.
    /// False when the file cannot be played.
    bool PrepareVideo(const QString& fileName, QSize size, bool clickCloses);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Surround(QWidget& content, QSize size, int margin);

    QTimer FCloseTimer;
    TMediaEngine FEngine;
    TVideoWindow FVideo{FEngine, this};
};
