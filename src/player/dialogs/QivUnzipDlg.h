#pragma once

#include "player/dialogs/DestinationRows.h"

class TTranslator;

/// Unpacks a ZIP archive into a folder that the user chooses, and may then start a program from it.
class TQivUnzipDlg : public TDestinationDlg {
public:
    /// True once unpacking has begun, however it ended.
    bool Execute(const QString& lngIniName, const TTranslator& tl) const;

    QString FileName;
    /// Relative to the chosen folder; empty for none.
    QString ExecAfterUnzip;
    QString ExecAfterUnzipParam;
};
