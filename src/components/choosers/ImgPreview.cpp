#include "components/choosers/ImgPreview.h"

#include "components/choosers/PictureBox.h"
#include "foundation/files/Execute.h"
#include "menu/viewers/ViewImgDlg.h"
#include "platform/Paths.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/ActionList.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QToolBar>

namespace {

const QString FitKey = "PrevImgResize";
constexpr QSize ToolIconSize(16, 16);
constexpr int CheckBoxGap = 8;

QLabel* CreateErrorLabel() {
    auto* label = new QLabel;
    label->setObjectName("lImgPrevError");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::Text, Qt::red);
    label->setPalette(palette);
    return label;
}

} // namespace

TFrmImgPreview::TFrmImgPreview(QWidget* parent)
    : QWidget(parent), FToolBar(new QToolBar), FFit(new QCheckBox("Größe der Vorschau anpassen")),
      FBox(new TPictureBox), FError(CreateErrorLabel()) {
    FToolBar->setIconSize(ToolIconSize);
    CreateActions();
    FFit->setObjectName("cbPrevImgResize");
    FFit->setChecked(true);
    FBox->setObjectName("sbImgPrev");
    FBox->SetHiRes(true);
    connect(FFit, &QCheckBox::toggled, FBox, &TPictureBox::SetFit);
    connect(FBox, &TPictureBox::OnDblClick, this, &TFrmImgPreview::ViewInternally);
    (new QVBoxLayout(FBox->viewport()))->addWidget(FError, 0, Qt::AlignTop);

    auto* top = new QHBoxLayout;
    top->setSpacing(CheckBoxGap);
    top->addWidget(FToolBar);
    top->addWidget(FFit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(FBox, 1);
    Show({});
}

void TFrmImgPreview::CreateActions() {
    auto* actions = new TActionList(this);
    actions->AddAll({
        {.Name = "acViewIntern",
         .Caption = "Intern anzeigen...",
         .OnExecute = [this] { ViewInternally(); },
         .Icon = "zoom-in",
         .Hint = "Zeigt das aktuelle Bild mit dem internen Bildbetrachter an"},
        {.Name = "acViewExtern",
         .Caption = "Extern anzeigen...",
         .OnExecute = [this] { OpenExternally(ImageViewerExe, {}, "Bildanzeige-Programm"); },
         .Icon = "document-preview",
         .Hint = "Öffnet das aktuelle Bild mit einem externen Betrachter"},
        {.Name = "acEditExtern",
         .Caption = "Extern bearbeiten...",
         .OnExecute = [this] { OpenExternally(ImageEditorExe, "edit", "Bildbearbeitungs-Programm"); },
         .Icon = "document-edit",
         .Hint = "Bearbeitet das Bild mit einer externen Anwendung"},
        {.Name = "acReload",
         .Caption = "Neu laden",
         .OnExecute = [this] { Reload(); },
         .Icon = "view-refresh",
         .Hint = "Bild neu laden"},
    });
    actions->AddTo(*FToolBar, {"acViewIntern", "acViewExtern", "acEditExtern", "-", "acReload"});
}

void TFrmImgPreview::LoadImage(const QString& fileName) {
    const TWaitCursor waitCursor;
    FFileName = fileName;
    if (fileName.isEmpty()) {
        Show({});
    } else if (const QString reason = ReasonForNoPreview(fileName); !reason.isEmpty()) {
        Show({}, reason);
    } else {
        try {
            Show(TPicture::FromFile(fileName));
        } catch (const Exception& error) {
            Show({}, "Fehler: " + error.Message());
        }
    }
}

void TFrmImgPreview::SetPicture(const TPicture& picture) {
    FFileName.clear();
    Show(picture);
}

void TFrmImgPreview::SetHiRes(bool hiRes) {
    FBox->SetHiRes(hiRes);
}

void TFrmImgPreview::SetShowToolbar(bool show) {
    FToolBar->setVisible(show);
}

void TFrmImgPreview::SetPreviewForFiles(bool forFiles) {
    for (QAction* action : FToolBar->actions().mid(1))
        action->setVisible(forFiles);
}

void TFrmImgPreview::SetFitCaption(const QString& caption) {
    FFit->setText(caption);
}

void TFrmImgPreview::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    FFit->setChecked(ini.ReadBool(section, FitKey, true));
}

void TFrmImgPreview::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.WriteBool(section, FitKey, FFit->isChecked());
}

QString TFrmImgPreview::ReasonForNoPreview(const QString& fileName) const {
    if (!FileExists(fileName))
        return Format("Fehler: Die unter \"%s\" angegebene Datei \"%s\" existiert nicht.", ImageName, fileName);
    for (const QString& line : NoPreviewFor) {
        const QString extension = line.section(u'=', 0, 0);
        if (fileName.endsWith(u'.' + extension, Qt::CaseInsensitive))
            return Format("Für %s-Dateien (*.%s) steht keine Vorschau zur Verfügung.", line.section(u'=', 1),
                          extension);
    }
    return {};
}

void TFrmImgPreview::Show(const TPicture& picture, const QString& error) {
    FPicture = picture;
    FBox->SetImage(picture.Image());
    FError->setText(error);
    FError->setVisible(!error.isEmpty());
    for (QAction* action : FToolBar->actions())
        action->setEnabled(!picture.IsEmpty());
}

void TFrmImgPreview::ViewInternally() {
    TViewImgDlg viewer;
    viewer.IniName = IniName;
    viewer.IniFormat = IniFormat;
    viewer.Picture = FPicture;
    viewer.Execute();
}

void TFrmImgPreview::OpenExternally(const QString& program, const QString& verb, const QString& programKind) {
    if (!FileExists(FFileName)) {
        ShowError(
            Format("Die Bilddatei \"%s\" konnte nicht mit dem externen %s geöffnet werden, da sie nicht existiert.",
                   FFileName, programKind));
        return;
    }
    const QString file = ResolvePath(ExpandFileName(FFileName));
    // Not every system knows a program for editing; the one that opens the file is the next best.
    if (program.isEmpty() && !verb.isEmpty() && ShellSucceeded(ShellStart({.Verb = verb, .FileName = file})))
        return;
    const TShellRequest request =
        program.isEmpty()
            ? TShellRequest{.FileName = file}
            : TShellRequest{.FileName = program, .Arguments = {file}, .Directory = ExtractFilePath(program)};
    ExecuteFile(request, {.ErrorMsg = "Eventuell ist keine Anwendung zum Bearbeiten/Anzeigen dieses Dateityps "
                                      "installiert oder nicht mit diesem Dateityp verknüpft."});
}

void TFrmImgPreview::Reload() {
    if ((!OnBeforeRefresh || OnBeforeRefresh()) && !FFileName.isEmpty())
        LoadImage(FFileName);
}
