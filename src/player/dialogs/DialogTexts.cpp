#include "player/dialogs/DialogTexts.h"

#include "foundation/settings/CustomIniFile.h"

namespace {

auto SectionReader(const TCustomIniFile& lngIni, const char* section) {
    return
        [&lngIni, section](const char* key, const QString& german) { return lngIni.ReadString(section, key, german); };
}

QString ReadCancelCaption(const TCustomIniFile& lngIni) {
    const QString german = "Abbrechen";
    const QString caption = lngIni.ReadString("All", "btnCancel", german);
    return caption.isEmpty() ? german : caption;
}

} // namespace

TFileChooseTexts ReadFileChooseTexts(const TCustomIniFile& lngIni) {
    const auto text = SectionReader(lngIni, "FileChoose");
    return {
        .Caption = text("Caption", "Menü auswählen"),
        .Title = text("lTitle", "Wählen Sie ein Menü und dann den Schalter Starten."),
        .Start = text("btnStart", "Starten"),
        .Exit = text("btnExit", "Beenden"),
        .NoSelection = text("NoSelection", "Bitte wählen Sie ein Menü aus der Liste aus."),
    };
}

TStartProgressTexts ReadStartProgressTexts(const TCustomIniFile& lngIni) {
    const auto text = SectionReader(lngIni, "StartProgressDlg");
    return {
        .Caption = text("Caption", "Bitte warten..."),
        .Info = text("lInfo", "Bitte warten Sie, bis das Programm geladen ist..."),
    };
}

TUnzipTexts ReadUnzipTexts(const TCustomIniFile& lngIni) {
    const auto text = SectionReader(lngIni, "Unzip");
    return {
        .Caption = text("Caption", "ZIP-Datei entpacken"),
        .Title = text("Title", "Wählen Sie ein Zielverzeichnis und dann den Schalter Entpacken."),
        .DestPath = text("DestPath", "Zielverzeichnis"),
        .Overwrite = text("Overwrite", "Vorhandene Dateien überschreiben"),
        .Ok = text("btnOK", "&Entpacken"),
        .Cancel = ReadCancelCaption(lngIni),
        .Source = text("UnzipSource", "Dateien entpacken aus:"),
        .Size = text("UnzipSize", "Entpackte Größe:"),
        .RunAfterUnzip = text("RunAfterUnzip", "Nach dem Entpacken %s starten"),
        .TargetNotExists = text("ErrorUnzipTargetNotExists",
                                "Dateien konnten nicht entpackt werden. Das Zielverzeichnis \"%s\" existiert nicht."),
        .Error = text("Error", "Beim Entpacken ist ein Fehler aufgetreten."),
        .ExtractError = text("ExtractError", "Fehler beim Entpacken:"),
        .Count = text("UnzipCount", "Dateien entpackt:"),
        .Executing = text("Executing", "Starte %s"),
        .FileNotExists =
            text("FileNotExists", "Die Datei \"%s\" konnte nicht ausgeführt werden. Die Datei existiert nicht."),
    };
}

TCopyFilesTexts ReadCopyFilesTexts(const TCustomIniFile& lngIni) {
    const auto text = SectionReader(lngIni, "CopyFilesDlg");
    const TFileOperationTexts german;
    return {
        .Caption = text("Caption", "Dateien kopieren"),
        .Title = text("lTitle", "Wählen Sie das Zielverzeichnis, die Dateien, die Sie kopieren möchten und dann den "
                                "Schalter 'Kopieren'."),
        .TargetDir = text("lTargetDir", "Zielverzeichnis"),
        .All = text("btnAll", "&Alle"),
        .None = text("btnNone", "&Keine"),
        .Ok = text("btnOK", "&Kopieren"),
        .Cancel = ReadCancelCaption(lngIni),
        .Count = text("lCntFiles", "Zum Kopieren ausgewählt: %d"),
        .Source = text("lvFiles.Columns[0]", "Quelle:"),
        .Error = text("ErrorCopy", "Dateien konnten nicht kopiert werden!"),
        .NoFiles = text("ErrorCopyNoFiles", "Es sind keine Dateien zum Kopieren ausgewählt."),
        .SourceNotExists = text("ErrorCopySourceNotExists", "Die Quelldatei \"%s\" existiert nicht"),
        .TargetNotExists = text("ErrorCopyTargetNotExists", "Das Zielverzeichnis \"%s\" existiert nicht."),
        .Operation = {.Copying = text("Copying", german.Copying),
                      .AskOverwrite = text("AskOverwrite", german.AskOverwrite),
                      .CopyError = text("ErrorCopyFile", german.CopyError),
                      .CopyIntoItself = text("ErrorCopyIntoItself", german.CopyIntoItself)},
    };
}

TFolderTexts ReadFolderTexts(const TCustomIniFile& lngIni) {
    const auto text = SectionReader(lngIni, "All");
    const TFolderTexts german;
    return {
        .NoPath = text("FdmNoPath", german.NoPath),
        .NoDrive = text("FdmNoDrive", german.NoDrive),
        .IllegalCharInPath = text("FdmIllegalCharInPath", german.IllegalCharInPath),
        .AskCreateDir = text("FdmAskCreateDir", german.AskCreateDir),
        .DirNotCreated = text("FdmDirNotCreated", german.DirNotCreated),
        .OtherCreateDirError = text("FdmOtherCreateDirError", german.OtherCreateDirError),
    };
}

bool CheckCreateDirLng(const QString& dir, const QString& caption, const QString& declineMsg,
                       const TCustomIniFile& lngIni, bool askCreate) {
    return CheckCreateDir(dir, caption, declineMsg, askCreate, ReadFolderTexts(lngIni));
}
