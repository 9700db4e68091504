#pragma once

#include "components/properties/PropMain.h"

class QLineEdit;

/// A property row for a whole number.
class TPropInt : public TPropMain {
    Q_OBJECT

public:
    using TPropMain::TPropMain;

    int Value() const { return FValue; }
    /// A value outside the limits, or one that OnCheckValue refuses, leaves the old one.
    void SetValue(int value);
    /// The way to load the row from an object: any value is shown as it is.
    void LoadValue(int value);

    /// A value beyond a new limit becomes that limit.
    STORED_PROPERTY(int, Min, 0, ApplyLimits())
    STORED_PROPERTY(int, Max, 0, ApplyLimits())
    STORED_PROPERTY(bool, UseMinMax, false, ApplyLimits())
    /// Sets both limits and turns them on.
    void SetRange(int min, int max);

    void ChangedByUser() override;
    void SetValueByUser() override;

    int MaxLength = 10;
    /// Up and down buttons in the editor; the arrow keys then step too.
    bool ShowSpin = false;
    std::function<bool(int newValue)> OnCheckValue;

signals:
    void OnChangedByUser(int value);

protected:
    QString DisplayText() const override { return QString::number(FValue); }
    QWidget* CreateEditor() override;
    bool EditorKeyPress(const QKeyEvent& key) override;

private:
    QLineEdit* Edit() const;
    int TypedValue() const;
    void ApplyLimits();
    void AddSpin(QLineEdit& edit);
    void Step(int delta);

    int FValue = 0;
};
