#pragma once

#include "components/screen/HiddenWindows.h"
#include "foundation/settings/QivIni.h"
#include "toolkit/ui/FileDialog.h"

#include <memory>

class QCheckBox;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class TEditExtStr;
class TPictureBox;
class TScreenshotKeys;

/// Collects screenshots: while it is open, every picture that lands on the clipboard is shown and can be saved as a
/// numbered file.
class TScreenShotDlg : public THideableDialog {
    Q_OBJECT
public:
    TScreenShotDlg(const QString& iniName, TQivIniFormat iniFormat, QWidget* parent = nullptr);
    ~TScreenShotDlg() override;

    void done(int result) override;

private:
    QLayout* CreateOptions();
    QWidget* CreateNumbering();
    QWidget* CreateFormats();
    QLayout* CreateResults();
    QWidget* CreateButtons();
    void LoadSettings();
    void SaveSettings() const;

    void ClipboardChanged();
    void SaveAutomatically();
    void SaveAs();
    void TakeArea();
    bool SavePicture(const QImage& picture, const QString& fileName, bool asJpeg);

    QString NumberedName(qint64 number) const;
    qint64 NextFreeNumber() const;
    qint64 HighestNumberInFolder() const;
    void UseUpNumber(qint64 number);

    QString FIniName;
    TQivIniFormat FIniFormat;
    /// The next automatic number; none until the first file has been saved.
    std::optional<qint64> FFileNrAuto;
    QMetaObject::Connection FClipboardWatch;
    /// Held from opening until closing, like the watch.
    std::unique_ptr<TScreenshotKeys> FScreenshotKeys;
    TSaveDialog FSaveDlg;

    TEditExtStr* FSavePath = nullptr;
    TEditExtStr* FPrefix = nullptr;
    QCheckBox* FAutoSave = nullptr;
    QRadioButton* FAutoNumbers = nullptr;
    QRadioButton* FManualNumbers = nullptr;
    QSpinBox* FFileNr = nullptr;
    QRadioButton* FBmp = nullptr;
    QRadioButton* FJpeg = nullptr;
    TPictureBox* FPreview = nullptr;
    QPlainTextEdit* FLog = nullptr;
    QPushButton* FSaveButton = nullptr;
};
