#pragma once

#include "foundation/settings/QivIni.h"
#include "toolkit/graphics/Picture.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QToolBar;
class TPictureBox;

/// Previews a picture file or a given picture, and hands it to our viewer or to an outside program.
class TFrmImgPreview : public QWidget {
    Q_OBJECT
public:
    explicit TFrmImgPreview(QWidget* parent = nullptr);

    /// A failure shows in place of the picture. An empty name only empties the preview.
    void LoadImage(const QString& fileName);

    /// What is shown, at its full size. Setting it forgets the file.
    const TPicture& Picture() const { return FPicture; }
    void SetPicture(const TPicture& picture);

    /// Fits with the Lanczos filter; on at first.
    void SetHiRes(bool hiRes);
    void SetShowToolbar(bool show);
    /// Without it only our own viewer is offered.
    void SetPreviewForFiles(bool forFiles);
    void SetFitCaption(const QString& caption);

    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

    /// Lines such as "psd=Photoshop".
    QStringList NoPreviewFor;
    /// Without them the system chooses the program.
    QString ImageViewerExe;
    QString ImageEditorExe;
    /// What the file is called when it is missing.
    QString ImageName;
    /// The settings of our viewer.
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
    /// False keeps "Neu laden" from reloading.
    std::function<bool()> OnBeforeRefresh;

private:
    void CreateActions();
    QString ReasonForNoPreview(const QString& fileName) const;
    void Show(const TPicture& picture, const QString& error = {});
    void ViewInternally();
    void OpenExternally(const QString& program, const QString& verb, const QString& programKind);
    void Reload();

    QString FFileName;
    TPicture FPicture;
    QToolBar* FToolBar;
    QCheckBox* FFit;
    TPictureBox* FBox;
    QLabel* FError;
};
