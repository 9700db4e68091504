#include "player/dialogs/CopyFilesForm.h"

#include "foundation/widgets/ListViews.h"
#include "platform/Paths.h"
#include "player/dialogs/CopyFilesDlg.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr QSize MinimumSize(440, 380);
constexpr int PathRole = Qt::UserRole;

} // namespace

TCopyFilesForm::TCopyFilesForm(const TCopyFilesDlg& copyFileDlg, const TCustomIniFile& lngIni, QWidget* parent)
    : THeadlineForm(parent, Icon("places/32/folder-documents")), FCopyFileDlg(copyFileDlg), FLngIni(lngIni),
      FTexts(ReadCopyFilesTexts(lngIni)),
      FRows(new TDestinationRows(copyFileDlg, "CopyFileDlg", FTexts.TargetDir, copyFileDlg.LastSourceDir())),
      FCntFiles(NewPlainLabel("lCntFiles")), FFiles(new QTreeWidget) {
    setWindowTitle(copyFileDlg.Caption.isEmpty() ? FTexts.Caption : copyFileDlg.Caption);
    Headline().setText(copyFileDlg.Title.isEmpty() ? FTexts.Title : copyFileDlg.Title);
    CreateList();
    Body().addWidget(FRows);
    Body().addWidget(FCntFiles);
    Body().addWidget(FFiles, 1);

    connect(AddButton("btnAll", FTexts.All, true), &QPushButton::clicked, this, [this] { SetFilesChecked(true); });
    connect(AddButton("btnNone", FTexts.None, true), &QPushButton::clicked, this, [this] { SetFilesChecked(false); });
    QPushButton* ok = AddButton("btnOK", FTexts.Ok);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &TCopyFilesForm::accept);
    connect(AddButton("btnCancel", FTexts.Cancel), &QPushButton::clicked, this, &QDialog::reject);
    MakeSizable(MinimumSize);
}

void TCopyFilesForm::CreateList() {
    const QString source = FCopyFileDlg.Source();
    FFiles->setObjectName("lvFiles");
    FFiles->setRootIsDecorated(false);
    FFiles->setUniformRowHeights(true);
    FFiles->setHeaderLabel(FTexts.Source + u' ' + ToNativePath(source));
    FFiles->setHeaderHidden(!FCopyFileDlg.SourceIsDir());
    FFiles->header()->setSectionResizeMode(QHeaderView::Stretch);
    FFiles->header()->setToolTip(ToNativePath(source).toHtmlEscaped().prepend("<nobr>"));

    if (FCopyFileDlg.SourceIsDir()) {
        for (const QFileInfo& entry : ListDirectory(source))
            AddEntry(entry.fileName(), entry.filePath());
    } else if (!source.isEmpty()) {
        AddEntry(ExtractFileName(source), source);
    }
    DisplayCntFiles();
    connect(FFiles, &QTreeWidget::itemChanged, this, &TCopyFilesForm::DisplayCntFiles);
}

void TCopyFilesForm::AddEntry(const QString& name, const QString& path) {
    auto* item = new QTreeWidgetItem(QStringList{name});
    item->setData(0, PathRole, path);
    item->setCheckState(0, Qt::Checked);
    FFiles->addTopLevelItem(item);
}

void TCopyFilesForm::SetFilesChecked(bool checked) {
    // One count at the end, not one for each entry.
    const QSignalBlocker quiet(FFiles);
    (checked ? ListViewCheckAll : ListViewUncheckAll)(*FFiles);
    DisplayCntFiles();
}

void TCopyFilesForm::DisplayCntFiles() {
    FCntFiles->setText(Format(FTexts.Count, CheckedPaths().size()));
}

QStringList TCopyFilesForm::CheckedPaths() const {
    QStringList paths;
    for (QTreeWidgetItemIterator item(FFiles, QTreeWidgetItemIterator::Checked); *item; ++item)
        paths.append((*item)->data(0, PathRole).toString());
    return paths;
}

QString TCopyFilesForm::ErrorText(const QString& reason) const {
    return FTexts.Error + CRLF + reason;
}

void TCopyFilesForm::accept() {
    const QStringList sources = CheckedPaths();
    if (sources.isEmpty())
        return ShowError(ErrorText(FTexts.NoFiles));
    if (!FCopyFileDlg.SourceIsDir() && !FileExists(FCopyFileDlg.Source()))
        return ShowError(ErrorText(Format(FTexts.SourceNotExists, ToNativePath(FCopyFileDlg.Source()))));

    const QString folder = FRows->Folder();
    if (!CheckCreateDirLng(folder, FTexts.TargetDir, ErrorText(Format(FTexts.TargetNotExists, folder)), FLngIni, true))
        return;

    FRows->AddFolderToHistory();
    ShellCopy(sources, folder, {.Owner = this, .Texts = FTexts.Operation});
    FRows->SaveHistory();
    QDialog::accept();
}
