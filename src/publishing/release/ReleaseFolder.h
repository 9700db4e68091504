#pragma once

#include <QString>

class TFindings;
class TProject;

// A release is made in place: these turn the project folder into the content of the medium. Every failure becomes an
// error among the findings.

/// The name under which the player for this system lies on the medium.
QString PlayerFileName(const QString& exeName);

enum TPlayerResult {
    prCreated,
    /// An earlier player is still whole.
    prCopyFailed,
    /// The program name is no file name. Nothing was touched, and nothing may be started.
    prNameRefused,
};

inline constexpr char PlayerCopyError[] = "Vantrelo Lumid Reader konnte nicht erzeugt werden! Falls der Vantrelo Lumid "
                                          "Reader ausgeführt wird, beendet Sie ihn bitte.";

/// Copies the content of `readerFolder`. The player of each system gets the project's program name, and that for
/// Windows its icon.
TPlayerResult CreatePlayer(const TProject& project, const QString& readerFolder, TFindings& findings);

/// Creates the data folder, and the autorun and language files unless another project file of the medium sets them.
void CreateMediumFiles(const TProject& project, const QString& translationsDir, TFindings& findings);
