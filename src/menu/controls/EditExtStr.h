#pragma once

#include "menu/controls/EditExtMain.h"

#include <QLineEdit>

/// The labelled field for one line of text.
class TEditExtStr : public TEditExtMain {
    Q_OBJECT
public:
    explicit TEditExtStr(QWidget* parent = nullptr);

    QString Value() const { return FValue; }
    /// Cuts the value to MaxLength and keeps it unless OnCheckValue refuses. It reports no change.
    void SetValue(const QString& value);

    /// 0 is no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length);

    QLineEdit& eValue() const { return *FEdit; }

    void Request1Value() override { Pick(OnRequest1Value); }
    void Request2Value() override { Pick(OnRequest2Value); }
    int EditHeight() const override { return FEdit->sizeHint().height(); }

protected:
    void SelectInput() override { FEdit->selectAll(); }
    void ClearInput() override { FEdit->clear(); }
    void Resize() override;

private:
    void InputChanged(const QString& text);
    void ShowValue();
    void Pick(const TRequestValue& handler);

    QLineEdit* FEdit;
    QString FValue;
    int FMaxLength = 0;
};
