#include "publishing/update/QivOnlineUpdate.h"

#include "foundation/identity/RegMasterDlg.h"
#include "foundation/settings/CustomIniFile.h"
#include "foundation/system/Http.h"
#include "foundation/text/Encodings.h"
#include "foundation/text/Params.h"
#include "foundation/text/Versions.h"
#include "publishing/update/OnlineUpdateDlg.h"
#include "publishing/update/VersionFile.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/text/Dates.h"
#include "toolkit/text/EnumNames.h"
#include "toolkit/text/Format.h"

#include <QApplication>

#include <algorithm>

namespace {

constexpr char IntervalKey[] = "Interval";
constexpr char LastCheckKey[] = "LastCheck";
constexpr char LastMsgIDKey[] = "LastMsgID";

/// In the order of TAutoUpdateInterval.
constexpr int IntervalDays[] = {0, 28, 56, 365};
constexpr int NewsLifeDays = 180;

TAutoUpdateInterval ReadInterval(const TCustomIniFile& store) {
    return StrToEnum(store.ReadString({}, IntervalKey), aai4Weeks);
}

/// Invalid for never.
QDate ReadLastCheck(const TCustomIniFile& store) {
    try {
        return store.ReadDateTime({}, LastCheckKey, {}).date();
    } catch (const EConvertError&) {
        return {};
    }
}

void ReportNews(const QList<TNewsItem>& news, TUpdateResult& result) {
    const int lastShown = result.NewLastMsgID;
    QStringList items;
    for (const TNewsItem& item : news) {
        if (item.Date.daysTo(QDate::currentDate()) >= NewsLifeDays)
            continue;
        if (item.ID > lastShown)
            result.ShowDlg = sdUpdate;
        result.NewLastMsgID = std::max(result.NewLastMsgID, item.ID);
        items += "<li><b>" + DateToStr(item.Date) + "</b><br>" + item.Text;
    }
    if (!items.isEmpty())
        result.Msg +=
            "<br><br><b><font size=\"11\">Weitere Neuigkeiten</font></b><br><ul>" + items.join("<br><br>") + "</ul>";
}

} // namespace

void TQivOnlineUpdate::Execute(bool showAlways) {
    ApplyVantreloURLs();
    TUpdateResult result;
    if (showAlways)
        result = {sdUpdate, {}, OpenStore()->ReadInteger({}, LastMsgIDKey)};
    else if (!UrlVersionFile.isEmpty())
        result = CheckForUpdates(false);
    if (result.ShowDlg == sdNone)
        return;

    TOnlineUpdateDlg dialog(*this, result, ReadInterval(*OpenStore()), QApplication::activeWindow());
    dialog.exec();
    if (RegDlg.IsPortableVer)
        return;
    const std::unique_ptr<TCustomIniFile> store = OpenStore();
    store->WriteString({}, IntervalKey, EnumToStr(dialog.AutoUpdateInterval()));
    store->WriteInteger({}, LastMsgIDKey, dialog.NewLastMsgID());
}

TUpdateResult TQivOnlineUpdate::CheckForUpdates(bool checkAlways) {
    const std::unique_ptr<TCustomIniFile> store = OpenStore();
    TUpdateResult result{.NewLastMsgID = store->ReadInteger({}, LastMsgIDKey)};
    const TAutoUpdateInterval interval = ReadInterval(*store);
    const QDate lastCheck = ReadLastCheck(*store);
    const bool automatic = interval != aaiDisabled;

    if (checkAlways ||
        (automatic && lastCheck.isValid() && lastCheck.daysTo(QDate::currentDate()) >= IntervalDays[interval])) {
        ApplyVantreloURLs();
        Fetch(result);
    } else if (automatic && !lastCheck.isValid()) {
        // The user learns of the check before the first request leaves the machine.
        result.ShowDlg = sdUpdate;
    } else {
        return result;
    }
    if (!RegDlg.IsPortableVer)
        store->WriteDateTime({}, LastCheckKey, QDateTime::currentDateTime());
    return result;
}

std::unique_ptr<TCustomIniFile> TQivOnlineUpdate::OpenStore() const {
    return RegDlg.CreateRegistryCommon("UpdateCheck");
}

void TQivOnlineUpdate::ApplyVantreloURLs() {
    if (!VantreloURLs)
        return;
    UrlVersionFile = BuildSettings::VersionFileUrl;
    UrlProgDownload = BuildSettings::DownloadUrl;
    UrlProgChanges = BuildSettings::ChangesUrl;
}

void TQivOnlineUpdate::Fetch(TUpdateResult& result) const {
    try {
        if (UrlVersionFile.isEmpty())
            throw EHttpError("Versionsdatei-URL nicht angegeben. Wenden Sie sich an den Hersteller.");
        const TVersionFile file = TVersionFile::Parse(DecodeText(HttpGet(UrlVersionFile, Timeout)), RegDlg.ProgID);
        ReportVersion(file, result);
        ReportNews(file.News, result);
    } catch (const Exception& error) {
        result.Msg =
            "<FONT color=\"clWhite\" bgcolor=\"clRed\"><b> Fehler </b></font> " + error.Message().toHtmlEscaped();
        if (HasParam("debug"))
            result.Msg += "<br>" + UrlVersionFile.toHtmlEscaped();
    }
}

void TQivOnlineUpdate::ReportVersion(const TVersionFile& file, TUpdateResult& result) const {
    if (!file.NewVersion) {
        result.Msg = "Das Online-Update unterstützt dieses Programm zur Zeit noch nicht.";
    } else if (VersionLess(RegDlg.Version, *file.NewVersion)) {
        result.ShowDlg = sdUpdate;
        result.Msg = "<p><font size=\"12\">Die <b>neue Version " + file.NewVersion->toHtmlEscaped() +
                     "</b> ist verfügbar!</font></p>" +
                     LinkLine("<br>Download der neuen Version und Hinweise auf der <a href=\"%s\">Update-Seite</a>.",
                              UrlProgDownload) +
                     LinkLine("<br>Was ist <a href=\"%s\">neu</a>?", UrlProgChanges);
    } else {
        result.Msg = "Ihre Version ist <b>aktuell</b>." +
                     LinkLine("<br>Weitere nützliche Programme finden Sie <a href=\"%s\">hier</a>.", UrlOtherProducts);
    }
}

QString TQivOnlineUpdate::LinkLine(const QString& format, QString url) const {
    return url.isEmpty() ? QString() : Format(format, url.replace("##PROG##", RegDlg.ProgID.toLower()).toHtmlEscaped());
}
