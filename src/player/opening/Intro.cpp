#include "player/opening/Intro.h"

#include "platform/Paths.h"
#include "player/OpenMenu.h"
#include "player/TextWindows.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"

#include <QScreen>

TDesktopCoverDlg::TDesktopCoverDlg(const TProjectOptions& options) : QWidget(nullptr, Qt::FramelessWindowHint) {
    setWindowTitle("DesktopCover");
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(options.pDeskColor));
    setPalette(colors);
    setGeometry(options.cbCoverTaskBar ? screen()->geometry() : screen()->availableGeometry());
    if (options.cbCoverTaskBar)
        setWindowState(Qt::WindowFullScreen);
    show();
}

TIntro::TIntro(const TOpenMenu& menu) : FMenu(menu), FText(MakeIntroMessage(menu)) {
    const TProjectOptions& options = menu.Options;
    FText.TextFile = ExistingFile(options.eIntroMsgFile, "Intro-Textdatei");
    FMedia.ImgFile = ExistingFile(options.eIntroImgFile, "Intro-Bilddatei");
    FMedia.ImgCloseAfterSec = options.udIntroImgTime;
    FMedia.ImgTransparent = options.cbImgTransparent;
    FMedia.AviFile = ExistingFile(options.eIntroAviFile, "Intro-Videodatei");
    FMedia.AviClickClose = options.cbIntroAviAbort;
    FMedia.AviAutoSize = options.rgIntroVideoSize == 0;
    FMedia.AviWidth = options.udIntroVideoWidth;
    FMedia.AviHeight = options.udIntroVideoHeight;
    FMedia.ExeFile = ExistingFile(options.eIntroExeFile, "Intro-Programmdatei");
}

bool TIntro::Run() {
    const bool accepted = std::ranges::all_of(
        FMenu.Options.IntroPos, [this](const TIntroStep& step) { return !step.Shown || RunIntroStep(step); });
    FCover.reset();
    return accepted;
}

bool TIntro::RunIntroStep(const TIntroStep& step) {
    if (!step.HideDesktop)
        FCover.reset();
    else if (!FCover)
        FCover = std::make_unique<TDesktopCoverDlg>(FMenu.Options);

    if (step.Kind == u"Text")
        return FText.Execute(FMenu.LngIniFile, FCover.get()) == mrOk || !FText.AcceptForm;

    static const QHash<QString, TIntroDlgType> mediaKinds = {{"Bild", idtImg}, {"Video", idtAvi}, {"Programm", idtExe}};
    if (mediaKinds.contains(step.Kind)) {
        FMedia.IntroDlgType = mediaKinds[step.Kind];
        FMedia.Execute(FCover.get());
    }
    return true;
}

QString TIntro::ExistingFile(const QString& name, const QString& kind) const {
    if (name.isEmpty())
        return {};
    const QString path = FMenu.MenuDir + name;
    if (FileExists(path))
        return path;
    ShowError(Format("%s \"%s\" wurde nicht gefunden!", kind, ToNativePath(path)));
    return {};
}
