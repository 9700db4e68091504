#pragma once

#include <QWidget>

/// Keeps a window above all others while AlwaysOnTop is set. It lives as a child of that window.
class TTopMostWindow : public QObject {
    Q_OBJECT

public:
    explicit TTopMostWindow(QWidget& form);

    bool AlwaysOnTop() const { return FAlwaysOnTop; }
    void SetAlwaysOnTop(bool onTop);

signals:
    void OnBeforeChange();
    void OnAfterChange();

protected:
    virtual void ApplyAlwaysOnTop();

private:
    QWidget& FForm;
    bool FAlwaysOnTop = false;
};
