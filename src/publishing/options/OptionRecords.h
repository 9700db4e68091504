#pragma once

#include "menu/model/ProjectOptions.h"

#include <QWidget>

#include <functional>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class TEditExtStr;
class TListViewEdit;

/// Why a record cannot be stored, and which field is to blame.
struct TRecordFault {
    TEditExtStr* Field;
    QString Message;
};

/// The same, for a message that begins by saying that the changes were not stored.
TRecordFault Refusal(TEditExtStr* field, const QString& reason);

/// What the records of a list are. The first field is their key.
struct TRecordKind {
    QString ListName;
    /// One for each column, which takes its caption.
    QList<TEditExtStr*> Fields;
    std::function<std::optional<TRecordFault>()> Check;
    /// Both get the key.
    QString SaveQuestion;
    QString DeleteQuestion;
    QString DeleteCaption = "Löschen";
    bool Sortable = false;
};

/// A list of the project options with the fields and buttons that edit its rows.
class TOptionRecords : public QWidget {
    Q_OBJECT

public:
    TOptionRecords(TRecordKind kind, const TOptionRows& rows);

    TOptionRows Rows() const;

    /// Asks about a changed record; false when it was to be stored and failed its check.
    bool PostAskIfChanged();

private:
    QLayout* CreateOrderButtons();
    QLayout* CreateRecordButtons();
    void ConnectEditor();
    void ShowRecord(const QTreeWidgetItem* row);
    bool CheckRecord(QTreeWidgetItem* row);
    void Sort();

    TRecordKind FKind;
    QTreeWidget* FList;
    TListViewEdit* FEditor;
};
