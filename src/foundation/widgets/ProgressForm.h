#pragma once

#include "foundation/widgets/ProgressAnimation.h"

#include <QDialog>
#include <QElapsedTimer>

#include <array>

class QBoxLayout;
class QLabel;
class QProgressBar;

/// What the progress window shows. It is read each time the window opens.
struct TProgressOptions {
    /// The heading and the window's title; empty texts keep "Bitte warten..." and "Fortschritt".
    QString Title;
    QString Caption;
    bool ShowTitle = false;
    bool ShowHeadIcon = true;
    bool ShowProgress = true;
    bool ShowTime = false;
    bool ShowSubProgress = false;
    bool ShowSub2Progress = false;
    bool ShowProgressMarquee = false;
    bool ShowSubProgressMarquee = false;
    bool ShowSub2ProgressMarquee = false;
    bool ShowOperation = false;
    bool ShowBtnCancel = true;
    TCommonAVI AviCommon = aviNone;
    QString AviRessource;
    bool AviInHead = false;
    /// These append "3/10" to the bar's caption.
    bool PosInCaptionMain = false;
    bool PosInCaptionSub = false;
    bool PosInCaptionSub2 = false;
    /// The named event that is set when the window first appears.
    QString SetEventName;

    bool HasAnimation() const { return AviCommon != aviNone || !AviRessource.isEmpty(); }
};

enum TProgressBarId { barMain, barSub, barSub2 };
constexpr int ProgressBarCount = 3;

/// How far one bar has come.
struct TProgressState {
    QString Caption;
    qint64 Position = 0;
    qint64 Max = 0;
};

/// "Verstrichen: 00:00:10      25%      Restzeit: 00:00:30"
QString ProgressTimeLine(qint64 position, qint64 max, qint64 elapsedSeconds);

/// The window of TProgressDlg. Every way of closing it asks first.
class TProgressForm : public QDialog {
    Q_OBJECT
public:
    TProgressForm(const TProgressOptions& options, QWidget* parent);

    void Display(TProgressBarId id, const TProgressState& state);
    void DisplayOperation(const QString& text);

    /// Ends the window without a question, because the work is done.
    void Finish();
    bool HasEnded() const { return FHasEnded; }
    /// Deletes the window, but not before its question has been answered.
    void Release();

    void reject() override;

signals:
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// The widgets of one bar; null when it is not shown.
    struct TBlock {
        QLabel* Label = nullptr;
        QProgressBar* Bar = nullptr;
        bool Marquee = false;
        bool PosInCaption = false;
    };

    QLayout* CreateHeading(const TProgressOptions& options);
    QLayout* CreateBody(const TProgressOptions& options);
    QLayout* CreateButtons();
    void AddBlock(QBoxLayout& layout, TProgressBarId id, bool marquee, bool posInCaption, bool withTime = false);
    QLabel* AddLine(QBoxLayout& layout, const QString& name);
    void DisplayMainTime();

    std::array<TBlock, ProgressBarCount> FBlocks;
    TProgressState FMainState;
    QLabel* FTime = nullptr;
    QLabel* FOperation = nullptr;
    QElapsedTimer FSinceStart;
    QString FEventName;
    bool FIsAsking = false;
    bool FHasEnded = false;
    bool FIsReleased = false;
};
