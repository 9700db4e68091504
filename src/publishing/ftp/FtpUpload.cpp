#include "publishing/ftp/FtpUpload.h"

#include "foundation/crypt/IniCrypt.h"
#include "foundation/files/FileSizes.h"
#include "foundation/files/FileTypes.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"

#include <QScopeGuard>

namespace {

const QString Section = "FTPServer";

/// One run of UploadFiles.
class TUpload {
public:
    TUpload(const TFtpSettings& settings, const TFtpUploadEvents& events) : FSettings(settings), FEvents(events) {
        FFtp.OnWork = [this](qint64 sent) { return ReportProgress(sent); };
    }

    TFindings Run(const TFtpFileList& files) {
        if (Connect()) {
            if (ForceDir(QString(FSettings.RemoteDir).replace(u'\\', u'/'), true))
                SendAll(files);
            FFtp.Disconnect();
            Report(fkInfo, "Verbindung getrennt.");
        }
        if (FAborted)
            Report(fkError, "Die Übertragung wurde abgebrochen.");
        const TFinding summary = FFindings.Summary("Übertragung");
        Report(summary.Kind, summary.Text);
        return FFindings;
    }

private:
    bool Connect() {
        Report(fkInfo, "Verbinde mit dem Server...");
        try {
            FFtp.Connect(FSettings.Login);
        } catch (const Exception& error) {
            ReportFailure(error.Message());
            if (!FAborted && FEvents.OnConnectFailed)
                FEvents.OnConnectFailed(error.Message());
            return false;
        }
        Report(fkInfo, "Verbunden.");
        return true;
    }

    bool ForceDir(const QString& folder, bool stay) {
        if (FtpForceDir(FFtp, folder, stay))
            return true;
        ReportFailure(Format("Der Ordner \"%s\" konnte auf dem Server nicht angelegt werden.", folder));
        return false;
    }

    void SendAll(const TFtpFileList& files) {
        for (const auto& file : files)
            FProgress.TotalSize += file->Checked ? std::max<qint64>(GetFileSize64(file->FileName), 0) : 0;

        for (const auto& file : files) {
            ++FProgress.Row;
            if (!ReportProgress(0))
                break;
            if (!file->Checked)
                continue;
            if (FileExists(file->FileName))
                Send(*file);
            else
                Report(fkError, Format("Die Datei \"%s\" existiert nicht und wurde nicht übertragen.", file->FileName));
        }
    }

    void Send(const TFtpFile& file) {
        Report(fkInfo, Format("Verarbeite Datei \"%s\"", file.FileName));
        FProgress.FileSize = GetFileSize64(file.FileName);
        const auto finish = qScopeGuard([this] { FSentBefore += std::exchange(FProgress.FileSize, 0); });

        const QString folder = FSettings.LowerPath ? file.FTPDir.toLower() : file.FTPDir;
        const QString name = FSettings.LowerFileName ? file.GetUseDestFileName().toLower() : file.GetUseDestFileName();
        if (!folder.isEmpty() && !ForceDir(folder, false))
            return;

        const TFtpMode mode = IsTextFileExt(name) ? fmAscii : fmBinary;
        Report(fkInfo, QString("Übertragungsmodus: ") + (mode == fmAscii ? "ASCII" : "Binär"));
        try {
            // A slash at the start would lead to the server's root.
            FFtp.Put(file.FileName, (folder.split(u'/', Qt::SkipEmptyParts) << name).join(u'/'), mode);
        } catch (const Exception& error) {
            ReportFailure(error.Message());
        }
    }

    bool ReportProgress(qint64 fileSent) {
        FProgress.FileSent = fileSent;
        FProgress.BytesTransfered = FSentBefore + fileSent;
        FAborted = FAborted || (FEvents.OnProgress && !FEvents.OnProgress(FProgress));
        return !FAborted;
    }

    /// What fails because of an abort is not worth a line of its own.
    void ReportFailure(const QString& text) {
        if (!FAborted)
            Report(fkError, text);
    }

    void Report(TFindingKind kind, const QString& text) {
        FFindings.Add({kind, text, {}});
        if (FEvents.OnFinding)
            FEvents.OnFinding(FFindings.All().last());
    }

    const TFtpSettings& FSettings;
    const TFtpUploadEvents& FEvents;
    TFindings FFindings;
    TFtpProgress FProgress;
    qint64 FSentBefore = 0;
    bool FAborted = false;
    TFtpClient FFtp;
};

} // namespace

TFtpSettings TFtpSettings::Read(const TCustomIniFile& ini) {
    TFtpSettings settings{.Login = {.Server = ini.ReadString(Section, "Server"),
                                    .User = ini.ReadString(Section, "User"),
                                    .Passive = ini.ReadBool(Section, "Passiv", true)},
                          .RemoteDir = ini.ReadString(Section, "RemoteDir"),
                          .LowerFileName = ini.ReadBool(Section, "LowerFileName", false),
                          .LowerPath = ini.ReadBool(Section, "LowerPath", false)};
    try {
        settings.Login.Password = ReadIniCrypted(ini, Section, "P2", BuildSettings::UploadKey);
    } catch (const EReadError&) {
        settings.Login.Password.clear();
    }
    return settings;
}

void TFtpSettings::Write(TCustomIniFile& ini) const {
    ini.WriteString(Section, "Server", Login.Server);
    ini.WriteString(Section, "User", Login.User);
    WriteIniCrypted(ini, Section, "P2", BuildSettings::UploadKey, Login.Password);
    ini.WriteString(Section, "RemoteDir", RemoteDir);
    ini.WriteBool(Section, "LowerFileName", LowerFileName);
    ini.WriteBool(Section, "LowerPath", LowerPath);
    ini.WriteBool(Section, "Passiv", Login.Passive);
}

TFindings UploadFiles(const TFtpFileList& files, const TFtpSettings& settings, const TFtpUploadEvents& events) {
    return TUpload(settings, events).Run(files);
}
