#include "menu/viewers/IntroDlg.h"

#include "foundation/files/Execute.h"
#include "menu/viewers/IntroForm.h"
#include "menu/viewers/LoadDlg.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/ui/MessageDlg.h"

void TIntroDlg::Execute(QWidget* parent) const {
    switch (IntroDlgType) {
    case idtAvi:
        return PlayVideo(parent);
    case idtImg:
        return ShowPicture(parent);
    case idtExe:
        return RunProgram();
    }
}

void TIntroDlg::PlayVideo(QWidget* parent) const {
    if (!FileExists(AviFile))
        return;
    TIntroForm form(parent);
    {
        TLoadDlg wait(parent);
        wait.SetInfoText("Bitte warten Sie, bis das Video geladen ist.<br>Please wait until video loads.");
        if (!form.PrepareVideo(AviFile, AviAutoSize ? QSize() : QSize(AviWidth, AviHeight), AviClickClose))
            return;
    }
    form.exec();
}

void TIntroDlg::ShowPicture(QWidget* parent) const {
    if (!FileExists(ImgFile))
        return;
    TPicture picture;
    try {
        picture = TPicture::FromFile(ImgFile);
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
    if (picture.IsEmpty())
        return;
    TIntroForm form(parent);
    form.PreparePicture(picture, ImgTransparent, ImgCloseAfterSec);
    form.exec();
}

void TIntroDlg::RunProgram() const {
    if (!ExtractFileName(ExeFile).isEmpty())
        ShellExecuteWait({.Verb = "open", .FileName = ExpandFileName(ExeFile), .Directory = ExtractFilePath(ExeFile)});
}
