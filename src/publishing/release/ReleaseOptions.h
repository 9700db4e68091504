#pragma once

#include <QString>

class TCustomIniFile;

/// How a release run goes. Each member has the name of its key in the editor's settings, and of its control.
struct TReleaseOptions {
    enum TSaving { svAutomatic, svAsk };

    static TReleaseOptions Read(const TCustomIniFile& ini);
    void Write(TCustomIniFile& ini) const;

    bool cbStartReader = true;
    bool cbStartReaderNoError = true;
    bool cbUseVirtDrive = false;
    bool cbMinimizeAll = false;
    bool cbLngCode = false;
    QString eLngCode;
    TSaving rgSave = svAsk;
};

/// One of the options that are on or off.
struct TReleaseSwitch {
    const char* Name;
    bool TReleaseOptions::*Member;
    const char* Caption;
};

inline constexpr char NoErrorCaption[] = "Reader nur starten wenn keine Fehler";
inline constexpr char VirtDriveCaption[] = "Im virtuellen Laufwerk testen";

inline constexpr TReleaseSwitch ReleaseSwitches[] = {
    {"cbStartReader", &TReleaseOptions::cbStartReader, "Nach Prüfung Reader starten"},
    {"cbStartReaderNoError", &TReleaseOptions::cbStartReaderNoError, NoErrorCaption},
    {"cbUseVirtDrive", &TReleaseOptions::cbUseVirtDrive, VirtDriveCaption},
    {"cbMinimizeAll", &TReleaseOptions::cbMinimizeAll, "Vorm Reader-Start alle Fenster minimieren"},
    {"cbLngCode", &TReleaseOptions::cbLngCode, "Sprachcode"},
};
