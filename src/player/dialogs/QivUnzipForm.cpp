#include "player/dialogs/QivUnzipForm.h"

#include "foundation/files/Execute.h"
#include "foundation/files/FileSizes.h"
#include "foundation/files/PathText.h"
#include "platform/Paths.h"
#include "player/Translator.h"
#include "player/dialogs/QivUnzipDlg.h"
#include "toolkit/Rounding.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/Progress.h"
#include "toolkit/zip/Unzip.h"
#include "toolkit/zip/ZipReader.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr QSize MinimumSize(440, 420);

QString TopFolderOf(const TZipMember& member) {
    return member.Name.left(std::max<qsizetype>(member.Name.indexOf(u'/'), 0));
}

QString MainFolderOf(const std::vector<TZipMember>& members) {
    const QString folder = members.empty() ? QString() : TopFolderOf(members.front());
    const auto liesInIt = [&](const TZipMember& member) { return TopFolderOf(member) == folder; };
    return std::ranges::all_of(members, liesInIt) ? folder : QString();
}

} // namespace

TQivUnzipForm::TQivUnzipForm(const TQivUnzipDlg& unzipDlg, const TCustomIniFile& lngIni, const TTranslator& tl,
                             QWidget* parent)
    : THeadlineForm(parent, Icon("mimetypes/32/application-zip")), FUnzipDlg(unzipDlg), FLngIni(lngIni), FTL(tl),
      FTexts(ReadUnzipTexts(lngIni)) {
    setWindowTitle(unzipDlg.Caption.isEmpty() ? FTexts.Caption : unzipDlg.Caption);
    Headline().setText(unzipDlg.Title.isEmpty() ? FTexts.Title : unzipDlg.Title);
    CreateOptions();
    CreateStatus();

    FOk = AddButton("btnOK", FTexts.Ok);
    FCancel = AddButton("btnCancel", FTexts.Cancel);
    FOk->setDefault(true);
    FOk->setFocus();
    connect(FOk, &QPushButton::clicked, this, &TQivUnzipForm::accept);
    connect(FCancel, &QPushButton::clicked, this, &TQivUnzipForm::reject);
    MakeSizable(MinimumSize);

    DescribeArchive();
}

void TQivUnzipForm::CreateOptions() {
    FRows = new TDestinationRows(FUnzipDlg, "UnZipDlg", FTexts.DestPath);
    connect(FRows, &TDestinationRows::OnFolderChanged, this, &TQivUnzipForm::ShowCompleteDestDir);

    FCompleteDestDir = NewPlainLabel("lCompleteDestDir");
    FCompleteDestDir->setWordWrap(true);

    FOverwrite = new QCheckBox(FTexts.Overwrite);
    FOverwrite->setObjectName("cbOverwrite");

    const QString program = ExtractFileName(FUnzipDlg.ExecAfterUnzip).replace(u'&', "&&");
    FExecAfterUnzip = new QCheckBox(Format(FTexts.RunAfterUnzip, program));
    FExecAfterUnzip->setObjectName("cbExecAfterUnZip");
    FExecAfterUnzip->setChecked(!FUnzipDlg.ExecAfterUnzip.isEmpty());

    Body().addWidget(FRows);
    Body().addWidget(FCompleteDestDir);
    Body().addWidget(FOverwrite);
    Body().addWidget(FExecAfterUnzip);
    FExecAfterUnzip->setVisible(FExecAfterUnzip->isChecked());
}

void TQivUnzipForm::CreateStatus() {
    FStatus = NewPlainLabel("FileBeingZipped");
    FUnzipSize = NewPlainLabel("lUnzipSize");
    auto* line = new QHBoxLayout;
    line->addWidget(FStatus, 1);
    line->addWidget(FUnzipSize);

    FProgressBar = new QProgressBar;
    FProgressBar->setTextVisible(false);

    FLog = new QPlainTextEdit;
    FLog->setObjectName("mMsg");
    FLog->setReadOnly(true);
    FLog->setLineWrapMode(QPlainTextEdit::NoWrap);

    Body().addLayout(line);
    Body().addWidget(FProgressBar);
    Body().addWidget(FLog, 1);
}

void TQivUnzipForm::DescribeArchive() {
    FLog->appendPlainText(FTexts.Source + u' ' + ToNativePath(FUnzipDlg.FileName));
    try {
        const TZipReader archive(FUnzipDlg.FileName);
        FZipMainPath = MainFolderOf(archive.Members());
        FUnzipSize->setText(FTexts.Size + u' ' + FormatByteSizeDefault(archive.UnpackedSize()));
    } catch (const Exception& error) {
        FLog->appendPlainText(error.Message());
    }
    FLog->moveCursor(QTextCursor::Start);
    FCompleteDestDir->setVisible(!FZipMainPath.isEmpty());
    ShowCompleteDestDir();
}

void TQivUnzipForm::ShowCompleteDestDir() {
    FCompleteDestDir->setText(CombinePath(FRows->Folder(), FZipMainPath));
}

void TQivUnzipForm::accept() {
    const QString folder = FRows->Folder();
    if (!CheckCreateDirLng(folder, FTexts.DestPath, Format(FTexts.TargetNotExists, folder), FLngIni, true))
        return;

    FRows->AddFolderToHistory();
    if (Unpack(folder) && FExecAfterUnzip->isChecked())
        StartProgram(folder);
    FRows->SaveHistory();
    QDialog::accept();
}

void TQivUnzipForm::reject() {
    FCancelByUser = true;
    if (!FRunning)
        QDialog::reject();
}

void TQivUnzipForm::SetRunning(bool running) {
    FRunning = running;
    FCancel->setFocus();
    for (QWidget* input : std::initializer_list<QWidget*>{FRows, FOverwrite, FExecAfterUnzip, FOk})
        input->setEnabled(!running);
    setCursor(running ? Qt::BusyCursor : Qt::ArrowCursor);
    FProgressBar->setValue(0);
}

/// True when nothing failed and the user let it finish.
bool TQivUnzipForm::Unpack(const QString& folder) {
    FLog->clear();
    SetRunning(true);
    bool complete = false;
    try {
        const TUnzipResult result = Extract(folder);
        FStatus->setText(FTexts.Count + u' ' + QString::number(result.Extracted));
        complete = result.Complete() && !FCancelByUser;
    } catch (const Exception& error) {
        FLog->appendPlainText(error.Message());
        TranslatedMessageDlg(FTexts.Error, mtError, {mrOk}, FTL);
    }
    SetRunning(false);
    return complete;
}

TUnzipResult TQivUnzipForm::Extract(const QString& folder) {
    TProgressScope progressScope(this);
    TUnzipEvents events;
    events.OnProgress = [&](const TZipProgress& progress) {
        FProgressBar->setValue(Round(progress.OverallPercent()));
        progressScope.Pump();
        return !FCancelByUser;
    };
    events.OnConfirmOverwrite = [this](const QString&) { return FOverwrite->isChecked(); };
    events.OnFailure = [this](const TZipMember&, const QString& message) {
        FLog->appendPlainText(message);
        TranslatedMessageDlg(FTexts.ExtractError + u' ' + message, mtError, {mrOk}, FTL);
    };

    TZipReader archive(FUnzipDlg.FileName);
    return Unzip(archive, folder, events);
}

void TQivUnzipForm::StartProgram(const QString& folder) {
    const QString program = ToNativePath(CombinePath(folder, FUnzipDlg.ExecAfterUnzip));
    FLog->appendPlainText(Format(FTexts.Executing, program));
    if (FileExists(program))
        ExecuteInOwnFolder(program, FUnzipDlg.ExecAfterUnzipParam, {.Messages = &FTL});
    else
        TranslatedMessageDlg(Format(FTexts.FileNotExists, program), mtError, {mrOk}, FTL);
}
