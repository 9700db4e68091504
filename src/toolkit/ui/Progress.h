#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

/// Keeps the windows painted during long work on the user-interface thread. While it lives, the user can operate
/// nothing but the given widget and dialogs opened later, so no click pulls data from under the work.
/// This is the only place that runs the event loop from inside other work.
class TProgressScope : public QObject {
public:
    /// `operable` is usually the progress window or its cancel button.
    explicit TProgressScope(QWidget* operable = nullptr);
    ~TProgressScope() override;

    /// Handles waiting events. Cheap enough for an inner loop: after its first call it acts only every few
    /// milliseconds.
    void Pump();

    /// Handles events until `done` says so, or gives up with false after `timeoutMs` (never, when negative).
    bool WaitUntil(const std::function<bool()>& done, int timeoutMs = -1);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsOperable(const QWidget* widget) const;

    QPointer<QWidget> FOperable;
    QList<QPointer<QWidget>> FBlockedWindows;
    QElapsedTimer FSincePump;
};
