#pragma once

#include "components/colors/Palettes.h"
#include "foundation/graphics/Colors.h"
#include "toolkit/components/StoredProperty.h"

#include <QWidget>

class TCustomIniFile;

/// Shows a palette as a grid of cells to pick from, in as many columns as fit its width.
class TColorPal : public QWidget {
    Q_OBJECT
public:
    explicit TColorPal(QWidget* parent = nullptr);

    /// Of the lines between the cells and of the empty area.
    STORED_PROPERTY(TColor, Color, clBlack, update())
    STORED_PROPERTY(TColor, ActiveColorFrame, clWhite, update())
    STORED_PROPERTY(int, FrameWidth, 2, update())
    STORED_PROPERTY(int, ColorWidth, 10, update())
    STORED_PROPERTY(int, ColorHeight, 12, update())
    STORED_PROPERTY(TQivPalette, Palette, qivPal8, BuildCells())
    /// The cells of qivPalList, each as "BBGGRR".
    STORED_PROPERTY(QStringList, Colors, {}, BuildCells())
    /// Fills qivPalList up to 256 cells with white.
    STORED_PROPERTY(bool, PalListFillAll, false, BuildCells())

    /// clNone while no cell is selected.
    TColor ActiveColor() const { return FCells.value(FSelected, clNone); }
    /// Selects the first cell of that colour and reports nothing.
    void SetActiveColor(TColor color);

    int Columns() const;
    QRect CellRect(int index) const;
    /// Gives the control the size at which its cells just fill that many columns.
    void FitToColumns(int columns);

    /// Changes the selected cell of qivPalList; says in an error box when it cannot.
    void ReplaceColor(TColor newColor);
    void LoadColorsCmykFloat(const QList<TCMYKfloat>& values);

    /// An empty section is "ColorPal". Only a palette that ReplaceColor has changed is saved.
    void LoadFormIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

    /// A colour that the palette lacks clears the selection.
    bool SelNoneIfNotFound = true;
    /// For the owner's own use.
    bool ChangeAlways = false;

signals:
    /// The user selected a cell, or loading changed the selected one.
    void OnColorChanged();
    /// Setting `doIt` makes a click on the selected cell count as a change.
    void OnAllowColorChanged(bool& doIt);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QSize Pitch() const;
    void BuildCells();
    void Pick(QPoint point);

    QList<TColor> FCells;
    int FSelected = 0;
    bool FChanged = false;
};
