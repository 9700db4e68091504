#pragma once

#include "publishing/containers/Containers.h"

#include <QWidget>

class QLineEdit;
class QRadioButton;
class TCustomIniFile;
class THistoryBox;

// The second steps of the container wizard. Run checks the input, does the work, and returns how many files are done;
// it returns nothing when the input was refused.

/// Where the encrypted files go, and under which password.
class TEncryptPage : public QWidget {
public:
    TEncryptPage();

    void LoadFromIni(const TCustomIniFile& ini);
    void SaveToIni(TCustomIniFile& ini) const;
    std::optional<int> Run(const QList<TSourceFile>& files);

private:
    void PickContainer();
    bool CheckContainer();
    bool CheckPasswords();

    QRadioButton* FOneDestFile;
    QRadioButton* FMultiDestFiles;
    THistoryBox* FDestFile;
    THistoryBox* FDestDir;
    QLineEdit* FPassword;
    QLineEdit* FRepetition;
};

/// Where the containers are extracted to, and with which password.
class TDecryptPage : public QWidget {
public:
    TDecryptPage();

    void LoadFromIni(const TCustomIniFile& ini);
    void SaveToIni(TCustomIniFile& ini) const;
    std::optional<int> Run(const QStringList& containers);

private:
    QRadioButton* FIntoDestDir;
    QRadioButton* FBesideSource;
    THistoryBox* FDestDir;
    QLineEdit* FPassword;
};
