#pragma once

#include <QString>

class TCustomIniFile;

/// What the inspector does when a change takes effect only together with other properties.
enum TAutoSetAssoProps { aspAsk, aspAlways, aspNever };

/// The editor's own options, which belong to no project.
struct TProgramOptions {
    static TProgramOptions Read(const TCustomIniFile& ini);
    void Write(TCustomIniFile& ini) const;

    /// Every new project starts with these two.
    QString eCDInfo1;
    QString eCDInfo2;
    bool cbVirtLwAutoCreate = false;
    TAutoSetAssoProps rgAutoSetAssoProps = aspAsk;
    bool cbOpenLastOpened = false;
};
