#pragma once

#include <QObject>
#include <QStringList>

class QTreeWidget;
class TByteReader;

/// The rows of texts in which older projects hold their field definitions.
class TStreamTable : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int Count() const { return static_cast<int>(FItems.size()); }
    const QStringList& Items(int index) const;
    /// The new, empty row; the reference holds until the next is added.
    QStringList& AddItem() { return FItems.emplace_back(); }
    void Clear() { FItems.clear(); }

    void Assign(const TStreamTable& source) { FItems = source.FItems; }
    void Assign(const QTreeWidget& listView);
    void AssignTo(QTreeWidget& listView) const;

    /// Another tag or version leaves the table empty, and so does the EReadError for damaged data.
    void LoadFromStream(TByteReader& stream);

signals:
    void AfterLoadFromStream();

private:
    QList<QStringList> FItems;
};
