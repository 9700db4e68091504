#pragma once

#include "components/colors/Hsv.h"
#include "toolkit/components/StoredProperty.h"

#include <QFrame>

class TZorGraphicPanel;
class TZorRGBEditPanel;

/// Picks a colour by its hue on a bar and by saturation and value on a square, which grows with the picker's width.
class TZorColorPicker : public QFrame {
    Q_OBJECT
public:
    explicit TZorColorPicker(QWidget* parent = nullptr);

    STORED_PROPERTY(bool, AutoHeight, true, Arrange())
    STORED_PROPERTY(bool, EditVisible, true, Arrange())

    TColor PickColor() const;
    /// Reports nothing.
    void SetPickColor(TColor color);

    bool HexEdit() const;
    void SetHexEdit(bool hexEdit);

    QCursor PickCursor() const;
    void SetPickCursor(const QCursor& cursor);

signals:
    void OnColorChange(TColor color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    void ShowOnPanels(const THSL& hsl);

    TZorGraphicPanel* FField;
    TZorGraphicPanel* FHueBar;
    TZorRGBEditPanel* FEditRow;
};
