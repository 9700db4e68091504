#pragma once

#include "foundation/settings/QivIni.h"
#include "foundation/settings/ShellFolders.h"

enum TSettingsDirType { sdSettingsCurrentUser, sdSettingsAllUser, sdProg, sdUserDefined };

/// The folders before and after a pending choice. The new ones are empty when pending choices are not in use.
struct TSettingsDirs {
    QString LocalOld;
    QString GlobalOld;
    QString LocalNew;
    QString GlobalNew;
};

/// Knows where a program keeps its settings ("local") and its data ("global"). The choice is stored in the registry,
/// or in the file "UseAppDir.ini" beside a program that travels with its settings. Whatever depends on that choice
/// throws EInvalidOperation until LoadFromReg has run.
class TGormPathList : public TShellFolders {
public:
    /// The choice of the programs that end users run, which offer no other: settings and data below the user's
    /// application data, since the program's folder is often a medium and the documents are the user's own.
    void UseUserAppData();

    /// Reads the choice, ignoring a pending one, and creates the two folders.
    TSettingsDirs LoadFromReg(const QString& mainKey, bool isPortableVer = false);
    /// With `useDirsNew` a pending choice takes effect. With `readOnly` nothing is stored or created.
    TSettingsDirs LoadFromReg(TCustomIniFile& reg, bool useDirsNew, bool readOnly);
    void SaveToReg(TCustomIniFile& reg);
    /// Puts a copy of the choice into the settings file.
    void BackupSave(TCustomIniFile& ini) const;

    /// The file beside the program that has its name, when there is one; else "Settings" in the settings folder.
    QString IniName() const;
    /// A file with the program's name in the settings folder.
    QString IniExeName() const;

    QString GetDirLocal(TSettingsDirType dirType) const;
    QString GetDirGlobal(TSettingsDirType dirType) const;
    QString GetDirLocal(const QString& additionalPath = {}) const;
    QString GetDirGlobal(const QString& additionalPath = {}) const;

    /// These create the folder and return the file's path in it, even when that fails; see PathLocalExists.
    QString CreateDirLocal(const QString& additionalPath = {}, const QString& fileName = {}) const;
    QString CreateDirGlobal(const QString& additionalPath = {}, const QString& fileName = {}) const;
    bool PathLocalExists() const { return FPathLocalExists; }
    bool PathGlobalExists() const { return FPathGlobalExists; }

    /// The folders that the vendor's programs share; they are created when missing.
    QString DictDir() const;
    /// `progName` names another product than this one.
    QString TranslationsDir(const QString& progName = {}) const;

    /// Whether the last LoadFromReg has moved a folder, and whether the last SaveToReg has left a choice pending.
    bool PathLocalChanged() const { return FPathLocalChanged; }
    bool PathGlobalChanged() const { return FPathGlobalChanged; }
    bool NeedRestart() const { return FNeedRestart; }

    /// Identifies the object in error messages.
    QString Name = "Paths";
    TQivIniFormat IniFormat = sifUnicode;
    /// "Vendor\Product"
    QString SubDirDocSettings;
    QString SubDirLocal;
    QString SubDirGlobal;
    /// Below the application data instead of the documents.
    bool UseAppDataDir = false;
    /// Give each version, and each installed copy, a choice of its own.
    QString AppVersion;
    bool SettingsPerInstance = false;

    TSettingsDirType DirTypeLocal = sdProg;
    TSettingsDirType DirTypeGlobal = sdProg;
    QString UserDirLocal;
    QString UserDirGlobal;

    /// The pending choice. Without UseDirsNew it takes effect when it is saved, and else at the next start.
    TSettingsDirType DirTypeLocalNew = sdSettingsCurrentUser;
    TSettingsDirType DirTypeGlobalNew = sdSettingsAllUser;
    QString UserDirLocalNew;
    QString UserDirGlobalNew;
    bool UseDirsNew = false;

private:
    void RequireLoaded() const;
    QString DirOf(TSettingsDirType dirType, const QString& subDir, const QString& userDir) const;
    QString SharedDir(const QString& product, const QString& name) const;
    QString IniExtension() const;
    QString MarkerFile() const;
    QString Section(bool perInstance) const;
    void ReadDirSettings(const TCustomIniFile& store, const QString& section);
    void WriteDirSettings(TCustomIniFile& store, const QString& section) const;
    void ApplyPending();

    bool FRegLoaded = false;
    bool FSettingsPerInstanceOld = false;
    bool FNeedRestart = false;
    bool FPathLocalChanged = false;
    bool FPathGlobalChanged = false;
    mutable bool FPathLocalExists = false;
    mutable bool FPathGlobalExists = false;
};
