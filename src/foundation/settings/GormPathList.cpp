#include "foundation/settings/GormPathList.h"

#include "foundation/files/PathText.h"
#include "foundation/settings/RegistryIniFile.h"
#include "toolkit/Exception.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

namespace {

const QString MainSection = "SettingsDir";
const QString PerInstanceKey = "SettingsPerInstance";

void DeleteMarkerFile(const QString& marker) {
    if (FileExists(marker) && !RemoveFile(marker)) {
        ShowError(Format("Der Speicherort für die Einstellungen und/oder Ihre Daten wurde geändert. Diese Änderung "
                         "konnte jedoch nicht durchgeführt werden, da die Datei \"%s\" nicht gelöscht werden konnte. "
                         "Es werden die vorherigen Einstellungen genutzt.",
                         marker));
    }
}

QString VendorDirOf(const QString& subDir) {
    return ToStoredPath(subDir).section(u'\\', 0, 0, QString::SectionSkipEmpty);
}

bool MakeFolder(const QString& folder) {
    const TWaitCursor waitCursor;
    return ForceDirectories(folder);
}

TSettingsDirType ReadDirType(const TCustomIniFile& store, const QString& section, const QString& key,
                             TSettingsDirType fallback) {
    const int value = store.ReadInteger(section, key, fallback);
    return value >= sdSettingsCurrentUser && value <= sdUserDefined ? TSettingsDirType(value) : sdSettingsCurrentUser;
}

} // namespace

void TGormPathList::UseUserAppData() {
    UseAppDataDir = true;
    DirTypeLocal = DirTypeGlobal = DirTypeGlobalNew = sdSettingsCurrentUser;
    SettingsPerInstance = false;
}

TSettingsDirs TGormPathList::LoadFromReg(const QString& mainKey, bool isPortableVer) {
    return LoadFromReg(*CreateRegistryIni(mainKey, isPortableVer), false, false);
}

TSettingsDirs TGormPathList::LoadFromReg(TCustomIniFile& reg, bool useDirsNew, bool readOnly) {
    FRegLoaded = true;
    UseDirsNew = useDirsNew;
    SettingsPerInstance = FSettingsPerInstanceOld = reg.ReadBool(MainSection, PerInstanceKey, SettingsPerInstance);
    if (FileExists(MarkerFile())) {
        ReadDirSettings(TQivIni(MarkerFile(), sifANSI), Section(false));
    } else {
        // The program's folder is usually not the user's to write to, so only a stored choice leads there.
        DirTypeLocal = sdSettingsCurrentUser;
        ReadDirSettings(reg, Section(SettingsPerInstance));
    }

    TSettingsDirs dirs{.LocalOld = GetDirLocal(), .GlobalOld = GetDirGlobal()};
    if (useDirsNew) {
        ApplyPending();
        dirs.LocalNew = GetDirLocal();
        dirs.GlobalNew = GetDirGlobal();
        if (!readOnly)
            SaveToReg(reg);
    }
    if (!readOnly) {
        CreateDirLocal();
        CreateDirGlobal();
    }
    FPathLocalChanged = !SameFolder(dirs.LocalOld, dirs.LocalNew);
    FPathGlobalChanged = !SameFolder(dirs.GlobalOld, dirs.GlobalNew);
    return dirs;
}

void TGormPathList::SaveToReg(TCustomIniFile& reg) {
    RequireLoaded();
    if (!UseDirsNew)
        ApplyPending();
    if (DirTypeLocalNew == sdProg) {
        TQivIni marker(MarkerFile(), sifANSI);
        WriteDirSettings(marker, Section(false));
    } else {
        DeleteMarkerFile(MarkerFile());
        WriteDirSettings(reg, Section(SettingsPerInstance));
    }
    FNeedRestart = DirTypeLocal != DirTypeLocalNew || DirTypeGlobal != DirTypeGlobalNew ||
                   !SameFolder(UserDirLocal, UserDirLocalNew) || !SameFolder(UserDirGlobal, UserDirGlobalNew) ||
                   SettingsPerInstance != FSettingsPerInstanceOld;
}

void TGormPathList::BackupSave(TCustomIniFile& ini) const {
    RequireLoaded();
    WriteDirSettings(ini, Section(false));
}

QString TGormPathList::MarkerFile() const {
    return ProgramFolder() + "UseAppDir.ini";
}

QString TGormPathList::Section(bool perInstance) const {
    const QString section = MainSection + AppVersion;
    if (!perInstance)
        return section;
    return section + u'\\' + ToStoredPath(ExcludeTrailingPathDelimiter(ProgramFolder())).replace(u'\\', u'|');
}

void TGormPathList::ReadDirSettings(const TCustomIniFile& store, const QString& section) {
    DirTypeLocal = ReadDirType(store, section, "DirTypeLocal", DirTypeLocal);
    DirTypeGlobal = ReadDirType(store, section, "DirTypeGlobal", DirTypeGlobal);
    UserDirLocal = store.ReadString(section, "UserDirLocal", ProgramFolder());
    UserDirGlobal = store.ReadString(section, "UserDirGlobal", ProgramFolder());
    if (UseDirsNew) {
        DirTypeLocalNew = ReadDirType(store, section, "DirTypeLocalNew", DirTypeLocalNew);
        DirTypeGlobalNew = ReadDirType(store, section, "DirTypeGlobalNew", DirTypeGlobalNew);
        UserDirLocalNew = store.ReadString(section, "UserDirLocalNew", ProgramFolder());
        UserDirGlobalNew = store.ReadString(section, "UserDirGlobalNew", ProgramFolder());
    } else {
        DirTypeLocalNew = DirTypeLocal;
        DirTypeGlobalNew = DirTypeGlobal;
        UserDirLocalNew = UserDirLocal;
        UserDirGlobalNew = UserDirGlobal;
    }
}

void TGormPathList::WriteDirSettings(TCustomIniFile& store, const QString& section) const {
    store.WriteInteger(section, "DirTypeLocal", DirTypeLocal);
    store.WriteString(section, "UserDirLocal", UserDirLocal);
    store.WriteInteger(section, "DirTypeGlobal", DirTypeGlobal);
    store.WriteString(section, "UserDirGlobal", UserDirGlobal);
    store.WriteBool(MainSection, PerInstanceKey, SettingsPerInstance);
    store.WriteInteger(section, "DirTypeLocalNew", DirTypeLocalNew);
    store.WriteString(section, "UserDirLocalNew", UserDirLocalNew);
    store.WriteInteger(section, "DirTypeGlobalNew", DirTypeGlobalNew);
    store.WriteString(section, "UserDirGlobalNew", UserDirGlobalNew);
}

void TGormPathList::ApplyPending() {
    DirTypeLocal = DirTypeLocalNew;
    DirTypeGlobal = DirTypeGlobalNew;
    UserDirLocal = UserDirLocalNew;
    UserDirGlobal = UserDirGlobalNew;
}

void TGormPathList::RequireLoaded() const {
    if (!FRegLoaded)
        throw EInvalidOperation(Name + ".LoadFromReg muss zuerst aufgerufen werden.");
}

QString TGormPathList::DirOf(TSettingsDirType dirType, const QString& subDir, const QString& userDir) const {
    RequireLoaded();
    const auto below = [&](const char* placeholder) {
        return ToNativePath(CombinePath3(GetShellPath(placeholder), SubDirDocSettings, subDir));
    };
    switch (dirType) {
    case sdSettingsCurrentUser:
        return below(UseAppDataDir ? "%APPDATA%" : "%PERSONAL%");
    case sdSettingsAllUser:
        return below(UseAppDataDir ? "%COMMON_APPDATA%" : "%COMMON_DOCUMENTS%");
    case sdProg:
        return ToNativePath(CombinePath(ProgramFolder(), subDir));
    default:
        return userDir;
    }
}

QString TGormPathList::GetDirLocal(TSettingsDirType dirType) const {
    return DirOf(dirType, SubDirLocal, UserDirLocal);
}

QString TGormPathList::GetDirGlobal(TSettingsDirType dirType) const {
    return DirOf(dirType, SubDirGlobal, UserDirGlobal);
}

QString TGormPathList::GetDirLocal(const QString& additionalPath) const {
    return CombinePath(GetDirLocal(DirTypeLocal), additionalPath);
}

QString TGormPathList::GetDirGlobal(const QString& additionalPath) const {
    return CombinePath(GetDirGlobal(DirTypeGlobal), additionalPath);
}

QString TGormPathList::CreateDirLocal(const QString& additionalPath, const QString& fileName) const {
    const QString folder = GetDirLocal(additionalPath);
    FPathLocalExists = MakeFolder(folder);
    return CombinePath(folder, fileName);
}

QString TGormPathList::CreateDirGlobal(const QString& additionalPath, const QString& fileName) const {
    const QString folder = GetDirGlobal(additionalPath);
    FPathGlobalExists = MakeFolder(folder);
    return CombinePath(folder, fileName);
}

QString TGormPathList::IniExtension() const {
    return IniFormat == sifXML ? ".xml" : ".ini";
}

QString TGormPathList::IniName() const {
    RequireLoaded();
    const QString own = ChangeFileExt(ProgramFile, IniExtension());
    return FileExists(own) ? own : CreateDirLocal({}, "Settings" + IniExtension());
}

QString TGormPathList::IniExeName() const {
    return CreateDirLocal({}, ChangeFileExt(ExtractFileName(ProgramFile), IniExtension()));
}

QString TGormPathList::SharedDir(const QString& product, const QString& name) const {
    RequireLoaded();
    const QString folder = ToNativePath(CombinePath3(GetShellPath("%COMMON_DOCUMENTS%"), product, name));
    ForceDirectories(folder);
    return folder;
}

QString TGormPathList::DictDir() const {
    return SharedDir(VendorDirOf(SubDirDocSettings), "SpellChecker");
}

QString TGormPathList::TranslationsDir(const QString& progName) const {
    const QString product =
        progName.isEmpty() ? SubDirDocSettings : CombinePath(VendorDirOf(SubDirDocSettings), progName);
    return SharedDir(product, "Translations");
}
