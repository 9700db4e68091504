#pragma once

#include <QSize>
#include <QString>

class QWidget;
class TControl;
class TOpenMenu;
class TShellFolders;
struct TActionParams;

// The commands that open one of the player's own windows over the menu.

/// Reads "640x480". A side that is no number is 0, and so are both without an "x".
QSize ParseWindowSize(const QString& text);

/// "?Personal\Bilder" is the folder "Bilder" below the placeholder %Personal%. Any other text stays as it is.
QString ExpandTargetPlaceholder(const TShellFolders& folders, const QString& text);

/// True when the project has no such message, or the user has accepted it.
bool ConfirmInstallMessage(const TOpenMenu& menu, QWidget& window);

void ShowTextWindow(const TOpenMenu& menu, QWidget& window, const TActionParams& params);

/// Without its file it shows the picture of `sender`, which may be null.
void ShowPictureWindow(const TOpenMenu& menu, const TControl* sender, const TActionParams& params);

void ShowCopyDialog(const TOpenMenu& menu, QWidget& window, const TActionParams& params);

/// `program` runs with `commandLine` once the archive is unpacked. False when the archive is missing.
bool ShowUnzipDialog(const TOpenMenu& menu, const QString& archive, const QString& program, const QString& commandLine);
