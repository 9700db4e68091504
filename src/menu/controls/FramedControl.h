#pragma once

#include "toolkit/components/WinControl.h"

/// A windowed control that fills itself with its colour and may have a sunken border.
class TFramedControl : public TWinControl {
    Q_OBJECT
public:
    explicit TFramedControl(QWidget* parent = nullptr);

    STORED_PROPERTY(TControl::TBorderStyle, BorderStyle, bsNone, BorderChanged())

protected:
    /// While this is on, a control without a border is outlined by dashes that lie over all its content.
    void SetOutlined(bool outlined);

    void Resized() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BorderChanged();
    void UpdateOutline();

    bool FOutlined = false;
    QWidget* FOutline = nullptr;
};
