#pragma once

#include "menu/controls/QivPageControl.h"
#include "menu/objects/JixObject.h"

/// The pages of a menu.
class TJixPageControl : public TQivPageControl, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)

public:
    explicit TJixPageControl(QWidget* parent = nullptr) : TQivPageControl(parent), TJixObject(*this, jkPageControl) {
        SetFont(DefaultObjectFont());
    }

protected:
    void DesigningChanged() override { SetAcceleratorsEnabled(!IsDesigning()); }
};
