#pragma once

#include "foundation/identity/RegMasterDlg.h"

/// Who the player is: the place of its settings, and its about box.
class TInfoDlg : public TRegMasterDlg {
public:
    TInfoDlg();

    bool Execute();
};
