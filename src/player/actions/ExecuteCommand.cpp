#include "player/actions/ExecuteCommand.h"

#include "foundation/files/PathText.h"
#include "platform/Paths.h"
#include "player/OpenMenu.h"
#include "player/actions/Container.h"
#include "player/actions/ReservedWords.h"
#include "player/actions/WindowCommands.h"
#include "player/sound/QivSoundPlayer.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/io/FileNames.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int NoticeWidth = 380;
constexpr QMargins NoticeMargins(40, 30, 40, 30);

bool HasExtension(const QString& fileName, QStringView extension) {
    return SameText(ExtractFileExt(fileName), extension);
}

/// Lies over the middle of the menu while that waits for a program.
class TMusicResumePanel : public QFrame {
public:
    TMusicResumePanel(const QString& text, QWidget& window) : QFrame(&window) {
        setObjectName("pMusicResume");
        setFrameStyle(QFrame::Box);
        auto* label = new QLabel(text);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(NoticeMargins);
        layout->addWidget(label);

        QPalette colors = palette();
        colors.setColor(QPalette::Window, ToQColor(clInfoBk));
        colors.setColor(QPalette::WindowText, ToQColor(clInfoText));
        setPalette(colors);
        setAutoFillBackground(true);

        const int width = std::min(NoticeWidth, window.width());
        resize(width, heightForWidth(width));
        move(window.rect().center() - rect().center());
        show();
    }
};

} // namespace

TExecuteCommand::TExecuteCommand(TOpenMenu& menu, QWidget& window, TQivSoundPlayer& music, const TActionParams& params)
    : FMenu(menu), FWindow(window), FMusic(music), FBaseFolder(menu.MenuDir), FFile(params.P1), FProgram(params.P2) {
    const TReservedWords words = ReadReservedWords(params.P3);
    FCommandLine = words.CommandLine;
    FCloseAfter = words.CloseAfter;
}

bool TExecuteCommand::Run() {
    return Start() && FCloseAfter;
}

bool TExecuteCommand::Start() {
    if (FFile.isEmpty() && FProgram.isEmpty())
        return false;
    if (HasExtension(FFile, u".jix"))
        return OpenOtherMenu(FMenu, FFile);
    if (!ConfirmInstallMessage(FMenu, FWindow))
        return false;

    const bool isContainer = HasExtension(FFile, u".qyv");
    if (isContainer && !OpenContainer())
        return false;
    if (FMenu.Options.cbUseUnZip && HasExtension(FFile, u".zip"))
        return ShowUnzipDialog(FMenu, FBaseFolder + FFile, FProgram, FCommandLine);

    const bool started = StartInterruptingMusic();
    if (started && isContainer && FCloseAfter)
        FMenu.DecryptDir.KeepFile(FBaseFolder + FFile);
    return started;
}

bool TExecuteCommand::OpenContainer() {
    const QString container = ToNativePath(FMenu.MenuDir + FFile);
    FFile = FProgram.isEmpty() ? StripFileExt(ExtractFileName(container)) : std::exchange(FProgram, {});
    const bool extracted = ExtractContainer(FMenu, FWindow, container, FFile);
    FBaseFolder = FMenu.DecryptDir.Path();
    return extracted;
}

bool TExecuteCommand::StartInterruptingMusic() {
    const TProjectOptions& options = FMenu.Options;
    const bool resume = FMusic.IsPlaying() && options.cbMusicInterrupt && options.cbMusicResume && !FCloseAfter;
    if (options.cbMusicInterrupt)
        FMusic.Stop();
    if (!resume)
        return RunActionTarget(FMenu, Target(), false);

    const TMusicResumePanel notice("Bitte schließen Sie das Programm, das durch das Lumid geöffnet wurde, um zum Lumid "
                                   "zurückkehren zu können.",
                                   FWindow);
    const bool started = RunActionTarget(FMenu, Target(), true);
    FMusic.Play();
    return started;
}

TActionTarget TExecuteCommand::Target() const {
    if (FProgram.isEmpty())
        return {.FileName = FBaseFolder + FFile, .Params = FCommandLine};
    TActionTarget target{.FileName = FMenu.MenuDir + FProgram, .Params = FCommandLine};
    if (!FFile.isEmpty())
        target.Arguments = QStringList(FFile.contains("://") ? FFile : ResolvePath(FBaseFolder + FFile));
    return target;
}
