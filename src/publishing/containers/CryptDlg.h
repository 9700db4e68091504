#pragma once

#include <QDialog>

class QLabel;
class QStackedWidget;
class TCryptFileList;
class TDecryptPage;
class TEncryptPage;

/// The wizard that encrypts files into containers and decrypts them again, in two steps each.
/// It has a settings file of its own.
class TCryptDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCryptDlg(QWidget* parent = nullptr);

    void done(int result) override;

private:
    /// In the order of the notebook: V encrypts, E decrypts.
    enum TPage { pgV1, pgV2, pgE1, pgE2 };

    /// The side menu with the two tasks and the commands of the whole wizard.
    QWidget* BuildMenu();
    void ShowPage(TPage page);
    void GoForward();
    void ShowOutcome(const QString& format, std::optional<int> done, qsizetype count);

    const QString FIniName;
    TCryptFileList* FSources;
    TEncryptPage* FEncryptPage;
    TCryptFileList* FContainers;
    TDecryptPage* FDecryptPage;
    QStackedWidget* FPages;
    QLabel* FTitle;
    QLabel* FOutcome;
    QPushButton* FBack = nullptr;
    QPushButton* FForward = nullptr;
    QAction* FEncrypt = nullptr;
    QAction* FDecrypt = nullptr;
    TPage FPage = pgV1;
};
