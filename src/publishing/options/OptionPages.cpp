#include "publishing/options/OptionPages.h"

#include "components/fields/EditExtMemo.h"
#include "foundation/widgets/KeyFilters.h"
#include "menu/controls/EditExtStr.h"
#include "menu/objects/JixMemo.h"
#include "project/EditorContext.h"
#include "publishing/DialogParts.h"
#include "publishing/options/OptionInputs.h"
#include "publishing/options/OptionPreviews.h"

#include <QSpinBox>

namespace {

using O = TProjectOptions;

QWidget* MusicGroup(TOptionInputs& in) {
    QAbstractButton* interrupt =
        in.Check("cbMusicInterrupt", &O::cbMusicInterrupt, "Abspielen vor \"Ausführen\"-Aktion unterbrechen");
    QAbstractButton* resume =
        in.Check("cbMusicResume", &O::cbMusicResume, "Abspielen nach \"Ausführen\"-Aktion fortsetzen");
    QLabel* resumeInfo = Named("lMusicResumeInfo", Note("(Lumid wird blockiert, bis Ausführen beendet)"));
    EnableWith(interrupt, {resume, resumeInfo});
    const auto clearResume = [=] { resume->setChecked(resume->isChecked() && interrupt->isChecked()); };
    QObject::connect(interrupt, &QAbstractButton::toggled, resume, clearResume);
    clearResume();

    return Group("Hintergrundmusik",
                 {in.File(&O::eMusik), in.Check("cbLoop", &O::cbLoop, "Endlos abspielen (optimal WAV)"), interrupt,
                  resume, Indented({resumeInfo}), Stretch});
}

QWidget* DestinationGroup(TOptionInputs& in) {
    const QList<QAbstractButton*> folders = in.Choice(&O::DestPathIdx, {{"cbDestPathNone", "Keins", 0},
                                                                        {"cbDestPathProg", "Programme", 1},
                                                                        {"cbDestPathOwn", "Eigene Dateien", 2},
                                                                        {"cbDestPathTmp", "Temp", 3},
                                                                        {"cbDestPathWin", "Windows", 4},
                                                                        {"cbDestPathWinSys", "Windows-System", 5},
                                                                        {"cbDestPathUser", "Anderer Ordner", 6}});
    TEditExtStr* path = in.Text("eDestPath", &O::eDestPath, "Anderer Ordner");
    TEditExtStr* addition = in.Text("eDestPathAdd", &O::eDestPathAdd, "Zusatzpfad");
    for (const TEditExtStr* field : {path, addition})
        InstallKeyFilter(field->eValue(), FilterPathKey);

    auto* choices = new QHBoxLayout;
    for (QAbstractButton* folder : folders)
        choices->addWidget(folder);
    return Group("Zielverzeichnis (Kopieren/Entpacken)",
                 {choices, Halves({path, addition}), Note("Diese Vorgabe kann vom Endanwender geändert werden.")});
}

/// The members of one of the player's windows. Its controls are named after `Name`.
struct TWindowSize {
    QString Name;
    int O::*Width;
    int O::*Height;
    bool O::*StoreSize;
};

QLayout* WindowSize(TOptionInputs& in, const TWindowSize& window) {
    constexpr int MaxSize = 2000;
    const QList<QAbstractButton*> use =
        in.Choice(window.StoreSize,
                  {{"rb" + window.Name + "StoreSizeNo", "Bei jedem Aufruf verwenden", false},
                   {"rb" + window.Name + "StoreSize",
                    "Nur beim ersten Aufruf verwenden. Sonst vom Anwender eingestellte Größe verwenden.", true}});
    return Column({
        Row({new QLabel("Breite x Höhe:"), in.Number("ud" + window.Name + "Width", window.Width, 0, MaxSize),
             new QLabel("x"), in.Number("ud" + window.Name + "Height", window.Height, 0, MaxSize), new QLabel("Pixel"),
             Stretch}),
        Indented({use[0], use[1]}),
    });
}

QLayout* MessageWindowColors(TOptionInputs& in) {
    constexpr struct {
        const char *Name, *Caption;
        bool O::*Use;
        TColor O::*Color;
    } Colors[] = {
        {"MsgWndColorMemo", "Farbe Texthintergrund", &O::UseMsgWndColorMemo, &O::MsgWndColorMemo},
        {"MsgWndColorTitle", "Farbe Titelhintergrund", &O::UseMsgWndColorTitle, &O::MsgWndColorTitle},
        {"MsgWndTitleTextColor", "Farbe Titeltext", &O::UseMsgWndTitleTextColor, &O::MsgWndTitleTextColor},
        {"MsgWndColor", "Farbe Fenster", &O::UseMsgWndColor, &O::MsgWndColor},
    };
    auto* grid = new QGridLayout;
    for (int row = 0; const auto& color : Colors) {
        grid->addWidget(in.Check(QString("cb") + color.Name, color.Use, color.Caption), row, 0);
        grid->addWidget(in.Color(QString("cpb") + color.Name, color.Color), row++, 1);
    }
    return Row({grid, Stretch});
}

} // namespace

QLayout* GeneralPage(TOptionInputs& in) {
    TEditExtStr* exeName = in.Text("eExeName", &O::eExeName, "EXE-Name vom Vantrelo Lumid Reader");
    InstallKeyFilter(exeName->eValue(), [](QChar key) { return FilterFileNameKey(key, " "); });
    auto* extension = new QLabel(".exe");
    extension->setFixedHeight(exeName->EditHeight());
    QBoxLayout* exeRow = Row({exeName, extension});
    exeRow->setAlignment(extension, Qt::AlignBottom);

    return Column({
        Halves({in.Text("eCDInfo1", &O::eCDInfo1, CDInfo1Caption, CDInfoLength),
                in.Text("eCDInfo2", &O::eCDInfo2, CDInfo2Caption, CDInfoLength)}),
        in.Text("eCDName", &O::eCDName, "CD Name (Fenstertitel vom Vantrelo Lumid Reader)", 50),
        Halves({exeRow, in.File(&O::eIcon)}),
        Note("Falls mehrere Lumids auf der selben CD verwendet werden, muss in jeder Projektdatei der selbe EXE-Name "
             "angegeben werden."),
        Halves({
            MusicGroup(in),
            Group("Verhalten",
                  {in.Check("cbEscExit", &O::cbEscExit, "Menü mit Esc-Taste beenden"),
                   in.Check("cbExitMsg", &O::cbExitMsg, "Abfrage, ob Menü beendet werden soll"),
                   in.Check("cbHideTaskBar", &O::cbHideTaskBar, "Taskleiste verbergen"),
                   in.Check("cbWebbrowserNoSilent", &O::WebbrowserSilent, "Webbrowser-Skriptfehler anzeigen", false),
                   in.Check("cbUseTagIni", &O::cbUseTagIni, "Einträge des Eintragseditors enthalten Tags"),
                   Indented({in.File(&O::eTagIni)})}),
        }),
        Stretch,
    });
}

QLayout* ToolTipsPage(TOptionInputs& in) {
    TEditExtMemo* standard = in.Memo("mToolTipStd", &O::mToolTipStd, "Langer Standard-Tool-Tip");
    const TJixMemo* shownIn = in.Context.Project.Design.GetToolTipCtrl();
    standard->SetBackColor(shownIn ? shownIn->Color() : clWindow);

    const QList<QAbstractButton*> when = in.Choice(
        &O::rbShowToolTip, {{"rbShowToolTip1", "Lange Tool-Tips nur bei Mausklicks anzeigen", 0},
                            {"rbShowToolTip2", "Lange Tool-Tips bei Mausbewegungen und -klicks anzeigen:", 1}});
    const QList<QAbstractButton*> use =
        in.Choice(&O::rbShowStdToolTip,
                  {{"rbShowStdToolTip1", "Langen Standard-Tool-Tip nie anzeigen", 0},
                   {"rbShowStdToolTip2", "Langen Standard-Tool-Tip anzeigen, wenn Tool-Tip des Objekts leer ist", 1},
                   {"rbShowStdToolTip3",
                    "Langen Standard-Tool-Tip anzeigen, wenn langer Tool-Tip des Objekts leer ist. Beim Klick auf "
                    "Objekt, dessen "
                    "langen Tool-Tip als neuen Standard-Tool-Tip anzeigen.",
                    2}});
    EnableWith(when[1], {use[0], use[1], use[2]});
    return Column({
        in.Check("cbShowShortToolTips", &O::cbShowShortToolTips, "Kurze Tool-Tips anzeigen"),
        Group("Lange Tool-Tips", {when[0], when[1], Indented({use[0], use[1], use[2]}), standard}),
    });
}

QLayout* InstallationPage(TOptionInputs& in) {
    return Column({
        in.Check("cbShowInstMsg", &O::cbShowInstMsg, "Vor jeder Installation Hinweisfenster mit Text anzeigen:"),
        Indented({
            Halves({
                in.Memo("mInstMsg", &O::mInstMsg, "Text"),
                Column({
                    in.Text("eInstMsgTitle", &O::eInstMsgTitle, "Fenstertitel"),
                    in.Text("eInstMsgHeading", &O::eInstMsgHeading, "Überschrift"),
                    in.File(&O::eInstMsgFile),
                    in.Check("cbInstMsgOnlyAccept", &O::cbInstMsgOnlyAccept, "Fortfahren nur wenn akzeptiert"),
                    Row({Button(
                             "btnInstMsgPreview", "&Vorschau", [&in] { PreviewInstallMessage(in); },
                             "document-preview"),
                         Stretch}),
                    Stretch,
                }),
            }),
        }),
        in.Check("cbUseUnZip", &O::cbUseUnZip, "Integrierten Entpacker für ZIP-Dateien verwenden"),
        Indented({Note("Wird Aufgerufen, wenn Objekteigenschaft \"Inhalt | Aktion | Aktion\" auf \"Ausführen\" steht "
                       "und dort unter \"Datei\" eine ZIP-Datei angegeben ist.")}),
        DestinationGroup(in),
    });
}

QLayout* AutorunPage(TOptionInputs& in) {
    QAbstractButton* fromMain =
        in.Check("cbAutoRunSettingsFromMain", &O::cbAutoRunSettingsFromMain, AutoRunFromMainCaption);
    const QList<QAbstractButton*> start =
        in.Choice(&O::rbAutoRun, {{"rbAutoRunOff", "Kein Lumid starten, wenn die CD eingelegt wird", arOff},
                                  {"rbAutoRunThis", "Dieses Lumid starten, wenn die CD eingelegt wird", arThis},
                                  {"rbAutoRunJixFile", "Folgende Lumid-Datei starten", arJixFile}});
    TEditExtStr* startFile = in.File(&O::eAutoRunJixFile);
    QWidget* settings = Group(
        "Einlegen der CD",
        {start[0], start[1],
         Indented(
             {Note("(Sind mehere Lumid-Dateien direkt auf der CD vorhanden, Auswahlfenster beim Start anzeigen)")}),
         start[2], Indented({Note("(Auswahlfenster beim Start nie anzeigen)"), startFile})});
    TEditExtStr* icon = in.File(&O::eAutoRunIco);
    EnableWith(start[2], {startFile});
    EnableWith(fromMain, {settings, icon}, false);
    return Column({fromMain, settings, icon, Stretch});
}

QLayout* WindowsPage(TOptionInputs& in) {
    return Column({
        Group("Hinweisfenster", {WindowSize(in, {"MsgWnd", &O::MsgWndWidth, &O::MsgWndHeight, &O::MsgWndStoreSize}),
                                 MessageWindowColors(in)}),
        Group("Bildanzeige",
              {WindowSize(in, {"ImgWnd", &O::ImgWndWidth, &O::ImgWndHeight, &O::ImgWndStoreSize}),
               Row({new QLabel("Hintergrundfarbe"), in.Color("cpbImgWndColor", &O::ImgWndColor), Stretch})}),
        Stretch,
    });
}
