#pragma once

#include "foundation/tables/StringStrList.h"

#include <QDialog>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;
class TGormPathList;
class TListViewSorter;

/// Assigns language files to language codes, in a copy of the project's list.
class TLangLinkDlg : public QDialog {
    Q_OBJECT

public:
    TLangLinkDlg(const TGormPathList& paths, TStringStrList lngFiles, QWidget* parent = nullptr);

    const TStringStrList& LngFiles() const { return FLngFiles; }

    /// Another project file of the medium sets the languages.
    bool DontLangLink() const;
    void SetDontLangLink(bool dont);

    void SetFilter(const QString& text);

    void accept() override;
    /// Asks first when something has changed.
    void reject() override;

private:
    QMenuBar* CreateMenu();
    void SetUpList();
    QWidget* CreateEditPart();

    void Fill();
    void SelectionChanged();
    void ShowSelection();
    void SetPending(bool pending);
    void StorePending();
    void Discard();

    void ChooseLngFile();
    void EditLngFile();
    void OpenMapping();
    void SaveMapping();
    void SaveAsDefault();

    const TGormPathList& FPaths;
    TStringStrList FLngNames;
    TStringStrList FLngFiles;
    /// The rows to which the text in the field belongs.
    QList<QTreeWidgetItem*> FEditedRows;
    bool FPending = false;
    bool FChanged = false;

    QCheckBox* FDontLangLink;
    QLineEdit* FFilter;
    QTreeWidget* FList;
    TListViewSorter* FSorter;
    QLabel* FFileLabel;
    QLineEdit* FFile;
    QAbstractButton* FChoose;
    QPushButton* FPost;
    QPushButton* FDiscard;
};
