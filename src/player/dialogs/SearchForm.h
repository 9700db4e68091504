#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QVBoxLayout;
class TSearchDlg;
struct TSearchResult;

/// The window of TSearchDlg. It hands what the user has entered back to that when it closes.
class TSearchForm : public QDialog {
    Q_OBJECT
public:
    TSearchForm(TSearchDlg& searchDlg, QWidget* parent);

    bool Found() const { return FFound; }
    void ShowProgress(qint64 position, qint64 max);

public slots:
    void done(int result) override;

private:
    void CreateInputs(QVBoxLayout& layout);
    void CreateOptions(QVBoxLayout& layout);
    void CreateInfo(QVBoxLayout& layout);
    void CreateButtons(QVBoxLayout& layout);

    QString Verb() const;
    void StartAnew();
    void Search();
    void ShowOutcome(const TSearchResult& result);
    void SetInfo(const QString& text, const QIcon& icon = {});
    void StoreOptions();
    void ShowHelp();

    TSearchDlg& FSearchDlg;
    bool FFound = false;
    bool FNewSearch = true;

    QComboBox* FSearchIn;
    QComboBox* FSearchText;
    QCheckBox* FFromSelection;
    QList<QCheckBox*> FOptions;
    QProgressBar* FBar;
    QLabel* FInfoIcon;
    QLabel* FInfo;
    QPushButton* FSearch;
};
