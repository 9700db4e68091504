#pragma once

#include "toolkit/graphics/Color.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class TColorSwatch;
class TEditExtStr;

/// Turns a picture into an icon file of 32 x 32 pixels, with a transparent colour picked from a magnification.
class TIcoConvDlg : public QDialog {
    Q_OBJECT
public:
    explicit TIcoConvDlg(QWidget* parent = nullptr);

private:
    QLayout* CreatePictures();
    void CreateGridLayer();
    QLayout* CreateTransparency();
    QWidget* CreateButtons();

    void LoadSource();
    TColor ColorAt(QPoint pixel) const;
    void ShowPixelUnderMouse(QPoint pixel);
    void SetTransparentPixel(QPoint pixel);
    bool CheckTarget() const;
    void Convert();

    /// At the icon's size; null until a picture has loaded.
    QImage FSource;
    QPoint FTransparentPixel;

    TEditExtStr* FSourceFile = nullptr;
    TEditExtStr* FIconFile = nullptr;
    QLabel* FSourceView = nullptr;
    QLabel* FIconView = nullptr;
    QLabel* FMagnified = nullptr;
    QLabel* FPosition = nullptr;
    TColorSwatch* FColorUnderMouse = nullptr;
    TColorSwatch* FTransparentColor = nullptr;
    QCheckBox* FTransparent = nullptr;
};
