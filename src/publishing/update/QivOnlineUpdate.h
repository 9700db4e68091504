#pragma once

#include <QObject>

#include <chrono>
#include <memory>

class TCustomIniFile;
class TRegMasterDlg;
struct TVersionFile;

enum TShowDlg { sdNone, sdUpdate };

/// What a check has found.
struct TUpdateResult {
    /// Whether it is worth a dialog that nobody has asked for.
    TShowDlg ShowDlg = sdNone;
    /// HTML, with font sizes in points.
    QString Msg;
    /// The highest number of a news item that has been seen.
    int NewLastMsgID = 0;
};

/// Asks the vendor's server for a newer version and for news, and remembers when it did and what was shown.
class TQivOnlineUpdate {
    Q_GADGET

public:
    enum TAutoUpdateInterval { aaiDisabled, aai4Weeks, aai8Weeks, aai1Year };
    Q_ENUM(TAutoUpdateInterval)

    explicit TQivOnlineUpdate(const TRegMasterDlg& regDlg) : RegDlg(regDlg) {}

    /// Shows the dialog, or without `showAlways` does the automatic check, which needs an address.
    void Execute(bool showAlways);

    /// Without `checkAlways` the server is asked only when the interval has passed.
    TUpdateResult CheckForUpdates(bool checkAlways);

    const TRegMasterDlg& RegDlg;
    /// The addresses of the build settings replace the first three below.
    bool VantreloURLs = true;
    QString UrlVersionFile;
    /// In these "##PROG##" stands for the program identifier.
    QString UrlProgDownload;
    QString UrlProgChanges;
    QString UrlOtherProducts;
    std::chrono::milliseconds Timeout = std::chrono::seconds(10);

private:
    std::unique_ptr<TCustomIniFile> OpenStore() const;
    void ApplyVantreloURLs();
    void Fetch(TUpdateResult& result) const;
    void ReportVersion(const TVersionFile& file, TUpdateResult& result) const;
    /// Empty without an address.
    QString LinkLine(const QString& format, QString url) const;
};

using TAutoUpdateInterval = TQivOnlineUpdate::TAutoUpdateInterval;
using enum TQivOnlineUpdate::TAutoUpdateInterval;
