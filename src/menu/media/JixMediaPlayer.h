#pragma once

#include "menu/media/VideoPlayer.h"
#include "toolkit/components/Control.h"

#include <QPointer>

class TQivDxPlayer;
class TQivMediaPlayer;

/// The video player of a menu panel. It stands for whichever of the two players the project has chosen.
class TJixMediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit TJixMediaPlayer(QObject* parent = nullptr, bool createDirectXPlayer = false);

    /// The project field that may hold the video file, and the buttons bound to this video: both only kept here.
    QString FileField;
    QList<QPointer<TControl>> CtrlsPlay, CtrlsPause, CtrlsStop, CtrlsStepForward, CtrlsStepBack;

    bool IsDirectXPlayer() const { return FDxPlayer != nullptr; }

    QWidget* Display() const { return FPlayer->Display(); }
    void SetDisplay(QWidget* display) { FPlayer->SetDisplay(display); }
    bool FitSize() const { return FPlayer->FitSize; }
    void SetFitSize(bool fit) { FPlayer->FitSize = fit; }
    bool DisplayCenter() const { return FPlayer->DisplayCenter; }
    void SetDisplayCenter(bool center) { FPlayer->DisplayCenter = center; }
    QString FileName() const { return FPlayer->FileName(); }

    /// Only the DirectX player has a visibility, a cursor and clicks of its own.
    bool Visible() const;
    void SetVisible(bool visible);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);

    /// Throws EMediaError.
    void OpenFile(const QString& fileName, TOpenFileOptions options);
    void Play() { FPlayer->Play(); }
    void Pause() { FPlayer->Pause(); }
    void Stop();
    void Close() { FPlayer->Close(); }
    void InitModeChange() { FPlayer->InitModeChange(); }

    /// The DirectX player winds until StepAutoEnd; the other one moves by one frame.
    void StepAutoForwardBegin();
    void StepAutoBackBegin();
    void StepAutoEnd();

signals:
    void OnClick();
    void OnPositionChange();
    void OnModeChange(const TModeReport& report);
    void OnOpenFile();

private:
    TVideoPlayer* FPlayer = nullptr;
    // One of these two is FPlayer, the other null.
    TQivDxPlayer* FDxPlayer = nullptr;
    TQivMediaPlayer* FVfwPlayer = nullptr;
    TCursor FCursor = crDefault;
};
