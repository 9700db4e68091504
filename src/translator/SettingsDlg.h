#pragma once

#include <QDialog>

class TQivTranslateList;

/// Edits the two names of a language. The list gets them on "Ok".
class TSettingsDlg : public QDialog {
    Q_OBJECT
public:
    TSettingsDlg(TQivTranslateList& translateList, QWidget* parent);
};
