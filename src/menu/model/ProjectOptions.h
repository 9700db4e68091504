#pragma once

#include "menu/model/JixTypes.h"
#include "toolkit/graphics/Color.h"

#include <QStringList>

class TStreamIni;

/// A list of rows with their cells. Reading pads every row with one empty cell beyond those that it has a use for.
using TOptionRows = QList<QStringList>;

/// One of the four things that the player can show before the menu.
struct TIntroStep {
    /// "Text", "Bild", "Video" or "Programm".
    QString Kind;
    bool Shown = false;
    bool HideDesktop = false;

    bool operator==(const TIntroStep&) const = default;
};
using TIntroSteps = QList<TIntroStep>;

/// What the author sets in the project options and the player follows. Each member has the name of its key in the
/// project settings; those that begin with "m" are rich-text strings, and files are relative to the project folder.
struct TProjectOptions {
    /// With every number within the range of its input, and all four intro steps.
    static TProjectOptions ForEditor(const TStreamIni& settings);
    /// As stored. Without their keys the player has no title and proposes no destination.
    static TProjectOptions ForPlayer(const TStreamIni& settings);

    void Write(TStreamIni& settings) const;

    bool operator==(const TProjectOptions&) const = default;

    // The menu as a whole
    QString eCDInfo1;
    QString eCDInfo2;
    QString eCDName = "Ihr Text hier!";
    QString eExeName = "Spinlaunch";
    QString eIcon;
    bool cbEscExit = false;
    bool cbExitMsg = false;
    bool cbHideTaskBar = false;
    /// Script errors are not shown.
    bool WebbrowserSilent = true;
    bool cbUseDirectXVideoPlayer = true;
    bool cbUseTagIni = false;
    QString eTagIni;

    // Background music
    QString eMusik;
    bool cbLoop = false;
    bool cbMusicInterrupt = true;
    bool cbMusicResume = false;

    // Installing, copying and unpacking
    bool cbShowInstMsg = false;
    QString mInstMsg;
    QString eInstMsgTitle = "Hinweis";
    QString eInstMsgHeading = "Bitte lesen Sie diesen Text vollständig";
    QString eInstMsgFile;
    bool cbInstMsgOnlyAccept = false;
    bool cbUseUnZip = true;
    /// 0 none, 1 programs, 2 documents, 3 temporary, 4 Windows, 5 system, 6 eDestPath.
    int DestPathIdx = 2;
    QString eDestPath;
    QString eDestPathAdd;
    /// Four-character code, installer.
    TOptionRows lvCodec;
    /// Extensions, description, installer.
    TOptionRows lvViewer;

    // Tool tips
    bool cbShowShortToolTips = true;
    /// Long tool tips appear on 0 a click only, 1 mouse moves too.
    int rbShowToolTip = 1;
    /// The standard one appears 0 never, 1 for an empty tip, 2 likewise, and a click replaces it.
    int rbShowStdToolTip = 1;
    QString mToolTipStd;

    // Autorun
    /// Another project file of the medium sets all of these.
    bool cbAutoRunSettingsFromMain = false;
    TAutoRunType rbAutoRun = arThis;
    QString eAutoRunIco;
    QString eAutoRunJixFile;
    /// Caption, program.
    TOptionRows lvAutorunCmd;

    // Intro
    TIntroSteps IntroPos;
    QString mIntroMsg;
    QString eIntroMsgTitle = "Hinweis";
    QString eIntroMsgHeading = "Bitte lesen Sie diesen Text vollständig";
    QString eIntroMsgFile;
    bool cbIntroMsgOnlyAccept = false;
    QString eIntroImgFile;
    int udIntroImgTime = 5;
    bool cbImgTransparent = false;
    QString eIntroAviFile;
    bool cbIntroAviAbort = true;
    /// 0 is the video's own size, 1 the one below.
    int rgIntroVideoSize = 0;
    int udIntroVideoWidth = 400;
    int udIntroVideoHeight = 300;
    QString eIntroExeFile;
    TColor pDeskColor = clBlack;
    bool cbCoverTaskBar = true;

    // The text and picture windows
    int MsgWndWidth = 500;
    int MsgWndHeight = 400;
    bool MsgWndStoreSize = true;
    bool UseMsgWndColorMemo = false;
    TColor MsgWndColorMemo = clWhite;
    bool UseMsgWndColorTitle = false;
    TColor MsgWndColorTitle = clWhite;
    bool UseMsgWndTitleTextColor = false;
    TColor MsgWndTitleTextColor = clBlack;
    bool UseMsgWndColor = false;
    TColor MsgWndColor = clBtnFace;
    int ImgWndWidth = 800;
    int ImgWndHeight = 600;
    bool ImgWndStoreSize = true;
    TColor ImgWndColor = clBlack;
};
