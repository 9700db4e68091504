#include "../RunningMenu.h"
#include "menu/model/ProjectPasswords.h"
#include "player/TextWindows.h"
#include "player/dialogs/StartProgressDlg.h"
#include "player/opening/Intro.h"
#include "support/Pictures.h"
#include "toolkit/zip/ZipReader.h"
#include "toolkit/zip/ZipWriter.h"

#include <QListWidget>
#include <QProgressBar>

namespace {

class Opening : public RunningMenu {
protected:
    QString SaveWithXmlChanged(const QByteArray& before, const QByteArray& after) {
        TZipReader reader(Save());
        TZipWriter writer;
        for (const TZipMember& member : reader.Members())
            writer.AddBytes(member.Name, reader.Read(member.Name).replace(before, after));
        writer.Write(*this / "Changed.jix");
        return *this / "Changed.jix";
    }

    /// Pads the project's archive to `size` bytes, which it still reads.
    QString SaveLarge(const QString& openPassword = {}, qsizetype size = 10'000'001) {
        const QByteArray project = Read(QFileInfo(Save("Large.jix", openPassword)).fileName());
        // The archive is found by its end, and its members by their distance from the start.
        const qsizetype directory = project.lastIndexOf("PK\5\6");
        return Write("Large.jix", QByteArray(project).insert(directory, size - project.size(), '\0'));
    }

    /// The one message with which opening the file ends.
    QString Failure(const QString& fileName) {
        const TScriptedMessages messages;
        EXPECT_EQ(Load(fileName), lrEnded);
        EXPECT_THAT(messages.Shown, SizeIs(1));
        return messages.Texts().value(0);
    }
};

template <typename T>
bool IsShowing() {
    return std::ranges::any_of(QApplication::topLevelWidgets(),
                               [](QWidget* window) { return dynamic_cast<T*>(window) && window->isVisible(); });
}

/// Notes what the progress window shows: its first paint, and every position of its bar.
class TLoadWindowWatch : public QObject {
public:
    TLoadWindowWatch() { qApp->installEventFilter(this); }

    QStringList Seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = dynamic_cast<TStartProgressDlg*>(watched);
        if (window && event->type() == QEvent::Show)
            connect(window->findChild<QProgressBar*>(), &QProgressBar::valueChanged, this,
                    [this](int percent) { Seen += QString::number(percent); });
        if (window && event->type() == QEvent::Paint && !Seen.contains("painted"))
            Seen += "painted";
        return false;
    }
};

const QString Unreadable = "Datei ist keine gültige Vantrelo Lumid Datei oder beschädigt.";

} // namespace

TEST_F(Opening, ReportsWhatIsNoUsableProject) {
    EXPECT_THAT(Failure({}), HasText("wurde keine JIX-Datei gefunden!"));
    EXPECT_THAT(Failure(*this / "none.jix"), HasText("none.jix\" wurde nicht gefunden!"));
    EXPECT_THAT(Failure(Write("text.jix", "text")), HasText(Unreadable));
    EXPECT_THAT(Failure(SaveWithXmlChanged("<Version>7<", "<Version>6<")), HasText("mit einer alten Version"));
    EXPECT_THAT(Failure(SaveWithXmlChanged("<Version>7<", "<Version>8<")), HasText(Unreadable));
    EXPECT_THAT(Failure(SaveWithXmlChanged("<Version>4<", "<Version>5<")), HasText(Unreadable));
    EXPECT_THAT(Failure(SaveWithXmlChanged("pEdMain", "pEdSide")), HasText(Unreadable));

    OnNextDialog([](QDialog& prompt) { prompt.reject(); });
    EXPECT_THAT(Failure(Save("Locked.jix", "secret")), HasText("beendet.\r\nDas Öffnen-Passwort ist ungültig."));

    WritePassword(Project.ProjectSettings, pwStart, "never asked");
    Objects = "object JixO_X: TUnknown end";
    EXPECT_THAT(Failure(Save()), testing::AllOf(HasText(Unreadable), HasText("TUnknown")));
}

TEST_F(Opening, ADamagedPasswordNeverPassesForNone) {
    for (const char* key : {"eSP2", "eSFP2", "eEP2"}) {
        Project.ProjectSettings.Clear();
        Project.ProjectSettings.WriteStringCrypted(key, "password", "another key");
        EXPECT_THAT(Failure(Save()), HasText("Invalid data")) << key;
    }
}

TEST_F(Opening, OffersSeveralProjectsWithTheLastOrTheEditorsChosen) {
    for (const char* name : {"b.jix", "A.JIX", "c.d.jix", "e.jixx"})
        Save(name);
    QStringList preselected;
    const auto choose = [&](int row) {
        OnNextDialog([&, row](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>();
            EXPECT_EQ(list->count(), 3);
            preselected += list->selectedItems().isEmpty() ? "" : list->selectedItems().first()->text();
            list->setCurrentRow(row);
            dialog.done(row >= 0);
        });
        return Load({});
    };
    EXPECT_EQ(choose(2), lrReady);
    EXPECT_EQ(choose(-1), lrEnded);
    Params() = {"fromeditor=a.jix"};
    EXPECT_EQ(choose(0), lrReady);
    EXPECT_THAT(preselected, ElementsAre("", "c.d", "A"));
}

TEST_F(Opening, ShowsTheProgressOfFilesBeyondTenMillionBytes) {
    for (const int size : {10'000'000, 10'000'001}) {
        const QString file = SaveLarge("secret", size);
        OnNextDialog([size](QDialog& prompt) {
            EXPECT_EQ(IsShowing<TStartProgressDlg>(), size > 10'000'000);
            prompt.reject();
        });
        EXPECT_THAT(Failure(file), HasText("Öffnen-Passwort"));
        EXPECT_FALSE(IsShowing<TStartProgressDlg>());
    }
}

TEST_F(Opening, TheProgressWindowPaintsAtOnceAndTheEntriesMoveItsBar) {
    for (int i = 0; i < 8; ++i)
        AddNode(QString::number(i));
    const QString file = SaveLarge();
    TLoadWindowWatch watch;
    EXPECT_EQ(Load(file), lrReady);
    EXPECT_EQ(watch.Seen.join(' '), "painted 5 10 30 40 50 55 60 62 75 78 80 83 85 88 90 93 95");
}

TEST_F(Opening, TheInstanceNameTellsFilesApartButNotSpellings) {
    const QString name = InstanceNameOf(Write("a/b.jix"));
    EXPECT_EQ(InstanceNameOf(*this / "A\\..\\a\\B.JIX"), name);
    EXPECT_NE(InstanceNameOf(Write("ab.jix")), name);
}

TEST_F(Opening, ProposesTheDestinationAndFindsTheInstallTextOnTheMedium) {
    TOpenMenu menu({.MenuDir = "/cd/"});
    menu.Options.eDestPath = "D:\\Own";
    menu.Options.eDestPathAdd = "App";
    const std::pair<int, QString> cases[] = {
        {0, "App"}, {2, menu.Paths.GetShellPath("%Personal%") + "/App"}, {6, "D:\\Own\\App"}, {7, "App"}};
    for (const auto& [index, expected] : cases) {
        menu.Options.DestPathIdx = index;
        EXPECT_EQ(menu.DestPath(), expected);
    }
    menu.Options.eInstMsgFile = "Licence.txt";
    EXPECT_EQ(MakeInstallMessage(menu).TextFile, "/cd/Licence.txt");
}

TEST_F(Opening, TheIntroKeepsTheCoverForTheStepsThatWantItAndGoesOnWithoutAMissingFile) {
    FilledImage({20, 20}, Qt::red).save(*this / "Intro.png");
    Options.eIntroImgFile = "intro.png";
    Options.eIntroAviFile = "Missing.avi";
    Options.mIntroMsg = "Hallo";
    Options.IntroPos = {{"Video", true, false}, {"Bild", true, true}, {"Text", false, true}, {"Text", true, false}};
    QList<bool> covered;
    OnNextDialog([&](QDialog& picture) {
        covered += IsShowing<TDesktopCoverDlg>();
        picture.accept();
        OnNextDialog([&](QDialog& text) {
            covered += IsShowing<TDesktopCoverDlg>();
            text.reject();
        });
    });
    const TScriptedMessages messages;
    EXPECT_EQ(Load(Save()), lrReady);
    EXPECT_THAT(covered, ElementsAre(true, false));
    EXPECT_THAT(messages.Texts(), ElementsAre("Intro-Videodatei \"" + *this / "Missing.avi\" wurde nicht gefunden!"));
}
