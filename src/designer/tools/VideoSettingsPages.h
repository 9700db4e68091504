#pragma once

#include "designer/tools/VideoEncoding.h"

#include <QTabWidget>

class QCheckBox;
class QLineEdit;
class QMenu;
class QSpinBox;
class TCustomIniFile;

/// The two pages of the video maker: size and speed of the video, and the encoder with its command line.
class TVideoSettingsPages : public QTabWidget {
public:
    explicit TVideoSettingsPages(QWidget* parent = nullptr);

    TVideoSettings Settings() const;
    bool OpenAfterCreate() const;

    /// Tells the user when program or command line are missing.
    bool Check() const;

    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

private:
    QWidget* CreateVideoPage();
    QWidget* CreateProgramPage();
    QMenu* CreateProgramMenu();
    QMenu* CreateTagsMenu();
    void ChooseProgram();
    void OfferDownload();

    QLineEdit* FFrameRate;
    QSpinBox* FWidth;
    QSpinBox* FHeight;
    QCheckBox* FOpenAfterCreate;
    QLineEdit* FProgram;
    QLineEdit* FCmdLine;
};
