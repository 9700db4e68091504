#include "publishing/options/OptioProjectDlg.h"

#include "components/colors/ColorPickerButton.h"
#include "components/fields/EditExtMemo.h"
#include "components/lists/ListViewEdit.h"
#include "designer/tools/AviMakerDlg.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/ListViews.h"
#include "publishing/options/FileOptions.h"

#include "OptionsFixture.h"
#include "support/ScriptedFiles.h"

#include <QComboBox>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

using ProjectOptionsDialog = TOptionsTest;

QString PageOf(const QDialog& dialog) {
    return Find<QStackedWidget>(dialog, "myNb").currentWidget()->windowTitle();
}

/// The editor of that list, once its fields have caught up with the selection.
QWidget& RecordsOf(const QDialog& dialog, const QString& listName) {
    auto& list = Find<QTreeWidget>(dialog, listName);
    EXPECT_TRUE(Eventually([&] { return !list.findChild<TListViewEdit*>()->IsLoadPending(); }));
    return *list.parentWidget();
}

/// Types a new record and presses "Speichern".
void AddRecord(const QDialog& dialog, const QString& listName, const QStringList& cells) {
    Click(RecordsOf(dialog, listName), "btnNew");
    const QList<TEditExtStr*> fields = RecordsOf(dialog, listName).findChildren<TEditExtStr*>();
    for (int i = 0; i < cells.size(); ++i)
        fields[i]->eValue().setText(cells[i]);
    Click(RecordsOf(dialog, listName), "btnPost");
}

} // namespace

TEST_F(ProjectOptionsDialog, KeepsEveryValueThatIsNotTouched) {
    TProjectOptions options = Project.Options();
    options.eCDName = QString(80, u'x');
    options.WebbrowserSilent = false;
    options.rbAutoRun = arOff;
    options.DestPathIdx = 99;
    options.lvViewer = {{".a .b", "Text", "Setup.exe", ""}};
    options.IntroPos.move(3, 0);
    options.MsgWndStoreSize = false;
    Project.SetOptions(options);

    TOptioProjectDlg dialog(Context);
    Click(dialog, "btnOK");
    EXPECT_TRUE(Project.Options() == options);
    EXPECT_TRUE(IsUnsaved());
}

TEST_F(ProjectOptionsDialog, HandsEachKindOfInputToTheProjectOnlyOnOK) {
    const TScriptedMessages messages;
    const auto edit = [](const QDialog& dialog) {
        Enter(dialog, "eCDName", "Meine CD");
        for (const auto* name : {"cbWebbrowserNoSilent", "rbAutoRunJixFile", "cbDestPathTmp", "rbImgWndStoreSizeNo"})
            Click(dialog, name);
        Find<QSpinBox>(dialog, "udIntroImgTime").setValue(99);
        Find<TColorPickerButton>(dialog, "cpbDeskColor").SetSelectionColor(clRed);
        Find<TEditExtMemo>(dialog, "mInstMsg").SetQIVRVF("Hallo");
        for (const QString name : {"StartPass", "JixFilePass"}) {
            Find<QLineEdit>(dialog, "e" + name + "Neu1").setText("Geheim" + name);
            Find<QLineEdit>(dialog, "e" + name + "Neu2").setText("Geheim" + name);
            Click(dialog, "btn" + name);
            EXPECT_TRUE(Find<QWidget>(dialog, "p" + name).isHidden());
        }
    };
    TProjectOptions expected = Project.Options();

    TOptioProjectDlg cancelled(Context);
    edit(cancelled);
    Click(cancelled, "btnCancel");
    EXPECT_TRUE(Project.Options() == expected);
    EXPECT_EQ(Project.OpenPassword + Project.Password(pwStart), "");
    EXPECT_FALSE(IsUnsaved());

    TOptioProjectDlg accepted(Context);
    edit(accepted);
    Click(accepted, "btnOK");
    expected.eCDName = "Meine CD";
    expected.WebbrowserSilent = expected.ImgWndStoreSize = false;
    expected.rbAutoRun = arJixFile;
    expected.DestPathIdx = 3;
    expected.udIntroImgTime = 25;
    expected.pDeskColor = clRed;
    expected.mInstMsg = Find<TEditExtMemo>(accepted, "mInstMsg").QIVRVF();
    EXPECT_TRUE(TProjectOptions::ForEditor(Project.ProjectSettings) == expected);
    EXPECT_EQ(Project.Password(pwStart), "GeheimStartPass");
    EXPECT_EQ(Project.OpenPassword, "GeheimJixFilePass");
    EXPECT_EQ(Project.Password(pwExit), "");
}

TEST_F(ProjectOptionsDialog, RefusesABadProgramName) {
    const std::pair<QString, QString> cases[] = {
        {"", "Bitte geben Sie unter \"Allgemein | EXE-Name vom Vantrelo Lumid Reader\" einen Dateinamen an."},
        {"Start.EXE", "nicht mit .exe enden"},
        {"Start.", "nicht mit einem Punkt enden"},
        {"ab c", "an Position 3"},
        {"../x", "das ungültige Zeichen \"/\""},
    };
    TOptioProjectDlg dialog(Context);
    for (const auto& [name, message] : cases) {
        const TScriptedMessages messages;
        Find<QTreeWidget>(dialog, "tvInhalt").setCurrentItem(Find<QTreeWidget>(dialog, "tvInhalt").topLevelItem(1));
        Enter(dialog, "eExeName", name);
        Click(dialog, "btnOK");
        EXPECT_THAT(messages.Texts(), ElementsAre(HasText(message)));
        EXPECT_EQ(PageOf(dialog), "Allgemein");
    }
    EXPECT_FALSE(IsUnsaved());
}

TEST_F(ProjectOptionsDialog, ChecksEachRecord) {
    const struct {
        QString List;
        QStringList Cells;
        QString Message;
    } cases[] = {
        {"lvAutorunCmd", {"", "a.exe"}, "werden!\r\nBitte füllen Sie das Feld \"Menübeschriftung\" aus."},
        {"lvAutorunCmd", {"a?", "a.exe"}, "in \"a?\" an Position 2"},
        {"lvAutorunCmd", {"Hilfe", ""}, "die Feld \"Programm\""},
        {"lvAutorunCmd", {"Hilfe", "C:\\a|b"}, "Position 5 das unültige"},
        {"lvAutorunCmd", {"Hilfe", "Data\\a.exe"}, ""},
        {"lvAutorunCmd", {"HILFE", "b.exe"}, "existiert bereits"},
        {"lvViewer", {"p", "P", "p.exe"}, "mit einem Punkt beginnen"},
        {"lvViewer", {".", "P", "p.exe"}, "mindestens zwei Zeichen"},
        {"lvViewer", {".p", "", "p.exe"}, "das Feld \"Beschreibung\""},
        {"lvViewer", {".p", "P", "a*\\p.exe"}, "das ungültige Zeichen \"*\""},
        {"lvViewer", {".p", "P", "p.exe"}, ""},
        {"lvCodec", {"DIV", "c.exe"}, "genau 4 Zeichen"},
        {"lvCodec", {"DIVX", "Codecs\\c.exe"}, ""},
    };
    TOptioProjectDlg dialog(Context);
    for (const auto& [list, cells, message] : cases) {
        SCOPED_TRACE(cells.join(u','));
        // Drops the record that was refused before.
        const TScriptedMessages dropping({mrNo});
        Click(RecordsOf(dialog, list), "btnNew");
        const TScriptedMessages messages;
        AddRecord(dialog, list, cells);
        EXPECT_THAT(messages.Texts().join(""), HasText(message));
        EXPECT_EQ(messages.Shown.size(), message.isEmpty() ? 0 : 1);
    }
    const TScriptedMessages messages({mrNo});
    Click(dialog, "btnOK");
    EXPECT_EQ(Project.Options().lvAutorunCmd, TOptionRows({{"Hilfe", "Data\\a.exe"}}));
    EXPECT_EQ(Project.Options().lvViewer, TOptionRows({{".p", "P", "p.exe"}}));
    EXPECT_EQ(Project.Options().lvCodec, TOptionRows({{"DIVX", "Codecs\\c.exe"}}));
}

TEST_F(ProjectOptionsDialog, StaysOnAPendingRecordThatFailsItsCheck) {
    TOptioProjectDlg dialog(Context);
    Enter(RecordsOf(dialog, "lvViewer"), "eViewerExtension", "p");
    const TScriptedMessages messages({mrYes, mrNo});
    Click(dialog, "btnOK");
    EXPECT_EQ(messages.Texts().first(), "Möchten Sie den geänderten Eintrag zur Dateiendung \"p\" speichern?");
    EXPECT_EQ(PageOf(dialog), "Viewer");
    EXPECT_FALSE(IsUnsaved());

    Click(dialog, "btnOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(Project.Options().lvViewer, IsEmpty());
}

TEST_F(ProjectOptionsDialog, SortsMovesAndDeletesRecords) {
    TOptioProjectDlg dialog(Context);
    for (const QString caption : {"c", "B", "d", "a"})
        AddRecord(dialog, "lvAutorunCmd", {caption, caption + ".exe"});
    const TScriptedMessages messages({mrYes, mrYes});
    QWidget& records = RecordsOf(dialog, "lvAutorunCmd");
    Click(records, "btnSort");
    EXPECT_FALSE(Find<QWidget>(records, "btnUp").isEnabled());
    Click(records, "btnDown");
    ListViewSelectItem(Find<QTreeWidget>(dialog, "lvAutorunCmd"), 2);
    Click(RecordsOf(dialog, "lvAutorunCmd"), "btnDelete");
    EXPECT_EQ(messages.Texts().last(), "Menüeintrag \"c\" löschen?");
    Click(dialog, "btnOK");
    EXPECT_EQ(Project.Options().lvAutorunCmd, TOptionRows({{"B", "B.exe"}, {"a", "a.exe"}, {"d", "d.exe"}}));
}

TEST_F(ProjectOptionsDialog, DisablesWhatDependsOnAnotherOption) {
    TOptioProjectDlg dialog(Context);
    const auto enabled = [&](const char* name) { return Find<QWidget>(dialog, name).isEnabled(); };
    const std::pair<const char*, const char*> switches[] = {{"cbMusicInterrupt", "cbMusicResume"},
                                                            {"rgIntroVideoSize1", "udIntroVideoHeight"},
                                                            {"rbShowToolTip1", "rbShowStdToolTip3"},
                                                            {"rbAutoRunJixFile", "eAutoRunJixFile"},
                                                            {"cbAutoRunSettingsFromMain", "eAutoRunJixFile"}};
    Click(dialog, "cbMusicResume");
    for (const auto& [button, dependent] : switches) {
        const bool before = enabled(dependent);
        Click(dialog, button);
        EXPECT_NE(enabled(dependent), before) << button;
    }
    EXPECT_FALSE(Find<QAbstractButton>(dialog, "cbMusicResume").isChecked());
}

TEST_F(ProjectOptionsDialog, OrdersTheIntroAndPreviewsItsCheckedParts) {
    TOptioProjectDlg dialog(Context);
    const TScriptedMessages messages;
    Click(dialog, "btnIntroPreview");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("mindestens ein Intro-Typ")));

    auto& list = Find<QTreeWidget>(dialog, "lvIntroOrder");
    ListViewSelectItem(list, 0);
    list.currentItem()->setCheckState(0, Qt::Checked);
    Click(dialog, "btnIntroDown");
    qobject_cast<QComboBox*>(list.itemWidget(list.currentItem(), 1))->setCurrentText("Ja");
    Enter(dialog, "eIntroAviFile", "fehlt.avi");
    Enter(dialog, "eIntroMsgTitle", "Lizenz");
    QString shown;
    OnNextDialog([&](QDialog& viewer) {
        shown = viewer.windowTitle();
        viewer.accept();
    });
    Click(dialog, "btnIntroPreview");
    EXPECT_EQ(shown, "Lizenz");
    EXPECT_EQ(messages.Texts().last(), "Videodatei nicht gefunden \"" + Dir / "fehlt.avi" + "\"\r\n");

    Click(dialog, "btnOK");
    EXPECT_EQ(Project.Options().IntroPos, TIntroSteps({{"Bild"}, {"Text", true, true}, {"Video"}, {"Programm"}}));
}

TEST_F(ProjectOptionsDialog, PicksFilesAndOffersAVideoOfSeveralPictures) {
    TOptioProjectDlg dialog(Context);
    const QString pictures = Dir.Write("Bilder/a.png") + "|" + Dir.Write("Bilder/b.png");
    const TScriptedFiles files({Dir.Write("Ton/a.mp3"), "", pictures, pictures});
    const TScriptedMessages messages({mrYes, mrNo});
    auto& music = Find<TEditExtStr>(dialog, "eMusik");
    music.Request1Value();
    music.Request1Value();
    EXPECT_EQ(music.Value(), "Ton\\a.mp3");

    auto& picture = Find<TEditExtStr>(dialog, "eIntroImgFile");
    bool madeVideo = false;
    OnNextDialog([&](QDialog& maker) {
        madeVideo = qobject_cast<TAviMakerDlg*>(&maker);
        maker.done(QDialog::Rejected);
    });
    picture.Request1Value();
    EXPECT_TRUE(madeVideo);
    EXPECT_EQ(picture.Value(), "");
    picture.Request1Value();
    EXPECT_EQ(picture.Value(), "Bilder\\a.png");
}

TEST_F(ProjectOptionsDialog, OpensAtAControlAndRemembersItsPage) {
    TProjectOptions options = Project.Options();
    options.lvCodec = {{"AAAA", "a.exe"}, {"BBBB", "b.exe"}};
    options.rbAutoRun = arJixFile;
    Project.SetOptions(options);
    const auto open = [&](const QString& control, int row, const std::function<void(QDialog&)>& look) {
        OnNextDialog([&](QDialog& dialog) {
            look(dialog);
            dialog.reject();
        });
        Commands.ShowProjectSettings(control, row);
    };

    for (const TFileOption& option : FileOptions) {
        open(option.Name, -1, [&](QDialog& dialog) {
            EXPECT_EQ(PageOf(dialog), option.Page);
            EXPECT_EQ(dialog.focusWidget()->parentWidget()->objectName(), option.Name);
        });
    }
    open("lvCodec", 1, [](QDialog& dialog) {
        EXPECT_EQ(Find<TEditExtStr>(RecordsOf(dialog, "lvCodec"), "eCodecFourCC").Value(), "BBBB");
    });
    EXPECT_EQ(TQivIni(Context.IniName()).ReadInteger("Settings", "OptioProjectPage"), 11);
    open({}, -1, [](QDialog& dialog) {
        EXPECT_EQ(PageOf(dialog), "Video-Codecs");
        const int helpContext = HelpContextOf(dialog);
        auto& tree = Find<QTreeWidget>(dialog, "tvInhalt");
        tree.setCurrentItem(FindTreeNodeByText(tree, "Sicherheit"));
        EXPECT_EQ(PageOf(dialog), "Gruppe");
        EXPECT_NE(HelpContextOf(dialog), helpContext);
    });
}

TEST_F(ProjectOptionsDialog, MarksThePagesThatHoldASearchedText) {
    TOptioProjectDlg dialog(Context);
    const auto marked = [&](const QString& text) {
        Find<QLineEdit>(dialog, "eSearchSetting").setText(text);
        QStringList pages;
        for (QTreeWidgetItemIterator node(&Find<QTreeWidget>(dialog, "tvInhalt")); *node; ++node) {
            if (!(*node)->icon(0).isNull())
                pages += (*node)->text(0);
        }
        return pages;
    };
    EXPECT_THAT(marked("ORIGINALgr"), ElementsAre("Intro"));
    EXPECT_THAT(marked("Taskleiste"), ElementsAre("Allgemein", "Intro"));
    EXPECT_THAT(marked("Start-Passwort"), ElementsAre("Reader"));
    EXPECT_THAT(marked("kopie/"), ElementsAre("Installation/Kopie/Zip"));
    EXPECT_THAT(marked(""), IsEmpty());
}
