#pragma once

#include "components/properties/PropMain.h"

#include <optional>

class QLineEdit;

/// A property row for a colour: its "RRGGBB" text, and a swatch that opens a colour dialog.
class TPropColor : public TPropMain {
    Q_OBJECT

public:
    explicit TPropColor(const QString& caption = {}, QWidget* parent = nullptr);

    TColor Value() const { return FValue; }
    void SetValue(TColor value);

    void PickColor();

    void ChangedByUser() override;
    void SetValueByUser() override;

    /// Asks the user for a colour; without it the standard dialog does.
    std::function<std::optional<TColor>(TColor color)> OnRequestColor;

signals:
    void OnChangedByUser(TColor value);

protected:
    QString DisplayText() const override;
    QWidget* CreateEditor() override;
    QRect EditorRect() const override;
    bool EditorKeyPress(const QKeyEvent& key) override;
    bool EditorDoubleClick() override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLineEdit* Edit() const;
    QRect SwatchRect() const;
    TColor TypedColor() const;
    void Take(TColor value);

    TColor FValue = clWhite;
    bool FSwatchPressed = false;
};
