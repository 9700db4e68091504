#pragma once

#include "menu/controls/Panel.h"
#include "menu/objects/JixObject.h"

class TJixMediaPlayer;

/// The panel of a menu: an area with a caption and an action, which also serves as the screen of a video.
class TJixPanel : public TPanel, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)

public:
    explicit TJixPanel(QWidget* parent = nullptr);

    STORED_PROPERTY(QString, JixCaptionField, {})

    /// Only the first call creates the player, which the panel owns.
    TJixMediaPlayer* CreateMediaPlayer(bool createDirectXPlayer, const QString& fileField);
    TJixMediaPlayer* GetMediaPlayer() const { return FMediaPlayer; }

signals:
    void OnMouseExit();

private:
    TJixMediaPlayer* FMediaPlayer = nullptr;
};
