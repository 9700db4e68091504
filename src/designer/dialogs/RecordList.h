#pragma once

#include "components/lists/ListViewEdit.h"

#include <QWidget>

class QFormLayout;
class QLineEdit;
class QPushButton;

/// A flat list whose columns fit their texts; the last one takes the rest of its width.
QTreeWidget* NewListView(const QString& name, const QStringList& columns);

/// An ordered list of records above the fields of the selected one, with the buttons that add, post, cancel, delete
/// and move a record. The host moves the values in the events of Edit().
class TRecordList : public QWidget {
    Q_OBJECT

public:
    static inline const QString NewCaption = QStringLiteral("&Neu");

    /// With the `record` "Page" the list is named "lvPage" and its buttons "btnPageAdd" and so on.
    TRecordList(const QString& record, const QStringList& columns, QWidget* parent = nullptr);
    ~TRecordList() override;

    QTreeWidget& View() const { return *FView; }
    TListViewEdit& Edit() const { return *FEdit; }
    QFormLayout& Fields() const { return *FFields; }

    /// Adds a field whose changes mark the record changed, with a button behind it if one is given.
    QLineEdit* AddTextField(const QString& name, const QString& caption, QWidget* button = nullptr);
    void MarkRecordChanged() { FEdit->SetChanged(true); }

    /// Takes over the rows and starts with a new record. A pending change is dropped.
    void SetRows(const QList<QTreeWidgetItem*>& rows);
    int IndexOf(QTreeWidgetItem* row) const { return FView->indexOfTopLevelItem(row); }

    /// A record was posted, deleted or moved. Unlike the flag of Edit() it outlasts SetRows.
    bool ListChanged() const { return FListChanged; }
    /// Closing now would lose something.
    bool HasChanges() const { return FListChanged || FEdit->Changed(); }

signals:
    void OnExchange(int index1, int index2);
    /// Follows every post, deletion and move.
    void OnListChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* BuildMoveButtons();
    QLayout* BuildRecordButtons();
    QPushButton* NewButton(const QString& name, const QString& caption, const char* icon, std::function<void()> run);
    void Move(int step);
    void UpdateMoveButtons();
    void NoteListChange();

    QString FRecord;
    QTreeWidget* FView;
    TListViewEdit* FEdit;
    QFormLayout* FFields = nullptr;
    QPushButton* FUp = nullptr;
    QPushButton* FDown = nullptr;
    bool FListChanged = false;
};
