#pragma once

#include <QGroupBox>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;

/// A group box with one radio button to a row. The first is chosen at the start.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& name, const QString& caption, const QStringList& items);

    int ItemIndex() const;
    /// Ignores an index that has no button or a disabled one.
    void SetItemIndex(int index);
    QAbstractButton& Button(int index) const;

    /// Puts an input to the right of a button.
    void AddBeside(int index, QWidget* input);

signals:
    /// Also for a choice from code.
    void OnChange();

private:
    QButtonGroup* FButtons;
    QList<QBoxLayout*> FRows;
};
