#pragma once

#include "toolkit/graphics/Picture.h"

#include <QObject>
#include <QStringList>

#include <memory>

class TCustomIniFile;

/// Who a program is and who made it: its names, the place of its settings, its about box and its feedback dialog.
/// Set the fields, then call Loaded.
class TRegMasterDlg : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Derives the main key and the copyright years, and takes the vendor's data from the build settings where none
    /// were given.
    virtual void Loaded();

    /// "Vantrelo Lumid", and the same with the version.
    QString AppName() const;
    QString AppAndVer() const;
    virtual QString AppAndVerFull() const;

    /// The window title for a document: "Demo - Vantrelo Lumid 2.1".
    QString AppAndFileName(const QString& fileName) const;

    /// The lines that a user sends to the vendor's support.
    virtual QString GetAppInfo() const;
    QString CopyrightText() const;
    QString CommentText() const;

    QString GetRegMainKey() const { return FRegMainKey; }
    void SetRegMainKey(const QString& key) { FRegMainKey = key; }

    /// The program's folder below the shared documents.
    QString SubDirDocSettings() const;

    /// Settings stores below the main key, beside it under ProgID, and under "Common" and ProgID.
    std::unique_ptr<TCustomIniFile> CreateRegistryMain(const QString& keyPath) const;
    std::unique_ptr<TCustomIniFile> CreateRegistryProgID(const QString& keyPath) const;
    std::unique_ptr<TCustomIniFile> CreateRegistryCommon(const QString& keyPath) const;

    /// Throws EInvalidOperation when the main key, ProgID or VendorID is missing.
    void ShowAboutDlg();
    void ShowWishDlg();

    QString ProductPrefix;
    QString ProductName;
    QString Version;
    QString Edition;
    /// "JIX", "SPL" or "TRA".
    QString ProgID;
    QString VendorID;
    /// Keeps the settings stores out of the registry.
    bool IsPortableVer = false;

    /// In place of the about box's own title.
    QString Caption;
    QString Comment;
    QString Comment2;
    QString CopyrightBy;
    /// A year or a range of years, which CopyrightYearAuto extends to the present.
    QString CopyrightYear;
    bool CopyrightYearAuto = false;

    QString Firma;
    QString Firma2;
    QStringList Adresse;
    QStringList TelFax;
    QString Homepage;
    QString EMail;
    TPicture VendorLogo;
    bool VendorLogoTransparent = true;
    /// A file of Name=Value lines with the current postal address.
    QString ContacDataURL;
    /// With one %s for ProgID.
    QString FeedbackURL;

    /// Obsolete; Loaded complains about each that is set.
    QString aKommentar;
    QString aProduktName;
    QString aVersion;
    QString aCopyrightJahr;

protected:
    /// Leads the comments of the about box.
    virtual QString GetAdditionalComment() const;

private:
    void ExtendCopyrightYear();
    void ApplyVendorDefaults();
    void LoadContactData();

    QString FRegMainKey;
    bool FIsGerman = false;
    bool FLoadContactOnlineDone = false;
};
