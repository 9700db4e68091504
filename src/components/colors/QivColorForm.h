#pragma once

#include "components/screen/HiddenWindows.h"
#include "foundation/settings/QivIni.h"
#include "toolkit/graphics/Color.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class TColorPages;
class TColorSlider;
class TColorSwatch;
class TColorValuePanel;

/// The window of TQivColorDlg. It holds the current colour and passes it from the control that set it to all others.
class TQivColorForm : public THideableDialog {
    Q_OBJECT
public:
    explicit TQivColorForm(QWidget* parent = nullptr);

    /// Reads the page and the user's palette. Only "OK" writes them back.
    void LoadSettings(const QString& iniName, TQivIniFormat iniFormat);

    TColor UserColor() const { return FColor; }
    /// Also shows the colour as "Aktuell".
    void SetUserColor(TColor color);

    // See the settings of TQivColorDlg.
    void SetDefaultColor(TColor color);
    void SetRGBText(const QString& text);
    void SetUserImage(const QString& fileName);
    void ShowOnlyCloseButton();
    void ShowPickerIcon();

    void accept() override;

signals:
    void OnBeforePickColor();
    void OnAfterPickColor();

private:
    QLayout* CreatePageChooser();
    TColorSlider* CreateSlider(const QString& name);
    QLayout* CreateSwatches();
    QLayout* CreateButtons();

    void SetColor(TColor color, const QObject* source = nullptr);
    void PickFromScreen();
    void ChooseUserImage();
    void LoadUserImage(const QString& fileName);

    TColor FColor = clBlack;
    QString FIniName;
    TQivIniFormat FIniFormat = sifUnicode;

    QComboBox* FPageNames;
    TColorPages* FPages;
    TColorValuePanel* FValues;
    TColorSlider* FBrightness = nullptr;
    TColorSlider* FSaturation = nullptr;
    TColorSwatch* FNewColor = nullptr;
    TColorSwatch* FOldColor = nullptr;
    TColorSwatch* FDefaultColor = nullptr;
    QLabel* FDefaultLabel = nullptr;
    QDialogButtonBox* FButtons = nullptr;
};
