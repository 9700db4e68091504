#pragma once

#include "menu/controls/QivImage.h"
#include "menu/objects/JixObject.h"

/// The picture of a menu.
class TJixImage : public TQivImage, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)

public:
    explicit TJixImage(QWidget* parent = nullptr) : TQivImage(parent), TJixObject(*this, jkImage) {}

    STORED_PROPERTY(QString, JixImageField, {})

    /// Sizes the object to what it shows; false when that is nothing.
    bool Fit();
};
