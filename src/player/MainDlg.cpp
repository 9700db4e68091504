#include "player/MainDlg.h"

#include "foundation/files/Execute.h"
#include "menu/controls/JixTree.h"
#include "menu/model/PassDlg.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "platform/ProgramMessages.h"
#include "player/InfoDlg.h"
#include "player/opening/Intro.h"
#include "player/opening/ProjectOpener.h"
#include "player/util/FolderFonts.h"
#include "toolkit/io/Files.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>

TMainDlg::TMainDlg(const TStartup& startup) : FMenu(startup) {
    if (DirectoryExists(FontDir()))
        InstallFolderFonts(FontDir());

    connect(&FInstance, &TSingleInstance::OnSecondStart, this, &TMainDlg::Restore);
    connect(new TMessageListener(RestoreCallerMessage, this), &TMessageListener::OnMessage, this, [this](int number) {
        if (number == FMenu.MyMsgRestoreL)
            Restore();
    });

    connect(&FExecutor, &TActionExecutor::OnLongToolTip, &FToolTips, &TLongToolTips::ShowChosen);
    connect(&FExecutor, &TActionExecutor::OnDrag, this, &TMenuWindow::DragBy);
    connect(&FExecutor, &TActionExecutor::OnClose, this, &QWidget::close);
    connect(&FExecutor, &TActionExecutor::OnMinimize, this, &QWidget::showMinimized);
    connect(&FExecutor, &TActionExecutor::OnSearch, this, [this] { FSearch.ShowDialog(); });
}

TMainDlg::~TMainDlg() {
    if (FMenu.Options.cbHideTaskBar)
        ShowTaskBar(true);
    if (DirectoryExists(FontDir()))
        RemoveFolderFonts(FontDir());
}

TLoadResult TMainDlg::LoadFile(const QString& singleFile) {
    const std::optional<QString> fileName = FindMenuFile(FMenu, singleFile);
    if (!fileName)
        return lrEnded;
    if (!FInstance.InitSingleInstance(InstanceNameOf(*fileName), true))
        return lrOpenElsewhere;
    RememberMenuFile(FMenu, *fileName);
    if (!ReadPages(*fileName))
        return lrEnded;
    ApplyOptions();
    return AskPassword(FMenu.StartPassword, "StartPw") && TIntro(FMenu).Run() ? lrReady : lrEnded;
}

bool TMainDlg::ReadPages(const QString& fileName) {
    TProjectLoadOptions pages{.ComponentParent = &Canvas()};
    pages.ComponentHooks.OnComponentRead = [this](TControl& control) { FPages.PrepareLoadedControl(control); };
    pages.OnDesignLoaded = [this](TContentTree*& tree) {
        ApplyDesign(FMenu.Design, FMenu.Objects);
        FPages.PrepareContentTree(Canvas());
        tree = &FMenu.Tree->Tree();
    };
    return ReadProject(FMenu, fileName, pages);
}

void TMainDlg::ApplyOptions() {
    const TProjectOptions& options = FMenu.Options;
    QApplication::setApplicationName(options.eCDName);
    setWindowTitle(options.eCDName);
    if (const QString icon = FMenu.MenuDir + options.eIcon; FileExists(icon))
        QApplication::setWindowIcon(QIcon(ResolvePath(icon)));
    if (options.cbEscExit)
        new QShortcut(Qt::Key_Escape, this, this, &QWidget::close);
    if (!options.cbShowShortToolTips)
        HideHints();

    FMenu.Tree->InitAfterLoad();
    FFields.OpenTagFile();
    FToolTips.Start();
    FSearch.Start();
}

void TMainDlg::ShowMenu() {
    connect(AddSystemMenuEntry(*this, FMenu.TL.Value("About")), &QAction::triggered, this, &TMainDlg::ShowAbout);
    // Unless the tree takes it, no object starts with the focus.
    setFocus();

    const TMenuList& menus = FMenu.Project.Menus;
    FPages.BuildMenus(menus.ShowMainMenu && menus.MainMenuCount() > 0 && !IsShape() ? &AddMenuBar() : nullptr);
    FPages.StartObjects();
    FExecutor.StartMusic();
    FPages.StartContentTree();
    ShowInPlace();
}

void TMainDlg::ShowAbout() const {
    TInfoDlg about;
    about.Caption = FMenu.TL.Value("About");
    about.Execute();
}

void TMainDlg::changeEvent(QEvent* event) {
    const bool stateChanged = event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange;
    // The task bar is the way back to a minimised menu.
    if (stateChanged && FMenu.Options.cbHideTaskBar && (isMinimized() || isActiveWindow()))
        ShowTaskBar(isMinimized());
    TMenuWindow::changeEvent(event);
}

void TMainDlg::closeEvent(QCloseEvent* event) {
    // The window stays, minimised, until the player has ended; that is when it goes.
    event->ignore();
    if (FEnding || !MayClose())
        return;
    FEnding = true;
    FExecutor.StopMusic();
    FMenu.DecryptDir.CleanUp();
    showMinimized();
    emit OnClosed();
}

bool TMainDlg::MayClose() {
    if (!FMenu.ExitPassword.isEmpty())
        return AskPassword(FMenu.ExitPassword, "ExitPw");
    return !FMenu.Options.cbExitMsg || FMenu.AskTranslated(FMenu.TL.Value("ProgExit"));
}

bool TMainDlg::AskPassword(const QString& password, const QString& infoKey) {
    TPassDlg prompt{.Info = FMenu.TL.Value(infoKey), .Password = password, .UseAppTitle = true};
    return prompt.Execute(isVisible() ? this : nullptr);
}

void TMainDlg::Restore() {
    if (!FEnding)
        RestoreApplication(*this);
}
