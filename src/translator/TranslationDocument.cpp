#include "translator/TranslationDocument.h"

#include "foundation/files/PathText.h"
#include "foundation/identity/RegMasterDlg.h"
#include "toolkit/Exception.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

namespace {

const QString SettingsSection = "FileLS";

} // namespace

TTranslationDocument::TTranslationDocument(QString translationsDir, TRegMasterDlg& identity)
    : TFileLoaderSaver(nullptr, SettingsSection), FTranslationsDir(std::move(translationsDir)) {
    RegDlg = &identity;
    Extension = "tra";
    OpenDlg = new TOpenDialog(this);
    SaveDlg = new TSaveDialog(this);
    OpenDlg->InitialDir = SaveDlg->InitialDir = FTranslationsDir;

    OnFileNew = [this](const QString&) { return Load({}); };
    OnFileOpen = [this](const QString& fileName) { return Load(fileName); };
    OnFileSave = [this](const QString& fileName, bool) { return Save(fileName); };
    OnFileClose = [this](const QString&) {
        TranslateList.Clear();
        return true;
    };
}

void TTranslationDocument::LoadSettings(const TCustomIniFile& ini) {
    LoadFromIni(ini, SettingsSection);
    ReOpenLastEnabled = false;
    OpenDlg->Filter = SaveDlg->Filter = "Vantrelo Translator Sprachdateien (*.jixt)|*.tra";
}

void TTranslationDocument::SaveSettings(TCustomIniFile& ini) const {
    SaveToIni(ini, SettingsSection);
}

bool TTranslationDocument::Load(const QString& fileName) {
    try {
        const TWaitCursor busy;
        if (!TranslateList.LoadFromFile(CombinePath(FTranslationsDir, "German.tra"), fileName))
            return false;
    } catch (const Exception& error) {
        ShowError(Format("Die Datei \"%s\" konnte nicht geöffnet werden.", fileName) + u' ' + error.Message());
        return false;
    }
    TranslateList.ProgID = "JIX";
    return true;
}

bool TTranslationDocument::Save(const QString& fileName) {
    emit OnSaving();
    try {
        TranslateList.SaveToFile(fileName);
    } catch (const Exception& error) {
        ShowError("Die Datei konnte nicht gespeichert werden. " + error.Message());
        return false;
    }
    if (const QString folder = ExtractFilePath(fileName); !SameFolder(folder, FTranslationsDir)) {
        ShowWarning(Format("Speichern Sie die Datei immer unter \"%s\" damit sie vom Vantrelo Lumid gefunden wird. Sie "
                           "haben die Datei jedoch unter \"%s\" gespeichert.",
                           FTranslationsDir, folder));
    }
    return true;
}
