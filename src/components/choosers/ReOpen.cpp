#include "components/choosers/ReOpen.h"

#include "components/choosers/ProductBanner.h"
#include "components/lists/HintListBox.h"
#include "foundation/document/FileLoaderSaver.h"
#include "foundation/files/FileTypes.h"
#include "foundation/files/PathText.h"
#include "foundation/widgets/ItemDelegates.h"
#include "menu/controls/QivLabel.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

constexpr int MaxFiles = 5;
constexpr int ItemHeight = 40;
constexpr int FileIconSide = 16;
constexpr int MinWidth = 440;
constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr QRgb FilesBackground = 0xECF5FF;

template <typename T>
T* Named(const char* name, T* widget) {
    widget->setObjectName(name);
    return widget;
}

QFrame* Line() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedHeight(1);
    return line;
}

void Bind(QPushButton& button, QAction* action) {
    for (QAction* old : button.actions()) {
        button.removeAction(old);
        button.disconnect(old);
        old->disconnect(&button);
    }
    button.setVisible(action);
    if (!action)
        return;
    button.addAction(action);
    button.setEnabled(action->isEnabled());
    QObject::connect(&button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, &button, &QWidget::setEnabled);
}

void SetLink(TQivLabel& link, const QString& caption) {
    link.SetCaption(caption);
    link.setVisible(!caption.isEmpty());
}

} // namespace

TFrmReOpen::TFrmReOpen(QWidget* parent)
    : QFrame(parent), FBanner(new TProductBanner), FHelp(Named("lHelp", new QLabel("Letzte Datei öffnen"))),
      FList(Named("lbOpenFileMRU", new THintListBox)),
      FNoFiles(Named("lNoFiles", new QLabel("(Noch keine Dateien vorhanden)"))),
      FNew(Named("btnNew", new QPushButton(Icon("document-new"), "Neue Datei..."))),
      FOpen(Named("btnOpen", new QPushButton(Icon("document-open"), "Datei öffnen..."))),
      FExtra(Named("lExtra", new TQivLabel)), FExtra2(Named("lExtra2", new TQivLabel)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    SetUpList();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addStrut(MinWidth);
    layout->addWidget(FBanner);
    layout->addWidget(Line());
    layout->addWidget(CreateFilesPanel());
    layout->addWidget(Line());
    layout->addWidget(CreateLinksPanel());

    SetActionNew(nullptr);
    SetActionOpen(nullptr);
    FillReOpenList();
}

void TFrmReOpen::SetUpList() {
    FItems = new TImageItemDelegate({.SecondLine = true, .UseColors = true, .Center = true}, FList);
    FList->setItemDelegate(FItems);
    FList->setFrameShape(QFrame::NoFrame);
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FList->OnEnableHint = [](int) { return true; };
    FList->OnShowHintText = [this](int index) { return PathAt(index); };
    FList->installEventFilter(this);
    connect(FList, &QListWidget::clicked, this, &TFrmReOpen::OpenSelected);
    connect(FList, &QWidget::customContextMenuRequested, this, &TFrmReOpen::ShowMenu);
}

QWidget* TFrmReOpen::CreateFilesPanel() {
    auto* panel = new QWidget;
    QPalette colors;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        colors.setColor(role, FilesBackground);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        colors.setColor(role, Qt::black);
    panel->setPalette(colors);
    panel->setAutoFillBackground(true);
    QFont bold;
    bold.setBold(true);
    FHelp->setFont(bold);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FNew);
    buttons->addWidget(FOpen);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Gap);
    layout->addWidget(FHelp);
    layout->addWidget(FList);
    layout->addWidget(FNoFiles);
    layout->addSpacing(Gap);
    layout->addLayout(buttons);
    return panel;
}

QWidget* TFrmReOpen::CreateLinksPanel() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(Margin, Gap, Margin, Gap);
    for (TQivLabel* link : {FExtra, FExtra2}) {
        layout->addWidget(link, 0, Qt::AlignLeft);
        link->setCursor(Qt::PointingHandCursor);
        link->hide();
    }
    connect(FExtra, &TQivLabel::OnClick, this, &TFrmReOpen::ExtraClick);
    connect(FExtra2, &TQivLabel::OnClick, this, &TFrmReOpen::Extra2Click);
    return panel;
}

void TFrmReOpen::SetFileLoaderSaver(TFileLoaderSaver* document) {
    if (FDocument)
        FDocument->disconnect(this);
    FDocument = document;
    if (document) {
        FItems->Look.Bitmap = GetSmallFileIcon(document->ExtensionWithPoint()).pixmap(FileIconSide).toImage();
        connect(document, &TFileLoaderSaver::OnClear, this, &TFrmReOpen::FillReOpenList);
    }
    FillReOpenList();
}

void TFrmReOpen::SetInfoDlg(const TRegMasterDlg* identity) {
    FBanner->SetIdentity(identity);
}

void TFrmReOpen::SetActionNew(QAction* action) {
    Bind(*FNew, action);
}

void TFrmReOpen::SetActionOpen(QAction* action) {
    Bind(*FOpen, action);
}

void TFrmReOpen::SetHelpCaption(const QString& caption) {
    FHelp->setText(caption);
    FHelp->setVisible(!caption.isEmpty());
}

void TFrmReOpen::SetExtraCaption(const QString& caption) {
    SetLink(*FExtra, caption);
}

void TFrmReOpen::SetExtra2Caption(const QString& caption) {
    SetLink(*FExtra2, caption);
}

void TFrmReOpen::FillReOpenList() {
    const int selected = FList->currentRow();
    FList->clear();
    for (const QString& path : FDocument ? FDocument->FileNames().mid(0, MaxFiles) : QStringList()) {
        auto* item = new QListWidgetItem(StripFileExt(ExtractFileName(path)), FList);
        item->setData(Qt::UserRole, path);
        item->setSizeHint({0, ItemHeight});
    }
    FList->setFixedHeight(FList->count() * ItemHeight);
    FList->setVisible(FList->count() > 0);
    FNoFiles->setVisible(FList->count() == 0);

    FList->setCurrentRow(SelectFirst ? 0 : selected);
    if (SelectFirst && FList->isVisible())
        FList->setFocus();
}

bool TFrmReOpen::eventFilter(QObject* watched, QEvent* event) {
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        OpenSelected();
    else if (key == Qt::Key_Delete)
        AskToClearList();
    else
        return QFrame::eventFilter(watched, event);
    return true;
}

void TFrmReOpen::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FillReOpenList();
}

QString TFrmReOpen::PathAt(int index) const {
    const QListWidgetItem* item = FList->item(index);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void TFrmReOpen::OpenSelected() {
    const QString path = PathAt(FList->currentRow());
    if (FOpening || path.isEmpty() || !FDocument)
        return;
    const QScopedValueRollback opening(FOpening, true);
    const QScopedValueRollback keepSelection(SelectFirst, false);
    FList->CloseHint();
    FDocument->FileOpen(path);
}

void TFrmReOpen::AskToClearList() {
    if (FDocument && Confirm("Liste leeren?"))
        FDocument->ClearFileNames();
}

void TFrmReOpen::ShowMenu(QPoint position) {
    FList->CloseHint();
    const QString path = PathAt(FList->indexAt(position).row());
    auto* menu = Named("popFiles", new QMenu(this));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("Dateiname kopieren", this, [path] { QApplication::clipboard()->setText(path); })
        ->setEnabled(!path.isEmpty());
    menu->addSeparator();
    QAction* clear = menu->addAction("Liste leeren...");
    clear->setEnabled(FList->count() > 0);
    // Queued, or the menu would be deleted under the question while it still handles the click.
    connect(clear, &QAction::triggered, this, &TFrmReOpen::AskToClearList, Qt::QueuedConnection);
    menu->popup(FList->viewport()->mapToGlobal(position));
}
