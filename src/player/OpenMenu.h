#pragma once

#include "foundation/settings/GormPathList.h"
#include "menu/model/DesignOptions.h"
#include "menu/model/JixTypes.h"
#include "menu/model/MenuProject.h"
#include "menu/model/ProjectOptions.h"
#include "player/DecryptDir.h"
#include "player/Startup.h"
#include "player/Translator.h"
#include "toolkit/components/Control.h"
#include "toolkit/components/Ownership.h"

class TContentNode;
class TJixMediaPlayer;
class TJixTree;

/// What the parts of the player share: where the menu lies, its language, its project and its page objects.
/// It has no window of its own.
class TOpenMenu : public TStartup {
public:
    /// Chooses the language and the settings folder; the project is still empty.
    explicit TOpenMenu(const TStartup& startup);

    /// The page object for a reference such as "Web1" or "Seiten1:2"; null when there is none of that class.
    template <typename T = TControl>
    T* FindObject(const QString& ref) const {
        return FindComponent<T>(&Objects, MakeObjectName(ref));
    }

    /// Null without one.
    TContentNode* FocusedNode() const;

    /// The entry that an object acts on: a repeated button's own, else the focused one of the design's tree.
    TContentNode* EntryOf(const QObject* object) const;

    /// Null for a name that no field of the project has.
    const TJixField* FindField(const QString& name) const;

    /// As stored. None without an entry, and for a field that the project does not have.
    std::optional<QString> RawFieldValue(const QString& fieldName, const TContentNode* entry) const;

    /// The player's own settings file.
    QString IniName() const { return Paths.IniName(); }

    /// The folder that the unzip and copy dialogs propose.
    QString DestPath() const;

    /// An error box and a question with "Ja" and "Nein", each with translated buttons and title.
    void ShowTranslatedError(const QString& text) const;
    bool AskTranslated(const QString& text, TMsgDlgType type = mtConfirmation) const;

    // Known from the start
    QString LngID;
    QString LngIniFile;
    TTranslator TL;
    TGormPathList Paths;
    TDecryptDir DecryptDir;
    bool HasSound;
    /// What a menu that this one starts gets as "restore=".
    int MyMsgRestoreL;

    // Known once the project is open
    TMenuProject Project;
    TProjectOptions Options;
    TDesignOptions Design;
    QString ContainerPassword;
    QString StartPassword;
    QString ExitPassword;

    /// The owner of the page objects.
    QObject Objects;
    /// The first tree of the design, else an invisible one.
    TJixTree* Tree = nullptr;
    bool TreeIsFromFile = false;
    QList<TJixMediaPlayer*> VideoPlayers;
};
