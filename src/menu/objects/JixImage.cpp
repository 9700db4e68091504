#include "menu/objects/JixImage.h"

#include <QScopeGuard>

bool TJixImage::Fit() {
    if (Picture().IsEmpty())
        return false;
    const auto restore = qScopeGuard([this, before = AutoSize()] { SetAutoSize(before); });
    SetAutoSize(false);
    SetAutoSize(true);
    return true;
}
