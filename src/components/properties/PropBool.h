#pragma once

#include "components/properties/PropMain.h"

class QComboBox;

/// A property row for "Ja" or "Nein".
class TPropBool : public TPropMain {
    Q_OBJECT

public:
    using TPropMain::TPropMain;

    bool Value() const { return FValue; }
    void SetValue(bool value);

    void ChangedByUser() override;
    void SetValueByUser() override;
    void CopyToClipboard() override;
    void PasteFromClipboard() override;

signals:
    void OnChangedByUser(bool value);

protected:
    QString DisplayText() const override;
    QWidget* CreateEditor() override;

private:
    QComboBox* DropDown() const;
    void Take(bool value);

    bool FValue = false;
};
