#pragma once

#include <QStringList>

#include <memory>

class QMimeData;

// What reaches the clipboard beyond Qt's own means.

/// Files and folders as the file managers of this system copy them, so that they can be pasted there.
/// The caller owns the result, which usually goes straight to the clipboard.
QMimeData* CopiedFiles(const QStringList& paths);

/// While it lives, the key Print puts a picture of the whole screen on the clipboard and Alt+Print one of the active
/// window with its frame. Windows always does that itself. On X11 the keys are taken from the other programs for this
/// time; under Wayland, and where another program holds them already, they do here whatever they did before.
class TScreenshotKeys {
public:
    TScreenshotKeys();
    ~TScreenshotKeys();
    Q_DISABLE_COPY_MOVE(TScreenshotKeys)

    /// Whether the keys give pictures while this lives.
    bool Work() const;

private:
    class TGrab;
    std::unique_ptr<TGrab> FGrab;
};
