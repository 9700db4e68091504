#include "editor/Views.h"

#include "designer/inspector/Inspector.h"
#include "designer/surface/DesignSurface.h"
#include "designer/surface/ObjectList.h"
#include "editor/FileChooser.h"
#include "editor/StoredPane.h"
#include "entries/Entries.h"
#include "foundation/widgets/GripSplitter.h"
#include "foundation/widgets/HelpSystem.h"
#include "menu/model/ContentTreeView.h"
#include "project/EditorContext.h"
#include "toolkit/ui/Icons.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace {

constexpr int FileChooserHelpContext = 214001;
constexpr int TreeHelpContext = 214002;
constexpr int PreviewHelpContext = 214003;
constexpr int DefaultLeftWidth = 240;
constexpr int LargestDefaultHeight = 200;
constexpr int DefaultInspectorWidth = 290;
constexpr int DefaultHelpHeight = 100;

/// `content` below a button that leads to its help, and a title that follows its window title.
QWidget* TitledPanel(const QString& title, QWidget* content, int helpContext) {
    auto* panel = new QWidget;
    SetHelpContext(*panel, helpContext);

    auto* help = new QToolButton;
    help->setIcon(Icon("help-contextual"));
    help->setToolTip("Hilfe");
    help->setAutoRaise(true);
    help->setFocusPolicy(Qt::NoFocus);
    QObject::connect(help, &QToolButton::clicked, panel, [panel] { ShowHelpFor(*panel); });

    auto* heading = new QLabel(title);
    heading->setTextFormat(Qt::PlainText);
    QFont bold;
    bold.setBold(true);
    heading->setFont(bold);
    heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QObject::connect(content, &QWidget::windowTitleChanged, heading, &QLabel::setText);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 0, 0, 0);
    bar->addWidget(heading, 1);
    bar->addWidget(help);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(content, 1);
    return panel;
}

QWidget* FileChooserPanel(TEditorContext& context) {
    QWidget* panel = TitledPanel("Dateischnellauswahl", new TFileChooser(context), FileChooserHelpContext);
    panel->hide();
    const QAction* show = context.Actions.Add(
        {.Name = "acFileChooser", .Caption = "Dateischnellauswahl", .Icon = "view-list-tree", .Checkable = true});
    QObject::connect(show, &QAction::toggled, panel, &QWidget::setVisible);

    QLabel* title = panel->findChild<QLabel*>();
    const TFileLoaderSaver& document = context.Documents.FileLSJix;
    QObject::connect(&document, &TFileLoaderSaver::OnFileNameChanged, title,
                     [title, &document] { title->setToolTip(document.FileName()); });
    return panel;
}

} // namespace

QWidget* CreateEntriesView(TEditorContext& context, TEntries& entries) {
    const int height = std::min(QGuiApplication::primaryScreen()->size().height() / 4, LargestDefaultHeight);
    auto* left = new TGripSplitter(Qt::Vertical);
    (new TStoredPane(*left, FileChooserPanel(context), "FileChooserHeight", height))->StoreOnlyOnceShown();
    AddStretchingPane(*left, TitledPanel("Inhaltsbaum", &entries.TreeView(), TreeHelpContext));
    new TStoredPane(*left, TitledPanel("Bildvorschau", entries.Preview(), PreviewHelpContext), "pImgHeight", height);

    auto* view = new TGripSplitter;
    new TStoredPane(*view, left, "pLeftTreeWidth", DefaultLeftWidth);
    AddStretchingPane(*view, entries.Inputs());
    return view;
}

QWidget* CreateDesignerView(TDesignSurface& surface, TInspector& inspector) {
    auto* left = new QWidget;
    auto* layout = new QVBoxLayout(left);
    layout->setContentsMargins({});
    layout->addWidget(&surface.ObjectList());
    layout->addWidget(&inspector, 1);

    auto* right = new TGripSplitter(Qt::Vertical);
    AddStretchingPane(*right, &surface);
    new TStoredPane(*right, inspector.PropertyHelp(), "HelpPropHeight", DefaultHelpHeight);

    auto* view = new TGripSplitter;
    new TStoredPane(*view, left, "pInspectorWidth", DefaultInspectorWidth);
    AddStretchingPane(*view, right);
    return view;
}
