#pragma once

#include <QSplashScreen>

/// Greets the author while the editor starts, with a bar for how far it has come.
class TSplashDlg : public QSplashScreen {
public:
    TSplashDlg();

    void ShowNextStep(int percent);

protected:
    void drawContents(QPainter* painter) override;

private:
    int FPercent = 0;
};
