#pragma once

#include "entries/import/ImportFields.h"

#include <QScrollArea>

class QHeaderView;
class TPropList;
class TQivImportDlg;

/// One row for each column of a source, with the choice of the field that it goes to.
class TAssignmentRows : public QScrollArea {
    Q_OBJECT

public:
    explicit TAssignmentRows(const TQivImportDlg& settings);

    /// Shows a header above the two halves of the rows.
    void SetHeader(const QString& source, const QString& target);

    /// Each row starts on the field that has its column's name.
    void Build(const QStringList& columnNames);
    void Clear();
    bool IsEmpty() const { return FRows.isEmpty(); }

    bool HasChoice(const QString& choice) const;
    /// In every row that stands on `from`, or with an empty `from` in all.
    void ReplaceChoice(const QString& from, const QString& to);

    TFieldMap FieldMap() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TRow {
        int Column;
        TPropList* List;
    };

    QStringList Choices() const;

    const TQivImportDlg& FSettings;
    QHeaderView* FHeader = nullptr;
    QStringList FColumnNames;
    QList<TRow> FRows;
};
