#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QPushButton;
class TFileLoaderSaver;
class THintListBox;
class TImageItemDelegate;
class TProductBanner;
class TQivLabel;
class TRegMasterDlg;

/// What a main window shows while no document is open: the product, the last files, the buttons for a new and for
/// another document, and up to two links.
class TFrmReOpen : public QFrame {
    Q_OBJECT
public:
    explicit TFrmReOpen(QWidget* parent = nullptr);

    /// Whose recent files are listed and opened. Its extension has to be set by now.
    void SetFileLoaderSaver(TFileLoaderSaver* document);
    void SetInfoDlg(const TRegMasterDlg* identity);

    // A button without an action, and a label without a text, is hidden.
    void SetActionNew(QAction* action);
    void SetActionOpen(QAction* action);
    void SetHelpCaption(const QString& caption);
    void SetExtraCaption(const QString& caption);
    void SetExtra2Caption(const QString& caption);

    void FillReOpenList();

    /// Filling selects the first entry and gives the list the focus of its window.
    bool SelectFirst = true;

signals:
    void ExtraClick();
    void Extra2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetUpList();
    QWidget* CreateFilesPanel();
    QWidget* CreateLinksPanel();
    QString PathAt(int index) const;
    void OpenSelected();
    void AskToClearList();
    void ShowMenu(QPoint position);

    QPointer<TFileLoaderSaver> FDocument;
    bool FOpening = false;
    TProductBanner* FBanner;
    QLabel* FHelp;
    THintListBox* FList;
    TImageItemDelegate* FItems = nullptr;
    QLabel* FNoFiles;
    QPushButton* FNew;
    QPushButton* FOpen;
    TQivLabel* FExtra;
    TQivLabel* FExtra2;
};
