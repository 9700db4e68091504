#pragma once

#include "foundation/settings/QivIni.h"
#include "toolkit/graphics/Picture.h"

/// Holds the settings of the image viewer and runs its window.
class TViewImgDlg {
public:
    TPicture Picture;
    /// Behind the picture.
    TColor Color = clBlack;
    TColor ToolbarColor = clBlack;

    /// The window's size unless one is stored; 0 or less means the default.
    int Width = 0;
    int Height = 0;
    /// Keeps the window's size and position in the settings file.
    bool StoreSize = true;
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;

    /// An empty caption stands for that of the language file.
    QString Caption() const { return FCaption.isEmpty() ? FDefaultCaption : FCaption; }
    void SetCaption(const QString& caption) { FCaption = caption; }

    /// Shows Picture modally, unless it is empty, and then clears it.
    void Execute(const QString& langIniFile = {});

private:
    QString FCaption;
    QString FDefaultCaption;
};
