#pragma once

#include "menu/model/JixField.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class TPossibleValuesEdit;

/// The inputs for one field definition.
class TFieldForm : public QWidget {
    Q_OBJECT

public:
    explicit TFieldForm(QWidget* parent = nullptr);

    void Load(const TJixField& field);
    void Store(TJixField& field) const;
    QString Name() const;

    /// Cleans the name, and says what speaks against storing the inputs in `edited`, which is null for a new field.
    bool Check(const TJixFieldList& fields, const TJixField* edited);

signals:
    void OnChange();

private:
    TJixFieldType FieldType() const;
    void TypeChanged();
    void CleanName();
    bool CheckFilled();
    bool CheckUnique(const TJixFieldList& fields, const TJixField* edited) const;

    QLineEdit* FCaption;
    QLineEdit* FName;
    QComboBox* FType;
    QLineEdit* FHelp;
    TPossibleValuesEdit* FValues;
};
