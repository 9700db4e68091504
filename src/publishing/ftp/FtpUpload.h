#pragma once

#include "publishing/findings/Findings.h"
#include "publishing/ftp/FtpClient.h"
#include "publishing/ftp/FtpFile.h"

/// The server, and how files are named there.
struct TFtpSettings {
    /// A password that cannot be decrypted has to be typed again.
    static TFtpSettings Read(const TCustomIniFile& ini);
    void Write(TCustomIniFile& ini) const;

    TFtpLogin Login;

    /// The base folder, below the one in which the login begins.
    QString RemoteDir;
    bool LowerFileName = false;
    bool LowerPath = false;
};

/// How far an upload has come.
struct TFtpProgress {
    /// The place in the list, counted from 1; 0 before the first file.
    int Row = 0;
    qint64 FileSent = 0;
    qint64 FileSize = 0;
    qint64 BytesTransfered = 0;
    qint64 TotalSize = 0;
};

/// Each may be left out.
struct TFtpUploadEvents {
    std::function<void(const TFinding& finding)> OnFinding;

    /// Called many times a second, also while the server is silent. False aborts the upload.
    std::function<bool(const TFtpProgress& progress)> OnProgress;

    /// Follows the finding that says the same.
    std::function<void(const QString& message)> OnConnectFailed;
};

/// Sends the checked files, replacing those of the same name. A file that fails does not stop the others.
/// The findings end with the summary.
TFindings UploadFiles(const TFtpFileList& files, const TFtpSettings& settings, const TFtpUploadEvents& events = {});
