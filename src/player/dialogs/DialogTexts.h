#pragma once

#include "foundation/files/EntryChecks.h"
#include "foundation/files/FileOperations.h"

class TCustomIniFile;

// What the player's dialogs read from the language file. Whatever the file lacks is German.

/// The texts of the choice between several menus.
struct TFileChooseTexts {
    QString Caption;
    QString Title;
    QString Start;
    QString Exit;
    QString NoSelection;
};

/// The texts of the window that shows while a large project loads.
struct TStartProgressTexts {
    QString Caption;
    QString Info;
};

/// The texts of the unzip dialog.
struct TUnzipTexts {
    QString Caption;
    QString Title;
    QString DestPath;
    QString Overwrite;
    QString Ok;
    QString Cancel;
    QString Source;
    QString Size;
    QString RunAfterUnzip;
    QString TargetNotExists;
    QString Error;
    QString ExtractError;
    QString Count;
    QString Executing;
    QString FileNotExists;
};

/// The texts of the copy dialog, and of the copying that it starts.
struct TCopyFilesTexts {
    QString Caption;
    QString Title;
    QString TargetDir;
    QString All;
    QString None;
    QString Ok;
    QString Cancel;
    QString Count;
    QString Source;
    QString Error;
    QString NoFiles;
    QString SourceNotExists;
    QString TargetNotExists;
    TFileOperationTexts Operation;
};

TFileChooseTexts ReadFileChooseTexts(const TCustomIniFile& lngIni);
TStartProgressTexts ReadStartProgressTexts(const TCustomIniFile& lngIni);
TUnzipTexts ReadUnzipTexts(const TCustomIniFile& lngIni);
TCopyFilesTexts ReadCopyFilesTexts(const TCustomIniFile& lngIni);
TFolderTexts ReadFolderTexts(const TCustomIniFile& lngIni);

/// CheckCreateDir with the messages of the language file.
bool CheckCreateDirLng(const QString& dir, const QString& caption, const QString& declineMsg,
                       const TCustomIniFile& lngIni, bool askCreate);
