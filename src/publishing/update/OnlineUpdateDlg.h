#pragma once

#include "publishing/update/QivOnlineUpdate.h"

#include <QDialog>

class QComboBox;
class QProgressBar;
class TRichView;

/// Shows what the update check has found, searches again on request, and offers the interval of the automatic check.
class TOnlineUpdateDlg : public QDialog {
    Q_OBJECT

public:
    TOnlineUpdateDlg(TQivOnlineUpdate& onlineUpdate, const TUpdateResult& found, TAutoUpdateInterval interval,
                     QWidget* parent = nullptr);

    /// Never aaiDisabled.
    TAutoUpdateInterval AutoUpdateInterval() const;
    int NewLastMsgID() const { return FNewLastMsgID; }

private:
    QLayout* CreateIntervalRow(TAutoUpdateInterval interval);
    void ShowMessage(const QString& html);
    void Search();

    TQivOnlineUpdate& FOnlineUpdate;
    int FNewLastMsgID;
    TRichView* FInfo;
    QProgressBar* FProgress;
    QComboBox* FInterval;
    QPushButton* FSearch;
};
