#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QTreeWidget;
class TEditorContext;
class TListViewSorter;

/// Lets the author pick the field from which a property takes its text when the menu runs.
class TFieldChooseDlg : public QDialog {
    Q_OBJECT

public:
    explicit TFieldChooseDlg(const TEditorContext& context, QWidget* parent = nullptr);
    ~TFieldChooseDlg() override;

    /// In and out; empty for no field.
    QString FieldName;
    /// The caption of the property's row.
    QString PropertyName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void FillList();
    void SelectFieldName();
    void RowSelected();
    void ShowChoice();

    const TEditorContext& FContext;
    QTreeWidget* FList;
    TListViewSorter* FSorter;
    QLabel* FChoice;
    QWidget* FMissingWarning;
};

/// Runs the dialog. None after Cancel, and when the choice is still `current`.
std::optional<QString> ChooseField(const TEditorContext& context, const QString& current, const QString& propertyName,
                                   QWidget* parent = nullptr);
