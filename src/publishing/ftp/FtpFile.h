#pragma once

#include "foundation/tables/TypedObjectList.h"

#include <QStringList>

/// A local file and its place on the server.
struct TFtpFile {
    QString GetUseDestFileName() const;

    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

    QString FileName;

    /// Below the base folder, with "/" between its levels and none at its end.
    QString FTPDir;

    /// Empty for the file's own name.
    QString DestFileName;

    /// Only these are sent.
    bool Checked = true;
};

using TFtpFileList = TTypedObjectList<TFtpFile>;

/// One line for each character in the targets of the checked files that a web address could not hold.
QStringList FindInvalidUrlChars(const TFtpFileList& files);
