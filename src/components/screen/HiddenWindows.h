#pragma once

#include <QDialog>
#include <QPointer>

/// A dialog that can leave the screen for a while. Hiding a plain QDialog would end its exec().
class THideableDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    int exec() override;
};

/// Takes windows off the screen for as long as it lives, and then puts them back where they were.
class THiddenWindows {
public:
    explicit THiddenWindows(QWidgetList windows);
    ~THiddenWindows();
    Q_DISABLE_COPY_MOVE(THiddenWindows)

private:
    QList<QPointer<QWidget>> FWindows;
    QPointer<QWidget> FActiveWindow;
};
