#pragma once

#include "foundation/widgets/ProgressForm.h"

#include <QPointer>

#include <memory>

class TProgressScope;

/// Shows the progress of long work in up to three bars, and lets the user cancel it. It keeps its captions and
/// maxima between displays, and is called on the user-interface thread only.
class TProgressDlg : public QObject, public TProgressOptions {
    Q_OBJECT
public:
    explicit TProgressDlg(QObject* parent = nullptr);
    ~TProgressDlg() override;

    /// With a parent window this returns at once; the caller works, every update handles events, and no other window
    /// takes input until Close. Without one it returns only after Close or a cancel, while a thread does the work.
    void Show(QWidget* parentWindow, bool resetPos = true);
    void Close();
    bool Visible() const { return !FForm.isNull(); }

    /// For the time that a question is on the screen.
    void HideTempBegin();
    void HideTempEnd();

    void MainCaption(const QString& caption) { SetCaption(barMain, caption); }
    void SubCaption(const QString& caption) { SetCaption(barSub, caption); }
    void Sub2Caption(const QString& caption) { SetCaption(barSub2, caption); }
    void OpCaption(const QString& caption);

    /// These also put the bar back to 0.
    void MainMax(qint64 max) { SetMax(barMain, max); }
    void SubMax(qint64 max) { SetMax(barSub, max); }
    void Sub2Max(qint64 max) { SetMax(barSub2, max); }
    void InitBars(qint64 mainMax, qint64 subMax = 0, qint64 sub2Max = 0);

    void MainPosition(qint64 position) { SetPosition(barMain, position); }
    void SubPosition(qint64 position) { SetPosition(barSub, position); }
    void Sub2Position(qint64 position) { SetPosition(barSub2, position); }
    void MainNext() { Next(barMain); }
    void SubNext() { Next(barSub); }
    void Sub2Next() { Next(barSub2); }

    /// Set when the user has confirmed cancelling, and cleared by Show.
    bool Cancel = false;

signals:
    void OnCancel();

private:
    void CreateForm(QWidget* parentWindow);
    void ReleaseForm();
    void SetCaption(TProgressBarId id, const QString& caption);
    void SetMax(TProgressBarId id, qint64 max);
    void SetPosition(TProgressBarId id, qint64 position);
    void Next(TProgressBarId id) { SetPosition(id, FBars[id].Position + 1); }
    void Update(TProgressBarId id);
    void Pump();

    std::array<TProgressState, ProgressBarCount> FBars;
    QString FOperation;
    QPointer<TProgressForm> FForm;
    /// Exists while the window shows over a parent. Shared, since an event that it handles may close the dialog.
    std::shared_ptr<TProgressScope> FScope;
};
