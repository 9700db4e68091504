#pragma once

#include "menu/media/QivDxPlayer.h"

#include <QGroupBox>

class QToolButton;

/// The buttons that play the selected video in the open dialog's preview box.
class TVideoPreview : public QGroupBox {
    Q_OBJECT
public:
    explicit TVideoPreview(QWidget* display);

    static bool MaskOffersVideos(const QString& mask);

    /// Ends what is playing. True when the file is a video, which can then be played.
    bool SelectFile(const QString& fileName);
    void SetFit(bool fit);

private:
    void Play();
    void ShowMode(const TModeReport& report);

    TQivDxPlayer FPlayer;
    QString FFileName;
    QToolButton* FPlay = nullptr;
    QToolButton* FPause = nullptr;
    QToolButton* FStop = nullptr;
};
