#include "publishing/options/OptionPreviews.h"

#include "menu/model/RvfString.h"
#include "menu/viewers/IntroDlg.h"
#include "menu/viewers/ViewTxtDlg.h"
#include "platform/Paths.h"
#include "project/EditorContext.h"
#include "publishing/options/FileOptions.h"
#include "publishing/options/OptionInputs.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>

#include <algorithm>

namespace {

/// What the install message and the intro text have in common.
struct TMessageText {
    QString RichText;
    QString File;
    QString Title;
    QString Heading;
    bool OnlyAccept;
};

void ShowText(const TOptionInputs& in, const TMessageText& text) {
    TViewTxtDlg viewer;
    viewer.IniName = in.Context.IniName();
    viewer.IniFormat = in.Context.Paths.IniFormat;
    viewer.SetTextRVF(StripRVFStringHeader(text.RichText).value_or(TRVFString()).Rvf());
    viewer.TextFile = in.FullPath(text.File);
    viewer.Caption = text.Title;
    viewer.Title = text.Heading;
    viewer.AcceptForm = text.OnlyAccept;
    viewer.Execute({}, QApplication::activeWindow());
}

void ReportMissingIntroFiles(const TOptionInputs& in, const TProjectOptions& options) {
    QString lines;
    for (const TFileOption& option : FileOptions) {
        const QString path = in.FullPath(options.*option.Member);
        if (QString(option.Page) == "Intro" && !path.isEmpty() && !FileExists(path))
            lines += Format("%s nicht gefunden \"%s\"\r\n", option.Caption, ToNativePath(path));
    }
    if (!lines.isEmpty())
        ShowError(lines);
}

void PlayIntroPart(const TOptionInputs& in, const TProjectOptions& options, TIntroDlgType type) {
    const TIntroDlg intro{
        .IntroDlgType = type,
        .AviFile = in.FullPath(options.eIntroAviFile),
        .AviClickClose = options.cbIntroAviAbort,
        .AviAutoSize = options.rgIntroVideoSize == 0,
        .AviWidth = options.udIntroVideoWidth,
        .AviHeight = options.udIntroVideoHeight,
        .ImgFile = in.FullPath(options.eIntroImgFile),
        .ImgCloseAfterSec = options.udIntroImgTime,
        .ImgTransparent = options.cbImgTransparent,
        .ExeFile = in.FullPath(options.eIntroExeFile),
    };
    intro.Execute(QApplication::activeWindow());
}

} // namespace

void PreviewIntro(const TOptionInputs& in) {
    const TProjectOptions options = in.Values();
    ReportMissingIntroFiles(in, options);
    if (std::ranges::none_of(options.IntroPos, &TIntroStep::Shown))
        ShowError("Bitte wählen Sie mindestens ein Intro-Typ unter \"Intro-Reihenfolge\".");

    for (const TIntroStep& step : options.IntroPos) {
        if (!step.Shown)
            continue;
        if (step.Kind == "Text")
            ShowText(in, {options.mIntroMsg, options.eIntroMsgFile, options.eIntroMsgTitle, options.eIntroMsgHeading,
                          options.cbIntroMsgOnlyAccept});
        else if (step.Kind == "Bild")
            PlayIntroPart(in, options, idtImg);
        else if (step.Kind == "Video")
            PlayIntroPart(in, options, idtAvi);
        else if (step.Kind == "Programm")
            PlayIntroPart(in, options, idtExe);
    }
}

void PreviewInstallMessage(const TOptionInputs& in) {
    const TProjectOptions options = in.Values();
    if (const QString path = in.FullPath(options.eInstMsgFile); !path.isEmpty() && !FileExists(path))
        ShowError(Format("Textdatei \"%s\" wurde nicht gefunden!", ToNativePath(path)));
    ShowText(in, {options.mInstMsg, options.eInstMsgFile, options.eInstMsgTitle, options.eInstMsgHeading,
                  options.cbInstMsgOnlyAccept});
}
