#include "foundation/widgets/HelpSystem.h"

#include "foundation/files/Locations.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/QivIni.h"
#include "platform/Paths.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString StartPage = "index.htm";
constexpr QSize WindowSize(760, 580);
constexpr int PageMargin = 14;
constexpr char ContextProperty[] = "helpContext";

} // namespace

THookHelpSystem::THookHelpSystem() : THookHelpSystem(AppFilePath("Hilfe")) {}

THookHelpSystem::THookHelpSystem(QString folder) : FFolder(std::move(folder)) {}

THookHelpSystem::~THookHelpSystem() {
    delete FWindow;
}

void THookHelpSystem::ShowContents() {
    ShowTopic(StartPage);
}

void THookHelpSystem::ShowContext(int context) {
    const TQivIni contexts(CombinePath(FFolder, "Contexts.ini"));
    ShowTopic(contexts.ReadString("Contexts", QString::number(context), StartPage));
}

QString THookHelpSystem::PageOf(const QString& topic) const {
    return CombinePath(FFolder, topic.section(u'#', 0, 0));
}

QUrl THookHelpSystem::AddressOf(const QString& topic) const {
    if (!FileExists(PageOf(topic)))
        return {};
    QUrl address = QUrl::fromLocalFile(ResolvePath(PageOf(topic)));
    if (topic.contains(u'#'))
        address.setFragment(topic.section(u'#', 1));
    return address;
}

void THookHelpSystem::ShowTopic(const QString& topic) {
    const QUrl address = AddressOf(topic);
    if (address.isEmpty()) {
        ShowError(Format("Die Hilfe-Datei \"%s\" wurde nicht gefunden!", PageOf(topic)));
        return;
    }

    // A modal dialog blocks every window but its own children.
    QWidget* owner = QApplication::activeModalWidget();
    if (!FWindow)
        BuildWindow(owner);
    else if (FWindow->parentWidget() != owner)
        FWindow->setParent(owner, FWindow->windowFlags());

    FBrowser->setSource(address);
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}

void THookHelpSystem::BuildWindow(QWidget* owner) {
    FWindow = new QDialog(owner, Qt::Window);
    FWindow->setObjectName("HelpWindow");
    FWindow->setWindowTitle("Hilfe");
    FWindow->setAttribute(Qt::WA_QuitOnClose, false);
    FWindow->resize(WindowSize);

    FBrowser = new QTextBrowser;
    FBrowser->setOpenExternalLinks(true);
    FBrowser->document()->setDocumentMargin(PageMargin);

    auto* toolBar = new QToolBar;
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = toolBar->addAction(Icon("go-previous"), "Zurück", FBrowser, &QTextBrowser::backward);
    QAction* forward = toolBar->addAction(Icon("go-next"), "Vorwärts", FBrowser, &QTextBrowser::forward);
    toolBar->addAction(Icon("go-home"), "Inhalt", FBrowser, [this] { ShowContents(); });
    back->setEnabled(false);
    forward->setEnabled(false);
    QObject::connect(FBrowser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QObject::connect(FBrowser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto* layout = new QVBoxLayout(FWindow);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(FBrowser);
}

void SetHelpContext(QWidget& widget, int context) {
    widget.setProperty(ContextProperty, context);
}

int HelpContextOf(const QWidget& widget) {
    const int context = widget.property(ContextProperty).toInt();
    return context == 0 && widget.parentWidget() ? HelpContextOf(*widget.parentWidget()) : context;
}

void ShowHelpFor(const QWidget& widget) {
    ProgramHelp().ShowContext(HelpContextOf(widget));
}

THookHelpSystem& ProgramHelp() {
    // Its window has to go before the application does.
    static std::optional<THookHelpSystem> help;
    if (!help) {
        help.emplace();
        qAddPostRoutine([] { help.reset(); });
    }
    return *help;
}

std::function<void()> HelpPageOpener(int context, const QString& helpFile) {
    if (context == 0)
        return {};
    return [context, helpFile] {
        THookHelpSystem& help = ProgramHelp();
        const auto restore = qScopeGuard([&help, ownFolder = help.Folder()] { help.SetFolder(ownFolder); });
        if (!helpFile.isEmpty())
            help.SetFolder(helpFile);
        help.ShowContext(context);
    };
}

void AddHelpButton(QDialogButtonBox& buttons) {
    buttons.addButton("&Hilfe", QDialogButtonBox::HelpRole)->setObjectName("btnHelp");
    QObject::connect(&buttons, &QDialogButtonBox::helpRequested, &buttons, [&buttons] { ShowHelpFor(buttons); });
}
