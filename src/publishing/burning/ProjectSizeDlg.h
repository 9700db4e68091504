#pragma once

#include <QDialog>

class QLabel;
class QTreeWidget;

/// Tells how large the project folder is, and how much room that leaves on the common discs.
class TProjectSizeDlg : public QDialog {
    Q_OBJECT

public:
    TProjectSizeDlg(const QString& projectRoot, QString iniName, QWidget* parent = nullptr);
    ~TProjectSizeDlg() override;

private:
    void CalcProjectSize(const QString& projectRoot);

    QString FIniName;
    QLabel* FTotal;
    QTreeWidget* FMedia;
};
