#pragma once

#include "menu/controls/QivLabel.h"
#include "menu/objects/JixObject.h"

/// The text of a menu. Unlike its base it starts as ordinary black text on its own colour, and not as a link.
class TJixLabel : public TQivLabel, public TJixObject {
    Q_OBJECT
    Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)

public:
    explicit TJixLabel(QWidget* parent = nullptr);

    STORED_PROPERTY(QString, JixCaptionField, {})

protected:
    bool CanHaveCopyMenu() const override { return !IsDesigning(); }
    void DesigningChanged() override;
    void DoMouseEnter() override;
    void DoMouseLeave() override;
};
