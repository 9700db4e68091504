#include "foundation/settings/QivMemIniFile.h"
#include "menu/viewers/ViewTxtForm.h"
#include "player/PlayerTexts.h"
#include "player/dialogs/DialogTexts.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Text.h"

namespace {

/// The German text that the player has built in, by section and key.
using TDefaults = QMap<std::pair<QString, QString>, QString>;

/// An empty language file that notes what it is asked for.
class TListeningFile : public TQivMemIniFile {
public:
    TListeningFile() : TQivMemIniFile({}) {}

    QString ReadString(const QString& section, const QString& ident, const QString& fallback) const override {
        return Asked[{section, ident}] = fallback;
    }

    mutable TDefaults Asked;
};

TDefaults EverythingThePlayerReads() {
    TListeningFile file;
    TTranslator buttons;
    buttons.Ini = &file;
    buttons.LoadButtonValues();
    for (const TStrStr& text : LoadPlayerTexts({})) {
        if (!buttons.Keys().contains(text.Key))
            file.ReadString("Main", text.Key, text.Value);
    }

    ReadFileChooseTexts(file);
    ReadStartProgressTexts(file);
    ReadUnzipTexts(file);
    ReadCopyFilesTexts(file);
    ReadFolderTexts(file);
    for (const bool accept : {false, true}) {
        TViewTxtDlg textWindow;
        textWindow.AcceptForm = accept;
        const TViewTxtForm form(textWindow, file);
    }
    // The picture viewer opens the file itself.
    for (const char* key : {"Caption", "btn100PercentHint", "btnFitHint", "btnExitHint"})
        file.ReadString("ViewImg", key, {});
    return file.Asked;
}

QString Shipped(const QString& language) {
    return StagePath("Reader/JixData/" + language + ".tra");
}

} // namespace

TEST(LanguageFiles, HoldExactlyTheTextsThatThePlayerReads) {
    const TDefaults read = EverythingThePlayerReads();
    for (const char* language : {"German", "English", "Italian"}) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(ReadFileBytes(Shipped(language)).startsWith("\xFF\xFE"));
        TQivMemIniFile file(Shipped(language));
        file.EraseSection("VantreloTranslator");
        for (const auto& [section, key] : read.keys()) {
            EXPECT_NE(file.ReadString(section, key), "") << section << '.' << key << " is missing";
            file.DeleteKey(section, key);
        }
        for (const QString& section : file.ReadSections())
            EXPECT_THAT(file.ReadSection(section), IsEmpty()) << "never read in " << section;
    }
}

TEST(LanguageFiles, TheGermanOneSaysWhatThePlayerSaysWithoutIt) {
    const TQivMemIniFile german(Shipped("German"));
    const TDefaults read = EverythingThePlayerReads();
    for (const auto& [name, builtIn] : read.asKeyValueRange()) {
        if (!builtIn.isEmpty()) {
            EXPECT_EQ(german.ReadString(name.first, name.second), Trim(builtIn));
        }
    }
}
