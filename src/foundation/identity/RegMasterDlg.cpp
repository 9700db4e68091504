#include "foundation/identity/RegMasterDlg.h"

#include "foundation/files/PathText.h"
#include "foundation/identity/InfoForm.h"
#include "foundation/identity/WishDlg.h"
#include "foundation/settings/RegistryIniFile.h"
#include "foundation/system/Http.h"
#include "foundation/system/Languages.h"
#include "foundation/system/WindowsVersion.h"
#include "foundation/text/Compose.h"
#include "foundation/text/Encodings.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

#include <QApplication>
#include <QDate>

namespace {

constexpr std::chrono::seconds ContactTimeout(4);

QString JoinKeys(const QStringList& parts) {
    QString key;
    for (const QString& part : parts)
        key = CombinePathChar(key, part, u'\\');
    return key;
}

template <typename T>
void SetIfEmpty(T& value, const std::type_identity_t<T>& fallback) {
    if (value.isEmpty())
        value = fallback;
}

} // namespace

void TRegMasterDlg::Loaded() {
    FIsGerman = IsGermanLCID(GetLocaleString(liLanguageCode));
    FRegMainKey = JoinKeys({"Software", VendorID, ProductName});
    ApplyVendorDefaults();
    if (CopyrightYearAuto)
        ExtendCopyrightYear();

    const std::pair<QString, QString> obsolete[] = {{aKommentar, "aKommentar ist veraltet!"},
                                                    {aProduktName, "aProduktName ist veraltet!"},
                                                    {aVersion, "aVersion ist veraltet!"},
                                                    {aCopyrightJahr, "aCopyrightJahr ist veraltet!"}};
    for (const auto& [value, complaint] : obsolete) {
        if (!value.isEmpty())
            ShowError(complaint);
    }
}

void TRegMasterDlg::ApplyVendorDefaults() {
    // Another company's product must not show our addresses.
    if (Firma.isEmpty()) {
        Firma = BuildSettings::Vendor;
        SetIfEmpty(Adresse, QString(BuildSettings::VendorAddress).split(u'|', Qt::SkipEmptyParts));
        SetIfEmpty(TelFax, QString(BuildSettings::VendorPhone).split(u'|', Qt::SkipEmptyParts));
        SetIfEmpty(ContacDataURL, BuildSettings::ContactDataUrl);
        SetIfEmpty(FeedbackURL, BuildSettings::FeedbackUrl);
    }
    SetIfEmpty(CopyrightBy, BuildSettings::Vendor);
    SetIfEmpty(CopyrightYear, BuildSettings::CopyrightYear);
    SetIfEmpty(Homepage, BuildSettings::HomepageUrl);
    SetIfEmpty(EMail, BuildSettings::VendorMail);
}

void TRegMasterDlg::ExtendCopyrightYear() {
    const QString thisYear = QString::number(QDate::currentDate().year());
    if (CopyrightYear != thisYear)
        CopyrightYear = ConcatWithSeparator("-", CopyrightYear.section(u'-', 0, 0), thisYear);
}

QString TRegMasterDlg::AppName() const {
    return ConcatWithSeparator(" ", ProductPrefix, ProductName);
}

QString TRegMasterDlg::AppAndVer() const {
    return ConcatWithSeparator(" ", AppName(), Version);
}

QString TRegMasterDlg::AppAndVerFull() const {
    return AppAndVer();
}

QString TRegMasterDlg::AppAndFileName(const QString& fileName) const {
    return ConcatWithSeparator(" - ", StripFileExt(ExtractFileName(fileName)), AppAndVerFull());
}

QString TRegMasterDlg::GetAppInfo() const {
    return LinesToText({"App=" + AppName(), "Ver=" + Version, "Dir=" + ToNativePath(qApp->applicationFilePath()),
                        "Win=" + WindowsVersionName(GetWindowsVersion())});
}

QString TRegMasterDlg::CopyrightText() const {
    const QString claim = ConcatWithSeparator(" ", CopyrightYear, CopyrightBy);
    return claim.isEmpty() ? claim : "Copyright © " + claim;
}

QString TRegMasterDlg::CommentText() const {
    return ConcatWithSeparator3(CRLF + CRLF, GetAdditionalComment(), Comment, Comment2);
}

QString TRegMasterDlg::GetAdditionalComment() const {
    return {};
}

QString TRegMasterDlg::SubDirDocSettings() const {
    return CombinePath(VendorID, ProductName);
}

std::unique_ptr<TCustomIniFile> TRegMasterDlg::CreateRegistryMain(const QString& keyPath) const {
    return CreateRegistryIni(JoinKeys({FRegMainKey, keyPath}), IsPortableVer);
}

std::unique_ptr<TCustomIniFile> TRegMasterDlg::CreateRegistryProgID(const QString& keyPath) const {
    return CreateRegistryIni(JoinKeys({ParentDir(FRegMainKey), ProgID, keyPath}), IsPortableVer);
}

std::unique_ptr<TCustomIniFile> TRegMasterDlg::CreateRegistryCommon(const QString& keyPath) const {
    return CreateRegistryIni(JoinKeys({ParentDir(FRegMainKey), "Common", ProgID, keyPath}), IsPortableVer);
}

void TRegMasterDlg::LoadContactData() {
    if (FLoadContactOnlineDone || ContacDataURL.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        const QStringList lines = TextToLines(DecodeText(HttpGet(ContacDataURL, ContactTimeout)));
        const auto value = [&](QStringView name) { return ValueOfName(lines, name); };
        Adresse = {value(u"Street"), value(u"City"), value(u"Country")};
        SetIfEmpty(TelFax, {(FIsGerman ? "Tel: " : "Phone: ") + value(u"Phone"), "Fax: " + value(u"Fax")});
        FLoadContactOnlineDone = true;
    } catch (const EHttpError&) {
        Adresse = {"Unsere Anschrift finden Sie auf unserer Internetseite:"};
    }
}

void TRegMasterDlg::ShowAboutDlg() {
    if (FRegMainKey.isEmpty())
        throw EInvalidOperation("RegMainKey darf nicht leer sein");
    if (ProgID.isEmpty())
        throw EInvalidOperation("ProgID darf nicht leer sein!");
    if (VendorID.isEmpty())
        throw EInvalidOperation("Vendor needed!");
    LoadContactData();
    TInfoForm(*this, QApplication::activeWindow()).exec();
}

void TRegMasterDlg::ShowWishDlg() {
    TWishDlg(*this, QApplication::activeWindow()).exec();
}
