#pragma once

#include "foundation/settings/QivIni.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QRadioButton;
class QToolButton;

/// What the unzip and the copy dialog are both told.
struct TDestinationDlg {
    /// The headline and the window's caption; when empty they come from the language file.
    QString Title;
    QString Caption;
    /// The folder that is proposed.
    QString Destination;
    /// The settings file that keeps the folders used; without one nothing is remembered.
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
};

/// The choice between two folders, the proposed one and the user's own, each with its history and a browse button.
class TDestinationRows : public QWidget {
    Q_OBJECT
public:
    /// The histories are kept in and below `section`. `subFolder` is added to the proposal and to every folder
    /// that the user browses to.
    TDestinationRows(const TDestinationDlg& settings, QString section, const QString& caption, QString subFolder = {});

    /// The folder of the chosen row.
    QString Folder() const;

    void AddFolderToHistory();
    void SaveHistory() const;

signals:
    void OnFolderChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TRow {
        QRadioButton* Choice;
        QComboBox* Path;
        QToolButton* Browse;
    };

    TRow AddRow(QGridLayout& grid, int number);
    const TRow& ChosenRow() const;
    void ShowChoice();
    void Browse();
    void LoadHistory();

    const TDestinationDlg& FSettings;
    QString FSection;
    QString FSubFolder;
    TRow FProposed;
    TRow FOwn;
};
