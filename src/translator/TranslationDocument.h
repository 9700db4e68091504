#pragma once

#include "foundation/document/FileLoaderSaver.h"
#include "translator/TranslateList.h"

/// The language file that is open: it reads and writes the list, and reports what goes wrong.
class TTranslationDocument : public TFileLoaderSaver {
    Q_OBJECT
public:
    /// `translationsDir` holds the reference file, and is where the translations belong.
    TTranslationDocument(QString translationsDir, TRegMasterDlg& identity);

    QString TranslationsDir() const { return FTranslationsDir; }

    void LoadSettings(const TCustomIniFile& ini);
    void SaveSettings(TCustomIniFile& ini) const;

    /// Empty while no file is open.
    TQivTranslateList TranslateList;

signals:
    /// The last moment to put what is being typed into the list.
    void OnSaving();

private:
    bool Load(const QString& fileName);
    bool Save(const QString& fileName);

    QString FTranslationsDir;
};
