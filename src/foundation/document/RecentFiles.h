#pragma once

#include <QMenu>
#include <QPointer>
#include <QStringList>

class TCustomIniFile;

/// The documents that were open last, newest first, and the menus that offer them.
class TRecentFiles : public QObject {
    Q_OBJECT
public:
    const QStringList& FileNames() const { return FFileNames; }
    void SetFileNames(const QStringList& fileNames);

    /// Puts the file at the top and keeps at most `maxCount` entries.
    void Add(const QString& fileName, int maxCount);

    /// A sub-menu with numbered entries and a command that clears the list.
    void SetMenu(QMenu* menu);
    /// The plain entries, as for the arrow beside a button.
    void SetPopup(QMenu* popup);

    /// Drops the files of local drives that have vanished.
    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

signals:
    void OnChosen(const QString& fileName);
    void OnClearConfirmed();

private:
    void Fill(QMenu& menu, bool numbered);
    void UpdateMenus();

    QStringList FFileNames;
    QPointer<QMenu> FMenu;
    QPointer<QMenu> FPopup;
};
