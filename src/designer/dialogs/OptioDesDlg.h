#pragma once

#include "menu/model/DesignOptions.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QSpinBox;

/// The values of TDesignOptions::rgRaster.
enum TGridMode { gmNone, gmStandard, gmUser };

inline constexpr int MaxUserGridStep = 30;

/// The standard grid for a stored number that names no mode.
TGridMode GridModeOf(const TDesignOptions& options);

/// Edits a design's name, author and grid.
class TOptioDesDlg : public QDialog {
    Q_OBJECT

public:
    explicit TOptioDesDlg(const TDesignOptions& options, QWidget* parent = nullptr);

    void SaveTo(TDesignOptions& options) const;

private:
    QWidget* BuildDesignGroup();
    QWidget* BuildGridGroup();

    QLineEdit* FName;
    QLineEdit* FAuthor;
    QButtonGroup* FGridMode;
    QSpinBox* FGridStep;
};
