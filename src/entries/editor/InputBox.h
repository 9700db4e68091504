#pragma once

#include "menu/controls/EditExtMain.h"

#include <QScrollArea>

/// The input of one field, and its place.
struct TNodeEditField {
    TEditExtMain* Control = nullptr;
    int DataIdx = -1;
    /// It spans both columns, below the others, and shares the height that they leave.
    bool Colspan = false;
    int Column = 0;
};

/// Lays out the inputs of the entry editor in two columns.
class TInputBox : public QScrollArea {
    Q_OBJECT

public:
    explicit TInputBox(QWidget* parent = nullptr);

    const QList<TNodeEditField>& Fields() const { return FFields; }
    /// Deletes the inputs.
    void Clear();
    /// The inputs are children of widget(). The box chooses their columns.
    void SetFields(const QList<TNodeEditField>& fields);

    /// By the input's name, without regard to case; -1 for none.
    int IndexOfControl(const QString& name) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int InputWidth(bool colspan) const;
    int InputLeft(int column) const;
    int SpanningCount() const;
    void RelayoutInputs();
    /// Returns where the last one ends.
    int LayoutMemoInputs(int top);

    QList<TNodeEditField> FFields;
};
