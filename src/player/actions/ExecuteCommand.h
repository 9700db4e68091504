#pragma once

#include "player/ActionParams.h"
#include "player/actions/ShellCommands.h"

class QWidget;
class TQivSoundPlayer;

/// One run of the command coExecute: it starts a program, a document, another menu, the content of a container, or
/// the unpacking of an archive.
class TExecuteCommand {
public:
    TExecuteCommand(TOpenMenu& menu, QWidget& window, TQivSoundPlayer& music, const TActionParams& params);

    /// True when the menu is to close now.
    [[nodiscard]] bool Run();

private:
    bool Start();
    bool OpenContainer();
    bool StartInterruptingMusic();
    TActionTarget Target() const;

    TOpenMenu& FMenu;
    QWidget& FWindow;
    TQivSoundPlayer& FMusic;
    /// The file is relative to FBaseFolder, and the program that opens it to the menu folder.
    QString FBaseFolder;
    QString FFile;
    QString FProgram;
    QString FCommandLine;
    bool FCloseAfter;
};
