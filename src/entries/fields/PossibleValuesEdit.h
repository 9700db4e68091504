#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QToolButton;

/// Edits the choices that a list field offers.
class TPossibleValuesEdit : public QWidget {
    Q_OBJECT

public:
    explicit TPossibleValuesEdit(QWidget* parent = nullptr);

    QStringList Values() const;
    /// Also clears the input. It reports no change.
    void SetValues(const QStringList& values);

signals:
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddValue();
    void DeleteValue();
    void MoveValue(int delta);
    void UpdateButtons();

    QLineEdit* FInput;
    QListWidget* FList;
    QToolButton* FAdd;
    QToolButton* FDelete;
    QToolButton* FUp;
    QToolButton* FDown;
};
