#pragma once

#include "foundation/tables/StringStrList.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TListViewSorter;

/// Lets the author choose one language code, or several, from all that there are.
class TLangCodeDlg : public QDialog {
    Q_OBJECT

public:
    /// `lngCodes` are chosen at first; they are joined by commas.
    TLangCodeDlg(const QString& lngCodes, bool multiSelect, QWidget* parent = nullptr);

    /// Sorted and joined by commas.
    QString LngCodes() const;

private:
    QLayout* CreateFilterRow();
    void Fill();
    void CheckChanged(const QTreeWidgetItem* row);
    void SelectionChanged();
    void CheckAll(bool check);
    void ShowCount();

    bool FMultiSelect;
    TStringStrList FLngCodesList;
    /// Includes those that the filter hides.
    QStringList FSelected;
    QLineEdit* FFilter;
    QTreeWidget* FList;
    TListViewSorter* FSorter;
    QLabel* FCount;
};

/// Runs the dialog, whose size is kept in that settings file. Nothing when the author cancels.
std::optional<QString> ChooseLanguageCodes(const QString& iniName, const QString& lngCodes, bool multiSelect,
                                           QWidget* parent = nullptr);
