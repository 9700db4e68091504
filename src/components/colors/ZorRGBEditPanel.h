#pragma once

#include "components/colors/Hsv.h"

#include <QWidget>

#include <array>

class QLineEdit;

/// The row of TZorColorPicker in which red, green and blue are typed.
class TZorRGBEditPanel : public QWidget {
    Q_OBJECT
public:
    explicit TZorRGBEditPanel(QWidget* parent);

    TColor Color() const { return FColor; }
    /// Reports nothing.
    void SetHSL(const THSL& hsl);

    bool HexEdit() const { return FHexEdit; }
    void SetHexEdit(bool hexEdit);

signals:
    void OnHSLChange(const THSL& hsl);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int ValueOf(const QLineEdit& field) const;
    void ReadFields();
    void WriteFields();

    std::array<QLineEdit*, 3> FFields{};
    TColor FColor = clBlack;
    bool FHexEdit = false;
};
