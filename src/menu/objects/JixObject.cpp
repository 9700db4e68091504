#include "menu/objects/JixObject.h"

void TJixObject::SetJixInfo(const TJixInfo& info) {
    const bool wasDesigning = IsDesigning();
    FJixInfo = info;
    if (IsDesigning() == wasDesigning)
        return;
    DesigningChanged();
    FControl.update();
}

void TJixObject::SetDesigning(bool designing) {
    TJixInfo info = FJixInfo;
    info.JixDesigning = designing;
    SetJixInfo(info);
}

TFont DefaultObjectFont() {
    return {"Tahoma", 9, clBlack};
}
