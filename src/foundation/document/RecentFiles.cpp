#include "foundation/document/RecentFiles.h"

#include "foundation/files/PathText.h"
#include "foundation/settings/CustomIniFile.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/ui/MessageDlg.h"

#include <algorithm>

namespace {

QString ItemKey(qsizetype index) {
    return "Item" + QString::number(index);
}

/// A server is not asked: it may only be away for now, and would hold up the start.
bool HasVanished(const QString& fileName) {
    return !ExtractFileDrive(fileName).isEmpty() && !IsUncPath(fileName) && !FileExists(fileName);
}

} // namespace

void TRecentFiles::SetFileNames(const QStringList& fileNames) {
    FFileNames = fileNames;
    UpdateMenus();
}

void TRecentFiles::Add(const QString& fileName, int maxCount) {
    QStringList names = FFileNames;
    names.removeIf([&](const QString& name) { return SameFileName(name, fileName); });
    names.prepend(fileName);
    SetFileNames(names.mid(0, std::max(maxCount, 0)));
}

void TRecentFiles::SetMenu(QMenu* menu) {
    FMenu = menu;
    UpdateMenus();
}

void TRecentFiles::SetPopup(QMenu* popup) {
    FPopup = popup;
    UpdateMenus();
}

void TRecentFiles::UpdateMenus() {
    if (FPopup)
        Fill(*FPopup, false);
    if (!FMenu)
        return;
    Fill(*FMenu, true);
    FMenu->menuAction()->setEnabled(!FFileNames.isEmpty());
    if (FFileNames.isEmpty())
        return;
    FMenu->addSeparator();
    FMenu->addAction("Liste leeren...", this, [this] {
        if (Confirm("Liste leeren?"))
            emit OnClearConfirmed();
    });
}

void TRecentFiles::Fill(QMenu& menu, bool numbered) {
    // One of these may be the action that is being carried out.
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        if (action->parent() == &menu)
            action->deleteLater();
    }
    for (qsizetype i = 0; i < FFileNames.size(); ++i) {
        const QString fileName = FFileNames[i];
        const QString number = numbered ? QString("&%1: ").arg(i + 1) : QString();
        menu.addAction(number + QString(fileName).replace(u'&', "&&"), this,
                       [this, fileName] { emit OnChosen(fileName); });
    }
}

void TRecentFiles::LoadFromIni(const TCustomIniFile& ini, const QString& section) {
    QStringList names;
    while (!ini.ReadString(section, ItemKey(names.size())).isEmpty())
        names.append(ini.ReadString(section, ItemKey(names.size())));
    names.removeIf(HasVanished);
    SetFileNames(names);
}

void TRecentFiles::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.EraseSection(section);
    for (qsizetype i = 0; i < FFileNames.size(); ++i)
        ini.WriteString(section, ItemKey(i), FFileNames[i]);
}
