#pragma once

#include <QStringList>

enum TPathCase { pcDontCare, pcLower, pcUpper, pcUpperName };

/// "c:\my files\read me.TXT" gives "C:\My Files\Read Me.txt". An address is left alone.
QString UpperNamePath(const QString& path);

/// Translates between the special folders and their placeholders, such as %PROGRAM_FILES%, which keep a stored path
/// valid on another computer.
class TShellFolders {
public:
    TShellFolders();

    /// One line "%NAME%=folder" for each folder that this system has, sorted.
    const QStringList& List() const { return FList; }
    int Count() const { return int(FList.size()); }
    /// One line "%NAME%=display name" for each place without a path, sorted.
    const QStringList& VirtualNames() const { return FVirtualNames; }

    /// The folder of one placeholder. %CDBURN_AREA% is always a folder that serves nothing else, since its users
    /// empty it.
    QString GetShellPath(const QString& placeholder) const;

    /// The stored form of a path: its longest beginning that has a placeholder is replaced by that.
    QString BuildShellName(const QString& path) const;
    /// The reverse; a path that does not begin with a placeholder is unchanged.
    QString ReplaceShellName(const QString& namePath) const;

    /// True when the placeholder's folder exists afterwards.
    bool CreateShellFolder(const QString& placeholder) const;

    /// What the user calls the folder; empty for an unknown placeholder.
    static QString GetDescription(const QString& placeholder);

    QString OutlookSignatureDir() const;

    /// The program whose folder is the last resort; at first the one that is running.
    QString ProgramFile;
    /// Applied to every path that is returned.
    TPathCase PathCase = pcDontCare;
    /// Lets a related folder stand in for a missing one, and in the end the program's own.
    bool SimulateNotFound = true;

protected:
    /// With a trailing separator.
    QString ProgramFolder() const;

private:
    QString ApplyPathCase(const QString& path) const;
    QString FindFolder(const QString& placeholder) const;

    QStringList FList;
    QStringList FVirtualNames;
};
