#pragma once

#include "foundation/settings/QivIni.h"
#include "toolkit/graphics/Color.h"

#include <QObject>

class TQivColorForm;

/// The editor's colour chooser. All choosers share one window, which belongs to the active one of the program.
class TQivColorDlg : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// True when the user confirmed a colour, which is then in Color. Without `modal` it returns true at once, and
    /// Color is set however the window closes. While a colour window is open, it only raises that and gives false.
    /// Throws EInvalidOperation without an IniName.
    bool Execute(bool modal = true);

    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
    TColor Color = clBlack;
    /// Offered as "Standard", unless it is clNone.
    TColor DefaultColor = clNone;
    /// Replaces the "Hex" in the label of the RGB field.
    QString RGBText;
    bool OnlyCloseBtn = false;
    /// Shows a tray icon that starts the eyedropper.
    bool PickerIcon = true;
    /// A picture file to pick from.
    QString UserImage;

signals:
    /// Around the eyedropper, whatever its result.
    void OnBeforePickColor();
    void OnAfterPickColor();

private:
    void SetUp(TQivColorForm& form);
};
