#include "designer/tools/ScreenShotDlg.h"

#include "components/choosers/PictureBox.h"
#include "components/screen/ScreenShooter.h"
#include "foundation/files/EntryChecks.h"
#include "foundation/files/FileDialogs.h"
#include "foundation/files/PathText.h"
#include "foundation/files/Saving.h"
#include "foundation/graphics/Bitmaps.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/text/Search.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/KeyFilters.h"
#include "foundation/widgets/SystemFont.h"
#include "menu/controls/EditExtStr.h"
#include "platform/Clipboard.h"
#include "toolkit/Exception.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

constexpr int HelpContext = 244;
constexpr char Section[] = "ScreenShot";
constexpr int MaxManualNumber = 999'999;
constexpr QSize DefaultSize(720, 480);

template <typename T>
T* Named(const QString& name, const QString& caption) {
    auto* control = new T(caption);
    control->setObjectName(name);
    return control;
}

TEditExtStr* CreateField(const QString& name, const QString& caption, std::function<bool(QChar)> keyFilter) {
    auto* field = new TEditExtStr;
    field->setObjectName(name);
    field->SetCaption(caption);
    InstallKeyFilter(field->eValue(), std::move(keyFilter));
    return field;
}

QString ExtensionOf(bool jpeg) {
    return jpeg ? ".jpg" : ".bmp";
}

} // namespace

TScreenShotDlg::TScreenShotDlg(const QString& iniName, TQivIniFormat iniFormat, QWidget* parent)
    : THideableDialog(parent), FIniName(iniName), FIniFormat(iniFormat) {
    setWindowTitle("Bildschirmfoto einfangen");
    SetHelpContext(*this, HelpContext);
    FSaveDlg.Filter = "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg";
    FSaveDlg.OverwritePrompt = false;

    auto* layout = new QGridLayout(this);
    layout->setSpacing(12);
    layout->addLayout(CreateOptions(), 0, 0);
    layout->addLayout(CreateResults(), 0, 1);
    layout->addWidget(CreateButtons(), 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    SetFormSystemFont(*this);
    resize(DefaultSize);

    auto* saver = new TWndStateSaver(this);
    saver->IniName = iniName;
    saver->IniFormat = iniFormat;
    LoadSettings();
    FClipboardWatch =
        connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TScreenShotDlg::ClipboardChanged);
    FScreenshotKeys = std::make_unique<TScreenshotKeys>();
}

TScreenShotDlg::~TScreenShotDlg() = default;

void TScreenShotDlg::done(int result) {
    disconnect(FClipboardWatch);
    FScreenshotKeys.reset();
    SaveSettings();
    THideableDialog::done(result);
}

QLayout* TScreenShotDlg::CreateOptions() {
    auto* explanation = new QLabel("Die Taste \"Druck\" fotografiert den ganzen Bildschirm, \"Alt+Druck\" das aktive "
                                   "Fenster. Mit \"Ausschnitt\" markieren Sie einen Bereich mit der Maus.");
    explanation->setWordWrap(true);

    FSavePath = CreateField("eSavePath", "Bildschirmfotos speichern in", FilterPathKey);
    FSavePath->setMinimumWidth(DefaultSize.width() * 2 / 5);
    FSavePath->SetRequestField(rfOne);
    FSavePath->OnRequest1Value = [](QString& folder, bool& accept) {
        TFolderDialog browser;
        browser.FileName = folder;
        accept = browser.Execute();
        folder = browser.FileName;
    };
    FPrefix = CreateField("eFileNamePrefix", "Dateiname Prefix", [](QChar key) { return FilterFileNameKey(key); });
    FAutoSave = Named<QCheckBox>("cbAutoSave", "Automatisch speichern");

    auto* column = new QVBoxLayout;
    for (QWidget* control : QWidgetList{explanation, FSavePath, FPrefix, FAutoSave, CreateNumbering(), CreateFormats()})
        column->addWidget(control);
    column->addStretch();
    return column;
}

QWidget* TScreenShotDlg::CreateNumbering() {
    FAutoNumbers = Named<QRadioButton>("rbFileNrAuto", "Automatisch ermitteln");
    FManualNumbers = Named<QRadioButton>("rbFileNrManual", "Beginnen mit");
    FFileNr = new QSpinBox;
    FFileNr->setObjectName("udFileNr");
    FFileNr->setMaximum(MaxManualNumber);
    FFileNr->setEnabled(false);
    connect(FManualNumbers, &QRadioButton::toggled, FFileNr, &QWidget::setEnabled);

    auto* group = new QGroupBox("Fortlaufende Nr.");
    auto* grid = new QGridLayout(group);
    grid->addWidget(FAutoNumbers, 0, 0, 1, 2);
    grid->addWidget(FManualNumbers, 1, 0);
    grid->addWidget(FFileNr, 1, 1);
    return group;
}

QWidget* TScreenShotDlg::CreateFormats() {
    FBmp = Named<QRadioButton>("rbBmp", "BMP");
    FJpeg = Named<QRadioButton>("rbJpeg", "JPEG");
    auto* group = Named<QGroupBox>("rgFormat", "Format");
    auto* row = new QHBoxLayout(group);
    row->addWidget(FBmp);
    row->addWidget(FJpeg);
    return group;
}

QLayout* TScreenShotDlg::CreateResults() {
    FPreview = new TPictureBox;
    FPreview->setObjectName("ImgPrev");
    FLog = new QPlainTextEdit;
    FLog->setObjectName("mLog");
    FLog->setReadOnly(true);
    FLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    FLog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(new QLabel("Bildschirmfoto"));
    column->addWidget(FPreview, 3);
    column->addSpacing(8);
    column->addWidget(new QLabel("Gespeicherte Bilder"));
    column->addWidget(FLog, 1);
    return column;
}

QWidget* TScreenShotDlg::CreateButtons() {
    auto* buttons = new QDialogButtonBox;
    const auto add = [&](const QString& name, const QString& caption, const QString& icon, auto action) {
        auto* button = Named<QPushButton>(name, caption);
        button->setIcon(Icon(icon));
        buttons->addButton(button, QDialogButtonBox::ActionRole);
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };
    add("btnArea", "&Ausschnitt", "transform-crop", &TScreenShotDlg::TakeArea);
    FSaveButton = add("btnSave", "&Speichern...", "document-save", &TScreenShotDlg::SaveAs);
    FSaveButton->setEnabled(false);
    buttons->addButton("Schließen", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AddHelpButton(*buttons);
    return buttons;
}

void TScreenShotDlg::LoadSettings() {
    const TQivIni ini(FIniName, FIniFormat);
    FSavePath->SetValue(ini.ReadString(Section, "eSavePath"));
    FPrefix->SetValue(ini.ReadString(Section, "eFileNamePrefix", "Bild"));
    FAutoSave->setChecked(ini.ReadBool(Section, "cbAutoSave", true));
    (ini.ReadBool(Section, "rbFileNrAuto", true) ? FAutoNumbers : FManualNumbers)->setChecked(true);
    (ini.ReadInteger(Section, "rgFormat") == 1 ? FJpeg : FBmp)->setChecked(true);
    FSaveDlg.FilterIndex = std::max(1, ini.ReadInteger(Section, "SaveDlgFilterIndex"));
}

void TScreenShotDlg::SaveSettings() const {
    TQivIni ini(FIniName, FIniFormat);
    ini.WriteString(Section, "eSavePath", FSavePath->Value());
    ini.WriteString(Section, "eFileNamePrefix", FPrefix->Value());
    ini.WriteBool(Section, "cbAutoSave", FAutoSave->isChecked());
    ini.WriteBool(Section, "rbFileNrAuto", FAutoNumbers->isChecked());
    ini.WriteInteger(Section, "rgFormat", FJpeg->isChecked() ? 1 : 0);
    ini.WriteInteger(Section, "SaveDlgFilterIndex", FSaveDlg.FilterIndex);
}

void TScreenShotDlg::ClipboardChanged() {
    const QImage picture = QApplication::clipboard()->image();
    if (picture.isNull())
        return;
    FPreview->SetImage(GraphicToBitmap(picture));
    FSaveButton->setEnabled(true);
    if (FAutoSave->isChecked())
        SaveAutomatically();
}

void TScreenShotDlg::SaveAutomatically() {
    if (!CheckFolderName(FSavePath->Value(), FSavePath->Caption(), {}, false))
        return;
    // The key filter does not see what is pasted.
    if (const TCheckResult check = CheckFileNameText(FPrefix->Value(), FPrefix->Caption());
        !check && !FPrefix->Value().isEmpty())
        return ShowError(check.ErrorMsg);

    const qint64 number = NextFreeNumber();
    const bool jpeg = FJpeg->isChecked();
    if (SavePicture(FPreview->Image(), NumberedName(number) + ExtensionOf(jpeg), jpeg)) {
        UseUpNumber(number);
        QApplication::beep();
    }
}

void TScreenShotDlg::SaveAs() {
    // Another picture may arrive while the file dialog is open.
    const QImage picture = FPreview->Image();
    const bool hasFolder = DirectoryExists(FSavePath->Value());
    const qint64 number = hasFolder ? NextFreeNumber() : 0;
    FSaveDlg.InitialDir = hasFolder ? FSavePath->Value() : QString();
    FSaveDlg.FileName = hasFolder ? NumberedName(number) : FPrefix->Value();
    if (!FSaveDlg.Execute())
        return;

    QString fileName = FSaveDlg.FileName;
    const QString extension = ExtractFileExt(fileName).toLower();
    const bool jpeg = extension == ".jpg" || (extension != ".bmp" && SaveDialogFilterHas(FSaveDlg, ".jpg"));
    if (!HasFileExt(fileName))
        fileName += ExtensionOf(jpeg);
    if (ConfirmOverwrite(fileName) && SavePicture(picture, fileName, jpeg) && hasFolder)
        UseUpNumber(number);
}

void TScreenShotDlg::TakeArea() {
    TScreenShooter shooter;
    shooter.TakePartialShot();
    shooter.ScreenShotToClipbrd();
}

bool TScreenShotDlg::SavePicture(const QImage& picture, const QString& fileName, bool asJpeg) {
    try {
        QBuffer file;
        if (!picture.save(&file, asJpeg ? "JPEG" : "BMP"))
            throw EInOutError(Format("Die Datei \"%s\" konnte nicht geschrieben werden.", fileName));
        WriteFileBytes(fileName, file.data());
    } catch (const Exception& error) {
        ShowError(error.Message());
        return false;
    }
    FLog->appendPlainText(Format("[%s] %s", QTime::currentTime().toString("HH:mm:ss"), fileName));
    return true;
}

/// With its folder, but without an extension.
QString TScreenShotDlg::NumberedName(qint64 number) const {
    return CombinePath(FSavePath->Value(), Format("%s%.4d", FPrefix->Value(), number));
}

qint64 TScreenShotDlg::NextFreeNumber() const {
    qint64 number = FFileNr->value();
    if (FAutoNumbers->isChecked())
        number = FFileNrAuto ? *FFileNrAuto : HighestNumberInFolder() + 1;
    while (FileExists(NumberedName(number) + ExtensionOf(FJpeg->isChecked())))
        ++number;
    return number;
}

/// Looks at bitmaps only, whatever the format; -1 when none has a number.
qint64 TScreenShotDlg::HighestNumberInFolder() const {
    int highest = -1;
    for (const QFileInfo& file : ListDirectory(FSavePath->Value(), "*.bmp")) {
        QString name = file.fileName();
        // Digits at the end of the prefix are no part of the number.
        if (name.startsWith(FPrefix->Value(), Qt::CaseInsensitive))
            name.remove(0, FPrefix->Value().size());
        if (file.isFile())
            highest = std::max(highest, StrToIntDef(LastDigitGroup(name), -1));
    }
    return highest;
}

void TScreenShotDlg::UseUpNumber(qint64 number) {
    if (FAutoNumbers->isChecked())
        FFileNrAuto = number + 1;
    else
        FFileNr->setValue(int(number + 1));
}
