#pragma once

#include "entries/export/EntryRecords.h"

#include <optional>

// Entries on the clipboard: lines of "name=value", a marker line, and then CSV in the default format.

void CopyEntriesToClipboard(const TProject& project, const TExportRange& range);
bool ClipboardHasEntries();

/// The CSV with its header line; none when the clipboard holds no entries. For those of another version it throws
/// EReadError, whose message names the program.
std::optional<QString> ReadClipboardEntries(const QString& programName);
