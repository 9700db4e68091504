#include "publishing/ftp/FTPUploadDlg.h"

#include "components/lists/MessageDlgWithList.h"
#include "foundation/files/FileSizes.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/text/Affixes.h"
#include "foundation/widgets/ListViews.h"
#include "platform/Desktop.h"
#include "publishing/DialogParts.h"
#include "publishing/Inputs.h"
#include "publishing/findings/FindingsView.h"
#include "publishing/ftp/FtpServerBox.h"
#include "publishing/ftp/QivProgressBar.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/ui/Progress.h"

#include <QHeaderView>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

enum TColumn { colSource, colFolder, colName, colSize };

constexpr int IndexRole = Qt::UserRole;
constexpr int SizeRole = Qt::UserRole + 1;
constexpr int ColumnWidth = 125;
constexpr int DisplayIntervalMs = 100;
constexpr QSize StartSize(760, 680);

const QString FilesCaption = "Dateien";
const QString OverallCaption = "Gesamtfortschritt";

/// A dialog has no button of its own on the task bar, so the window that it belongs to stands in.
void MirrorOnTaskBar(QProgressBar* bar) {
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [bar](qint64 value) {
        QWidget* window = bar;
        while (window->parentWidget())
            window = window->parentWidget();
        ShowTaskBarProgress(*window, static_cast<int>(value * 100 / bar->maximum()));
    });
}

} // namespace

TFTPUploadDlg::TFTPUploadDlg(QString iniName, TQivIniFormat iniFormat, QWidget* parent)
    : QDialog(parent), FIniName(std::move(iniName)), FIniFormat(iniFormat), FServerBox(new TFtpServerBox),
      FFileList(Named("lvFiles", new QTreeWidget)), FSize(Named("lSize", new QLabel)),
      FMessages(Named("lvMsg", new TFindingsView(TFindingsView::nbTime))), FFileBar(new TQivProgressBar),
      FOverallBar(new TQivProgressBar), FOverall(Named("lOverall", new QLabel)), FSpeed(Named("lSpeed", new QLabel)) {
    setWindowTitle("FTP-Upload");
    FFileBox = CreateFileBox();
    FUpload = Button("btnUpload", {}, [this] { UploadOrAbort(); });
    auto* statusBar = new QStatusBar;
    statusBar->addWidget(FSpeed, 1);
    statusBar->setSizeGripEnabled(false);

    QBoxLayout* column = Column(
        {FServerBox, FFileBox, FMessages, CreateProgress(),
         Row({new QLabel("Dateien, die auf dem Server schon vorhanden sind, werden ohne Rückfrage überschrieben."),
              Stretch, FUpload, Button("btnClose", "Schließen", [this] { reject(); })}),
         statusBar});
    column->setStretchFactor(FFileBox, 3);
    column->setStretchFactor(FMessages, 2);
    setLayout(column);
    resize(StartSize);
    SetUploading(false);
    MirrorOnTaskBar(FOverallBar);
    ShowCheckedSize();

    auto* windowState = new TWndStateSaver(this);
    windowState->IniName = FIniName;
    windowState->IniFormat = FIniFormat;
    if (!FIniName.isEmpty())
        FServerBox->SetSettings(TFtpSettings::Read(TQivIni(FIniName, FIniFormat)));
}

QWidget* TFTPUploadDlg::CreateFileBox() {
    FFileList->setHeaderLabels({"Quelldatei", "Zielordner", "Zieldatei", "Größe in Bytes"});
    FFileList->headerItem()->setTextAlignment(colSize, Qt::AlignRight | Qt::AlignVCenter);
    FFileList->header()->setDefaultSectionSize(ColumnWidth);
    FFileList->header()->setStretchLastSection(false);
    FFileList->header()->setSectionResizeMode(colSource, QHeaderView::Stretch);
    FFileList->setRootIsDecorated(false);
    FFileList->setUniformRowHeights(true);
    FFileList->setTextElideMode(Qt::ElideMiddle);
    connect(FFileList, &QTreeWidget::itemChanged, this, &TFTPUploadDlg::FollowCheck);

    return Group(FilesCaption,
                 {FFileList, Row({Button("btnCheckAll", "Alle auswählen", [this] { ListViewCheckAll(*FFileList); }),
                                  Button("btnCheckNone", "Keine auswählen", [this] { ListViewUncheckAll(*FFileList); }),
                                  Button("btnInvert", "Auswahl umkehren", [this] { ListViewInvertChecks(*FFileList); }),
                                  Stretch, FSize})});
}

QLayout* TFTPUploadDlg::CreateProgress() {
    return Halves({Column({new QLabel("Aktuelle Datei"), FFileBar}), Column({FOverall, FOverallBar})});
}

void TFTPUploadDlg::AddFile(const QString& fileName, const QString& ftpDir, bool checked, const QString& destFileName) {
    const TFtpFile file{.FileName = fileName,
                        .FTPDir = WithoutTrailingText(QString(ftpDir).replace(u'\\', u'/'), "/"),
                        .DestFileName = destFileName,
                        .Checked = false};
    const qint64 size = std::max<qint64>(GetFileSize64(fileName), 0);
    auto* row = new QTreeWidgetItem(
        {file.FileName, file.FTPDir, file.GetUseDestFileName(), FormatGrouped(static_cast<double>(size))});
    row->setData(colSource, IndexRole, FFiles.Add(std::make_unique<TFtpFile>(file)));
    row->setData(colSource, SizeRole, size);
    row->setTextAlignment(colSize, Qt::AlignRight | Qt::AlignVCenter);
    row->setCheckState(colSource, checked ? Qt::Checked : Qt::Unchecked);
    FFileList->addTopLevelItem(row);
    FollowCheck(row);
}

void TFTPUploadDlg::AddFiles(const QStringList& fileNames, const QString& ftpDir, bool checked) {
    for (const QString& fileName : fileNames)
        AddFile(fileName, ftpDir, checked);
}

void TFTPUploadDlg::SetShowCaseChange(bool show) {
    FServerBox->SetShowCaseChange(show);
}

void TFTPUploadDlg::done(int result) {
    if (FIsUploading && !ConfirmAbort())
        return;
    if (!FIniName.isEmpty()) {
        TQivIni ini(FIniName, FIniFormat);
        FServerBox->Settings().Write(ini);
    }
    QDialog::done(result);
}

void TFTPUploadDlg::FollowCheck(const QTreeWidgetItem* row) {
    const bool checked = row->checkState(colSource) == Qt::Checked;
    if (std::exchange(FFiles.GetItem(row->data(colSource, IndexRole).toInt())->Checked, checked) == checked)
        return;
    const qint64 size = row->data(colSource, SizeRole).toLongLong();
    FCheckedSize += checked ? size : -size;
    ShowCheckedSize();
}

void TFTPUploadDlg::ShowCheckedSize() {
    FSize->setText(FormatByteSizeExact(FCheckedSize));
}

bool TFTPUploadDlg::CheckInput() {
    if (!ListViewHasChecked(*FFileList))
        return Refuse(*FFileList, Format("Bitte wählen Sie unter \"%s\" mindestens eine Datei aus.", FilesCaption));
    if (!FServerBox->CheckServer())
        return false;
    const QStringList invalid = FindInvalidUrlChars(FFiles);
    return invalid.isEmpty() ||
           MessageDlgWithList("Es wurden folgende Dateinamen mit ungültigen Zeichen gefunden. Übertragung trotzdem "
                              "starten?",
                              mtWarning, {mrYes, mrNo}, invalid) == mrYes;
}

void TFTPUploadDlg::UploadOrAbort() {
    if (FIsUploading) {
        ConfirmAbort();
        return;
    }
    if (!CheckInput())
        return;

    FMessages->Clear();
    SetUploading(true);
    Upload();
    SetUploading(false);
}

void TFTPUploadDlg::Upload() {
    // Painting every step would take longer than sending a small file.
    QList<TFinding> waiting;
    TFtpProgress latest;
    const auto display = [&] {
        ShowProgress(latest);
        if (!waiting.isEmpty())
            FMessages->AddMsgs(std::exchange(waiting, {}));
    };
    QTimer displayTimer;
    displayTimer.callOnTimeout(display);
    displayTimer.start(DisplayIntervalMs);

    TProgressScope scope(this);
    const auto keepAlive = [&](const TFtpProgress& progress) {
        latest = progress;
        scope.Pump();
        return !FAbortUpload;
    };
    UploadFiles(FFiles, FServerBox->Settings(),
                {.OnFinding = [&](const TFinding& finding) { waiting += finding; },
                 .OnProgress = keepAlive,
                 .OnConnectFailed = ShowError});
    display();
}

bool TFTPUploadDlg::ConfirmAbort() {
    FAbortUpload = FAbortUpload || Confirm("Übertragung abbrechen?");
    return FAbortUpload;
}

void TFTPUploadDlg::SetUploading(bool uploading) {
    FIsUploading = uploading;
    FAbortUpload = false;
    FServerBox->setDisabled(uploading);
    FFileBox->setDisabled(uploading);
    FUpload->setText(uploading ? "Abbrechen" : "Übertragen");
    FOverall->setText(OverallCaption);
    FFileBar->SetMax64(0);
    FOverallBar->SetMax64(0);
    FSpeed->clear();
    FSinceStart.invalidate();
}

void TFTPUploadDlg::ShowProgress(const TFtpProgress& progress) {
    if (progress.Row == 0)
        return;
    if (!FSinceStart.isValid())
        FSinceStart.start();
    FOverall->setText(OverallCaption + Format(": %d / %d", progress.Row, FFiles.Count()));
    FFileBar->SetMax64(progress.FileSize);
    FFileBar->SetPosition64(progress.FileSent);
    FOverallBar->SetMax64(progress.TotalSize);
    FOverallBar->SetPosition64(progress.BytesTransfered);

    const double seconds = std::chrono::duration<double>(std::chrono::milliseconds(FSinceStart.elapsed())).count();
    const double speed = seconds > 1 ? static_cast<double>(progress.BytesTransfered) / 1024 / seconds : 0;
    FSpeed->setText("UL: " + FormatFixed(speed, 2) + " KB/s");
}
