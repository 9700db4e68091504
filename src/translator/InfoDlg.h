#pragma once

#include "foundation/identity/RegMasterDlg.h"

/// Who the translation tool is: its title, the place of its settings, and its about box.
class TInfoDlg : public TRegMasterDlg {
public:
    TInfoDlg() {
        ProductPrefix = "Vantrelo";
        ProductName = "Translator";
        Version = "1.0";
        ProgID = "TRA";
        VendorID = "Vantrelo";
        CopyrightYearAuto = true;
        TRegMasterDlg::Loaded();
    }

    bool Execute() {
        ShowAboutDlg();
        return true;
    }
};
