#pragma once

#include "components/choosers/FilePage.h"

class QComboBox;

/// The open dialog's page with the material that comes with the editor, one group at a time.
class TShippedPage : public TFilePage {
    Q_OBJECT
public:
    TShippedPage(const TQivOpenDlg& settings, const TCustomIniFile& ini);

    void SaveToIni(TCustomIniFile& ini, const TQivOpenDlg& settings) const;

private:
    QComboBox* FGroups;
};
