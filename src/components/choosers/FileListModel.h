#pragma once

#include <QFileInfo>
#include <QStandardItemModel>

/// The entries of one folder with name, size, type and date. Editing a name renames the entry.
class TFileListModel : public QStandardItemModel {
public:
    enum TColumn { NameColumn, SizeColumn, TypeColumn, DateColumn };
    static constexpr int PathRole = Qt::UserRole;

    explicit TFileListModel(QObject* parent = nullptr);

    void SetEntries(const QFileInfoList& entries, bool readOnly);
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QList<QStandardItem*> MakeRow(const QFileInfo& entry);
    QIcon IconOf(const QFileInfo& entry);

    QHash<QString, QIcon> FIconsByType;
};
