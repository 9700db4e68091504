#pragma once

#include <QDialog>
#include <QFormLayout>

class QCheckBox;
class QComboBox;
class QSpinBox;

/// A small dialog of labelled rows above "OK" and "Abbrechen".
class TFormDlg : public QDialog {
public:
    TFormDlg(const QString& title, QWidget* parent);

    bool Execute();

    template <typename TField>
    TField* Add(const char* name, const QString& label, TField* field) {
        field->setObjectName(name);
        FRows->addRow(label, field);
        return field;
    }

    /// The limits and the unit of a number.
    struct TRange {
        int Min;
        int Max;
        QString Unit;
    };
    QSpinBox* AddNumber(const char* name, const QString& label, int value, const TRange& range);
    QCheckBox* AddCheck(const char* name, const QString& caption, bool checked);
    /// Each choice is a caption with its value, which becomes the item's data.
    QComboBox* AddChoice(const char* name, const QString& label, int value,
                         const QList<std::pair<QString, int>>& choices);

private:
    QFormLayout* FRows;
};
