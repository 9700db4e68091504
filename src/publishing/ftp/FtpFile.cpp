#include "publishing/ftp/FtpFile.h"

#include "foundation/settings/CustomIniFile.h"
#include "foundation/text/UrlChars.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/text/Format.h"

QString TFtpFile::GetUseDestFileName() const {
    return DestFileName.isEmpty() ? ExtractFileName(FileName) : DestFileName;
}

void TFtpFile::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    FileName = ini.ReadString(section, "FileName");
    FTPDir = ini.ReadString(section, "FTPDir");
    DestFileName = ini.ReadString(section, "DestFileName");
}

void TFtpFile::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.WriteString(section, "FileName", FileName);
    ini.WriteString(section, "FTPDir", FTPDir);
    ini.WriteString(section, "DestFileName", DestFileName);
}

QStringList FindInvalidUrlChars(const TFtpFileList& files) {
    QStringList lines;
    const auto check = [&](const QString& text, bool isPath, const QString& format) {
        for (qsizetype done = 0; const int badPos = CheckUrlChars(text.sliced(done), isPath).BadPos;) {
            done += badPos;
            lines += Format(format, text[done - 1], done, text);
        }
    };
    for (const auto& file : files) {
        if (!file->Checked)
            continue;
        check(file->GetUseDestFileName(), false, "Ungültiges Zeichen \"%s\" an Position %d im Dateiname \"%s\"");
        check(file->FTPDir, true, "Ungültiges Zeichen \"%s\" an Position %d im Pfad \"%s\"");
    }
    return lines;
}
