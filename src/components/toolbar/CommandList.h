#pragma once

#include <QTreeWidget>

/// One of the two lists of the toolbar dialog. An entry stands for an action, or without one for a separator.
class TCommandList : public QTreeWidget {
    Q_OBJECT

public:
    /// Entries may be dragged here from the list named `source` only.
    TCommandList(const QString& name, const QString& caption, QString source);

    /// Null is a separator.
    void Insert(int index, QAction* action, const QIcon& icon);
    QAction* ActionAt(int index) const;
    QList<QAction*> Actions() const;

signals:
    /// The other list's selection was dropped on that entry; -1 for none.
    void OnDrop(int target);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    void dropEvent(QDropEvent* event) override;

private:
    QString FSource;
};
