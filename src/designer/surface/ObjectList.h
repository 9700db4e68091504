#pragma once

#include "designer/surface/DesignerObjList.h"

#include <QWidget>

class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TSelectedObjectBox;
class TStretchHandle;

/// The top of the inspector's column: a box that names the selection, and opens into a searchable list of all objects.
class TObjectList : public QWidget {
    Q_OBJECT

public:
    explicit TObjectList(TStretchHandle& handles, QWidget* parent = nullptr);

    TDesignerObjList& Entries() { return FEntries; }

    /// The list takes the place of the inspector's pages, until the selection changes.
    bool IsListShown() const;
    void SetListShown(bool shown);

    /// Closes the list, and names the handles' selection in the box.
    void ShowSelection();
    /// Drops the entries whose objects are gone.
    void PurgeObjectList();
    void RefreshObjectList();

signals:
    /// The inspector hides its pages while the list is shown.
    void OnListShown(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildListPage();
    void DrawSelectedObject(const TDesignerObj* entry);
    void Choose(const QTreeWidgetItem* item);
    bool FilterKeyDown(int key);

    TStretchHandle& FHandles;
    TDesignerObjList FEntries;
    TSelectedObjectBox* FBox;
    QToolButton* FListButton;
    QWidget* FListPage = nullptr;
    QLineEdit* FFilter = nullptr;
    QTreeWidget* FView = nullptr;
};
