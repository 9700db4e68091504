#include "player/opening/ProjectOpener.h"

#include "foundation/files/FileSizes.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/QivIni.h"
#include "foundation/text/Params.h"
#include "menu/model/ProjectPasswords.h"
#include "menu/objects/MenuClasses.h"
#include "platform/Paths.h"
#include "player/OpenMenu.h"
#include "player/dialogs/FileChooseDlg.h"
#include "player/dialogs/StartProgressDlg.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/Progress.h"
#include "toolkit/ui/WaitCursor.h"

#include <QWindow>

namespace {

constexpr char ProjectExt[] = ".jix";
constexpr char SettingsSection[] = "Settings";
constexpr char LastMenuKey[] = "LastMenu";
constexpr qint64 LargestQuickFile = 10'000'000;
constexpr int AppearTimeoutMs = 1000;

QStringList ProjectsIn(const QString& folder) {
    QStringList names;
    for (const QFileInfo& entry : ListDirectory(folder, QString("*") + ProjectExt)) {
        if (entry.isFile())
            names.append(entry.fileName());
    }
    return names;
}

std::optional<QString> ChooseProject(const TOpenMenu& menu, const QStringList& fileNames) {
    const QString preferred = HasParamValue("fromeditor")
                                  ? GetParamValue("fromeditor")
                                  : TQivIni(menu.IniName()).ReadString(SettingsSection, LastMenuKey);
    QStringList names;
    for (const QString& fileName : fileNames)
        names.append(StripFileExt(fileName));
    TFileChooseDlg dialog(names, StripFileExt(preferred));
    if (!dialog.Execute(menu.LngIniFile, menu.TL) || !names.contains(dialog.Selected()))
        return std::nullopt;
    return menu.MenuDir + fileNames[names.indexOf(dialog.Selected())];
}

/// The hourglass while a project loads, and for a large one the progress window.
class TLoadProgress {
public:
    TLoadProgress(const TOpenMenu& menu, const QString& fileName) {
        if (GetFileSize64(fileName) <= LargestQuickFile)
            return;
        FWindow.emplace().Execute(menu.LngIniFile);
        // A window paints only once the window manager has mapped it, and the work would not wait for that.
        FScope.emplace().WaitUntil([this] { return FWindow->windowHandle()->isExposed(); }, AppearTimeoutMs);
    }

    void Show(int percent) {
        // The first report follows the question for the open password, which must not wear the hourglass.
        if (!FHourglass)
            FHourglass.emplace();
        if (!FWindow)
            return;
        // The reports count in percent of the whole bar.
        SetStage(0, 100, 100);
        FWindow->SetPosition(percent);
        FScope->Pump();
    }

    /// Between the reports before and after the entries, the tree's load events move the bar.
    void Follow(const TContentTree& tree) {
        if (!FWindow)
            return;
        QObject::connect(&tree, &TContentTree::OnLoadStart, &*FWindow,
                         [this](qint64 steps) { SetStage(EntriesStartPercent, EntriesEndPercent, steps); });
        QObject::connect(&tree, &TContentTree::OnLoadProgress, &*FWindow, [this](qint64 position) {
            FWindow->SetPosition(position);
            FScope->Pump();
        });
    }

private:
    void SetStage(int fromPercent, int toPercent, qint64 steps) {
        FWindow->SetMaxPercent(fromPercent);
        FWindow->SetMaxPercent(toPercent);
        FWindow->MaxStep = steps;
    }

    std::optional<TStartProgressDlg> FWindow;
    std::optional<TProgressScope> FScope;
    std::optional<TWaitCursor> FHourglass;
};

TProjectLoadResult Load(TOpenMenu& menu, const QString& fileName, TProjectLoadOptions options) {
    RegisterMenuClasses();
    TLoadProgress progress(menu, fileName);
    options.PassInfo = menu.TL.Value("OpenPw");
    options.ComponentOwner = &menu.Objects;
    options.ComponentHooks.OnError = IgnoreReadError;
    options.OnProgress = [&](int percent) { progress.Show(percent); };
    options.OnDesignLoaded = [&menu, &progress, pagesLoaded = options.OnDesignLoaded](TContentTree*& tree) {
        menu.Design = TDesignOptions::Read(menu.Project.DesignSettings);
        pagesLoaded(tree);
        if (tree)
            progress.Follow(*tree);
    };
    return LoadProjectFile(fileName, menu.Project, options);
}

void TakeSettings(TOpenMenu& menu) {
    const TStreamIni& settings = menu.Project.ProjectSettings;
    menu.Options = TProjectOptions::ForPlayer(settings);
    menu.StartPassword = ReadPassword(settings, pwStart);
    menu.ExitPassword = ReadPassword(settings, pwExit);
    menu.ContainerPassword = ReadPassword(settings, pwContainer);
}

QString UnreadableText(const QString& fileName) {
    return Format("Die Datei \"%s\" konnte nicht geöffnet werden!\r\nDatei ist keine gültige Vantrelo Lumid Datei oder "
                  "beschädigt. Programm wird beendet.",
                  ToNativePath(fileName));
}

} // namespace

std::optional<QString> FindMenuFile(const TOpenMenu& menu, const QString& singleFile) {
    if (!singleFile.isEmpty()) {
        if (FileExists(singleFile))
            return singleFile;
        ShowError(Format("Die Datei \"%s\" wurde nicht gefunden!\r\nÜberprüfen Sie Ordner- und Dateinamensangabe. "
                         "Programm wird beendet.",
                         ToNativePath(singleFile)));
        return std::nullopt;
    }

    const QStringList fileNames = ProjectsIn(menu.MenuDir);
    if (!fileNames.isEmpty())
        return fileNames.size() == 1 ? menu.MenuDir + fileNames.first() : ChooseProject(menu, fileNames);
    ShowError(Format("Im Ordner \"%s\" wurde keine JIX-Datei gefunden!\r\nErstellen Sie mit dem Vantrelo Lumid Editor "
                     "eine JIX-Datei und speichern Sie diese in diesem Ordner ab. Programm wird beendet.",
                     ToNativePath(menu.MenuDir)));
    return std::nullopt;
}

void RememberMenuFile(const TOpenMenu& menu, const QString& fileName) {
    TQivIni settings(menu.IniName());
    if (const QString name = ExtractFileName(fileName); settings.ReadString(SettingsSection, LastMenuKey) != name)
        settings.WriteString(SettingsSection, LastMenuKey, name);
}

bool ReadProject(TOpenMenu& menu, const QString& fileName, TProjectLoadOptions pages) {
    try {
        const TProjectLoadResult result = Load(menu, fileName, std::move(pages));
        if (result.Recognised && result.DesVersion == DesignFileVersion) {
            TakeSettings(menu);
            return true;
        }
        if (result.Version >= 1 && result.Version < ProjectFileVersion)
            ShowInfo("Die Datei, die Sie öffnen möchten, wurde mit einer alten Version vom Vantrelo Lumid gespeichert. "
                     "Öffnen Sie diese Datei mit der neusten Version vom Vantrelo Lumid Editor und speichern Sie diese "
                     "erneut ab!");
        else
            ShowError(UnreadableText(fileName));
    } catch (const std::exception& error) {
        ShowError(UnreadableText(fileName) + CRLF + QString::fromUtf8(error.what()));
    }
    return false;
}
