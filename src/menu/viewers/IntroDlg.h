#pragma once

#include <QString>

class QWidget;

enum TIntroDlgType { idtAvi, idtImg, idtExe };

/// The settings of the intro's picture, video and program, of which it runs one at a time.
class TIntroDlg {
public:
    TIntroDlgType IntroDlgType = idtAvi;

    QString AviFile;
    bool AviClickClose = false;
    /// Without it the video is stretched to AviWidth and AviHeight, when both are positive.
    bool AviAutoSize = true;
    int AviWidth = 0;
    int AviHeight = 0;

    QString ImgFile;
    /// With 0 the picture stays until it is clicked.
    int ImgCloseAfterSec = 0;
    /// Cuts the window to the picture's shape.
    bool ImgTransparent = false;

    QString ExeFile;

    /// Returns when the part is over. Its windows stay above `parent`, such as the desktop cover. A missing file and
    /// a video that cannot be played show nothing.
    void Execute(QWidget* parent = nullptr) const;

private:
    void PlayVideo(QWidget* parent) const;
    void ShowPicture(QWidget* parent) const;
    void RunProgram() const;
};
