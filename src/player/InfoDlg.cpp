#include "player/InfoDlg.h"

#include "toolkit/BuildSettings.h"

TInfoDlg::TInfoDlg() {
    ProductPrefix = "Vantrelo";
    ProductName = "Lumid Reader";
    Version = BuildSettings::Version;
    ProgID = "SPL";
    VendorID = "Vantrelo";
    CopyrightYearAuto = true;
    TRegMasterDlg::Loaded();
}

bool TInfoDlg::Execute() {
    ShowAboutDlg();
    return true;
}
