#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Texts and bytes on the clipboard under a format of our own, which `format` names. Whatever is set replaces
// everything that the clipboard held.

/// The type under which Qt knows the format, the same on every system.
QString ClipboardMimeType(const QString& format);
bool ClipboardHasFormat(const QString& format);

/// As UTF-16 with a closing zero. The second also offers `plainText` to other programs.
void SetClipboardUnicodeText(const QString& format, const QString& text);
void SetClipboardTextAndPlain(const QString& format, const QString& text, const QString& plainText);

/// The text up to its first zero; nothing when the clipboard lacks the format.
std::optional<QString> GetClipboardUnicodeText(const QString& format);
std::optional<QString> GetClipboardAnsiText(const QString& format);

void StreamSaveToClipboard(const QString& format, const QByteArray& stream);

/// Appends to `stream`. The system may have padded the block, so readers stop at their own end marker.
void StreamLoadFromClipboard(const QString& format, QByteArray& stream);
