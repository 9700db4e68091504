#pragma once

#include "toolkit/text/Text.h"

#include <QStringList>

/// The command line of an "execute" action, and what the words in it that are meant for the player say.
struct TReservedWords {
    /// Without the reserved words.
    QString CommandLine;
    /// The menu ends once the target has started.
    bool CloseAfter = false;
    /// The action needs a file; a program alone does not enable it.
    bool EnableByFile = false;
};

/// A reserved word counts only between blanks, but is removed wherever it stands.
inline TReservedWords ReadReservedWords(QString commandLine) {
    const QStringList words = commandLine.split(u' ');
    const auto take = [&](const QString& word) {
        commandLine.remove(word, Qt::CaseInsensitive);
        return words.contains(word, Qt::CaseInsensitive);
    };
    const bool closeJix = take("closeJIX");
    const bool jixClose = take("JIX_Close");
    const bool enableByFile = take("JIX_EnableByFile");
    return {Trim(commandLine), closeJix || jixClose, enableByFile};
}
