#include "publishing/update/QivOnlineUpdate.h"

#include "foundation/text/Params.h"
#include "project/EditorContext.h"
#include "publishing/update/OnlineUpdateDlg.h"
#include "toolkit/richtext/RichView.h"

#include "support/FakePrograms.h"
#include "support/Test.h"
#include "support/TestWebServer.h"

#include <QPushButton>
#include <QScopedValueRollback>

namespace {

/// Version 2.0.5 of the editor and the vendor's server.
class OnlineUpdate : public testing::Test {
protected:
    OnlineUpdate() {
        Identity.Version = "2.0.5";
        Update.VantreloURLs = false;
        Update.UrlVersionFile = Server.Url("/v.txt");
    }

    void CheckedDaysAgo(int days) {
        Store->WriteDateTime({}, "LastCheck", QDateTime::currentDateTime().addDays(-days));
    }

    /// What the dialog showed; empty when there was none.
    QString Run(bool showAlways, bool search = false) {
        QString shown;
        QTimer looker;
        looker.setSingleShot(true);
        looker.callOnTimeout([&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (search)
                dialog->findChild<QPushButton*>("btnSearch")->click();
            shown = dialog->findChild<TRichView*>()->toPlainText();
            dialog->reject();
        });
        looker.start(0);
        Update.Execute(showAlways);
        return shown;
    }

    static QByteArray News(int id, int daysAgo) {
        return QString("%1=%2|Nachricht %1\r\n")
            .arg(id)
            .arg(QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate))
            .toLatin1();
    }

    TTestWebServer Server;
    TEditorIdentity Identity;
    std::unique_ptr<TCustomIniFile> Store = Identity.CreateRegistryCommon("UpdateCheck");
    TQivOnlineUpdate Update{Identity};
};

} // namespace

TEST_F(OnlineUpdate, ComparesTheLastLineOfThisProgram) {
    Update.UrlProgDownload = "https://example.org/?p=##PROG##";
    const std::tuple<QByteArray, TShowDlg, QString> cases[] = {
        {"JIX=1.0|1\r\nTRA=9|1\r\njix=2.1|1", sdUpdate, "<a href=\"https://example.org/?p=jix\">Update-Seite"},
        {"JIX=2.0.5|3", sdNone, "Ihre Version ist <b>aktuell</b>."},
        {"JIX=3<img src=x>|1", sdUpdate, "Version 3&lt;img src=x&gt;</b>"},
        {"TRA=9|1\nMSG\nJIX=9|1", sdNone, "zur Zeit noch nicht"},
    };
    for (const auto& [file, showDlg, message] : cases) {
        Server.Serve("/v.txt", file);
        const TUpdateResult result = Update.CheckForUpdates(true);
        EXPECT_EQ(result.ShowDlg, showDlg);
        EXPECT_THAT(result.Msg, HasText(message));
    }
}

TEST_F(OnlineUpdate, ShowsRecentNewsUntilTheDialogHasShownThem) {
    Server.Serve("/v.txt",
                 "JIX=1|1\r\nMSG\r\n" + News(7, 179) + "\r\n11=2026-13-01|Kaputt\r\n" + News(9, 0) + News(12, 180));
    Store->WriteInteger({}, "LastMsgID", 8);
    EXPECT_EQ(Update.CheckForUpdates(true).NewLastMsgID, 9);
    EXPECT_EQ(Store->ReadInteger({}, "LastMsgID"), 8);

    CheckedDaysAgo(28);
    const QString shown = Run(false);
    EXPECT_THAT(shown, testing::AllOf(HasText("Nachricht 7"), HasText("Nachricht 9")));
    EXPECT_EQ(shown.count("Nachricht") + shown.count("Kaputt"), 2);
    EXPECT_EQ(Store->ReadInteger({}, "LastMsgID"), 9);
    CheckedDaysAgo(28);
    EXPECT_EQ(Run(false), "");
}

TEST_F(OnlineUpdate, AsksTheServerOnlyWhenItIsDue) {
    EXPECT_EQ(Run(false), "Bitte klicken Sie auf \"Neue Version suchen\".");
    EXPECT_EQ(Run(false), "");
    Store->WriteString({}, "Interval", "aai8Weeks");
    CheckedDaysAgo(55);
    Run(false);
    Store->WriteString({}, "Interval", "aaiDisabled");
    CheckedDaysAgo(999);
    Run(false);
    EXPECT_THAT(Server.Requests(), IsEmpty());

    Run(true);
    EXPECT_EQ(Store->ReadString({}, "Interval"), "aai4Weeks");
    // The server has no such file, which is kept quiet and counts as a check.
    EXPECT_EQ(Run(false), "");
    EXPECT_EQ(Run(false), "");
    EXPECT_THAT(Server.Requests(), SizeIs(1));
}

TEST_F(OnlineUpdate, StoresNothingWhenPortableAndChecksNothingWithoutAnAddress) {
    Identity.IsPortableVer = true;
    EXPECT_NE(Run(false), "");
    EXPECT_NE(Run(false), "");

    Identity.IsPortableVer = false;
    Update.UrlVersionFile.clear();
    EXPECT_EQ(Run(false), "");
    EXPECT_THAT(Store->ReadSection({}), IsEmpty());
    EXPECT_THAT(Run(true, true), HasText("Versionsdatei-URL nicht angegeben."));
}

TEST_F(OnlineUpdate, GivesUpOnASilentServer) {
    const QScopedValueRollback debug(Params(), QStringList{"-debug"});
    Server.NeverAnswer("/v.txt");
    Update.Timeout = std::chrono::milliseconds(50);
    EXPECT_THAT(Update.CheckForUpdates(true).Msg,
                testing::AllOf(HasText(" Fehler "), HasText("<br>" + Update.UrlVersionFile)));
}

TEST_F(OnlineUpdate, OpensOnlyLinksToTheWeb) {
    const TFakePrograms programs;
    const QString program = programs.Add("evil");
    const TOnlineUpdateDlg dialog(Update, {}, aai4Weeks);
    for (const QString& target : {program, "file://" + program, QString("https://example.org/")})
        emit dialog.findChild<TRichView*>()->OnJump(target);
    EXPECT_TRUE(Eventually([&] { return programs.Calls("xdg-open") == QList<QStringList>{{"https://example.org/"}}; }));
    EXPECT_THAT(programs.Calls("evil"), IsEmpty());
}
