#pragma once

#include "player/dialogs/DestinationRows.h"

class TTranslator;

/// Copies a file, or the entries of a folder that the user ticks, to a folder that the user chooses.
class TCopyFilesDlg : public TDestinationDlg {
public:
    /// True once copying has begun, however it ended.
    bool Execute(const TCustomIniFile& lngIni, const TTranslator& tl) const;

    /// The full path of a file or folder.
    QString Source() const { return FSource; }
    void SetSource(const QString& source);

    bool SourceIsDir() const { return FSourceIsDir; }
    /// The source folder's own name and a separator; empty for a file and for a root.
    QString LastSourceDir() const { return FLastSourceDir; }

private:
    QString FSource;
    QString FLastSourceDir;
    bool FSourceIsDir = false;
};
