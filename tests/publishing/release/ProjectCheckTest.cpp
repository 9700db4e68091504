#include "publishing/release/ProjectCheck.h"

#include "ReleaseFixture.h"
#include "project/Languages.h"

#include <QRegularExpression>

namespace {

class ProjectCheck : public TReleaseFixture {
protected:
    ProjectCheck() {
        Write("Data/Da.txt");
        Project.LngFiles.Add("0400", "");
    }

    void Check(const QString& languageCode = {}) {
        Open();
        Findings = CheckProject(Context.Project, Path(), languageCode);
    }

    QStringList Errors() const { return TextsOf(Findings, fkError); }
    QStringList Warnings() const { return TextsOf(Findings, fkWarning); }

    /// Where the warnings and errors lead, as "object/property".
    QStringList Targets(TJumpToErrorType type) const {
        QStringList targets;
        for (const TFinding& finding : Findings.All()) {
            if (finding.Target.AType == type)
                targets.append(finding.Target.AObject.toString() + u'/' + finding.Target.AProperty.toString());
        }
        return targets;
    }

    TFindings Findings;
};

} // namespace

TEST_F(ProjectCheck, AnEmptyProjectOnlyLacksObjects) {
    Check();
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(Warnings(), ElementsAre(HasText("Projekt enthält keine Objekte")));
    EXPECT_THAT(TextsOf(Findings, fkInfo),
                ElementsAre("Prüfe Projekt-Einstellungen.", "Prüfe Pfade und Dateien des Eintragseditors.",
                            "Prüfe Objekte.", "Prüfe Objektverknüpfungen.", "Prüfe Sprachdateien.",
                            "Nutze Sprachcode \"0400\" Default Language mit Sprachdatei \"\"."));
}

TEST_F(ProjectCheck, ReportsTheFilesOfTheSettingsWithAHint) {
    Options.eIcon = "?CD";
    Options.eMusik = "DATA\\da.TXT";
    Options.eIntroImgFile = (*this / "Data/Da.txt").toUpper();
    Options.eIntroAviFile = "D:\\Film.avi";
    Options.eTagIni = Options.eAutoRunJixFile = "fehlt";
    Options.lvAutorunCmd = {{"Lesen", "Data\\Da.txt"}, {"Setup", "setup.exe /s"}};
    Options.lvViewer = {{".pdf", "PDF", ""}};
    Options.lvCodec = {{"XVID", "Data\\Da.txt"}, {"DIVX", "Data"}};
    Check();
    EXPECT_THAT(Targets(jteProjectProp),
                ElementsAre("eIcon/", "eIntroImgFile/", "eIntroAviFile/", "lvAutorunCmd/1", "lvViewer/0", "lvCodec/1"));
    EXPECT_THAT(Errors(),
                ElementsAre("Projekt-Einstellung \"Allgemein | Vantrelo Lumid Reader Icon\" verweist auf nicht "
                            "existierende Datei \"~/?CD\".",
                            HasText("\". Projektpfad nicht mit angeben."), HasText("\". Pfad relativ angeben"),
                            HasText("\"Viewer | .pdf\""), HasText("\"Video-Codecs | DIVX\"")));
    EXPECT_THAT(Warnings(), Contains(HasText("\"CD-Kontext-Menü | Setup\"")));

    Options.rbAutoRun = arJixFile;
    Check();
    EXPECT_THAT(Targets(jteProjectProp), Contains("eAutoRunJixFile/"));
    Options.cbAutoRunSettingsFromMain = true;
    Check();
    EXPECT_THAT(Targets(jteProjectProp), testing::Not(Contains(HasText("Auto"))));
}

TEST_F(ProjectCheck, ReportsThePathsOfTheEntries) {
    AddField("Notiz");
    AddField("Quelle", cftFileOrFolder);
    AddField("Bild", cftImage);
    AddField("Datei", cftFile);
    TContentNode* category = AddNode("Spiele", {"fehlt", "data", "http://x/y.png", "Data"}, ntCategory);
    AddNode("Schach", {"", "Weg", "weg.png", "?CD"}, ntEntry, category);
    AddNode("Gut", {"", "data\\da.txt", "", "data\\da.txt"});
    Check();
    EXPECT_THAT(
        Errors(),
        ElementsAre("Kategorie \"Spiele\": Feld \"Datei\" verweist auf nicht existierende Datei \"~/Data\".",
                    "Eintrag \"Spiele | Schach\": Feld \"Bild\" verweist auf nicht existierende Datei \"~/weg.png\".",
                    "Eintrag \"Spiele | Schach\": Feld \"Quelle\" verweist auf nicht existierenden Ordner oder Datei "
                    "\"~/Weg\"."));
    const TJumpToError target = Findings.All()[3].Target;
    EXPECT_EQ(TContentTree::NodeAt(target.AObject.toPersistentModelIndex())->Data.Caption, "Schach");
    EXPECT_EQ(target.AProperty, 2);
}

TEST_F(ProjectCheck, ChecksTheParametersThatEachCommandUses) {
    const struct {
        QString Command, Param1, Param2;
        QString Row, Complaint;
    } cases[] = {
        {"coExecute", "http://x", "weg", "Param2",
         "\"Inhalt | Aktion | Programm\" verweist auf nicht existierende Datei"},
        {"coExecute", "weg.ZIP", "innen.exe", "Param1", "\"~/weg.ZIP\"."},
        {"coExecute", "data\\da.txt", "", "", ""},
        {"coMsg", "Text", "http://x", "Param2", "Textdatei"},
        {"coBrowse", "?CD", "", "", ""},
        {"coBrowse", "Data\\Da.txt", "", "Param1", "nicht existierenden Ordner \""},
        {"coCopyFiles", "Data", "Titel", "", ""},
        {"coCopyFiles", "C:\\weg", "", "Param1", "Ordner oder Datei \"~/C:/weg\". Pfad relativ"},
        {"coViewImg", "?CD", "", "Param1", "Bilddatei"},
        {"coPrint", "weg", "", "Param1", "Datei"},
        {"coShowPage", "Tafel", "1", "Param1", "muss auf ein Seiten-Objekt verweisen"},
        {"coShowPage", "Seiten", "7", "Param2", "verweist auf die Seite 7"},
        {"coShowPage", "Seiten", "7' JixInfo.JixParamField2 = 'Feld", "", ""},
        {"coTreeExpand", "Tafel", "", "Param1", "verweist nicht auf ein Baum-Objekt."},
        {"coWebStop", "Weg:1", "", "Param1", "verweist auf nicht existierendes Objekt \"Weg:1\"."},
        {"coWebNavigate", "web", "weg.htm", "Param2", "URL"},
        {"coWebNavigate", "Web", "https://x", "", ""},
        {"coVideoPlay", "Tafel", "weg.avi", "Param2", "weg.avi"},
        {"coVideoStepBack", "Web", "weg.avi", "Param1", "verweist nicht auf ein Tafel-Objekt."},
        {"coUrl", "weg", "weg", "", ""},
    };
    AddField("Feld");
    for (const auto& [command, param1, param2, row, complaint] : cases) {
        SCOPED_TRACE(command + u' ' + param1);
        Objects = QString("object JixO_Tafel: TJixPanel end object JixO_Web: TJixWebBrowserStub end "
                          "object JixO_Seiten: TJixPageControl end object JixO_K: TJixButton "
                          "JixInfo.JixCommand = %1 JixInfo.JixParam1 = '%2' JixInfo.JixParam2 = '%3' end")
                      .arg(command, param1, param2);
        Check();
        if (row.isEmpty()) {
            EXPECT_THAT(Errors(), IsEmpty());
        } else {
            EXPECT_THAT(Errors(),
                        ElementsAre(testing::AllOf(HasText("Objekt \"K\": Eigenschaft"), HasText(complaint))));
            EXPECT_THAT(Targets(jteDesignerObj), ElementsAre("JixO_K/ptBtn" + row));
        }
    }
}

TEST_F(ProjectCheck, EveryKindLeadsToRowsThatTheInspectorHas) {
    const struct {
        QString Class;
        QStringList Properties;
        int Errors;
    } kinds[] = {
        {"TJixLabel", {"JixCaptionField"}, 7},
        {"TJixPanel", {"JixCaptionField"}, 7},
        {"TJixButton",
         {"JixCaption1Field", "JixCaption2Field", "JixGlyphField", "SoundFileClick", "SoundFileEnter"},
         11},
        {"TJixImage", {"JixImageField"}, 7},
        {"TJixMemo", {"JixTextField", "JixTextFileField"}, 4},
        {"TJixScrollBox", {}, 2},
        {"TJixTree", {}, 3},
        {"TJixPageControl", {}, 2},
        {"TJixWebBrowserStub", {"URLField", "CtrlTitleName", "CtrlProgressName", "CtrlStatusName"}, 4},
        {"TJixComboBox", {"JixTextField"}, 4},
    };
    const QStringList common = {"JixInfo.JixParam1",      "JixInfo.JixParamField1",  "JixInfo.JixParamField2",
                                "JixInfo.JixParamField3", "JixInfo.JixToolTipField", "JixInfo.JixToolTipShortField"};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Class);
        Objects = "object JixO_X: " + kind.Class + " JixInfo.JixCommand = coExecute " +
                  (common + kind.Properties).join(" = 'weg' ") + " = 'weg' end";
        Check();
        EXPECT_THAT(Errors(), SizeIs(kind.Errors));
        for (const QString& error : Errors())
            EXPECT_TRUE(error.contains(QRegularExpression(R"(Eigenschaft "\w+ \| \w+ \| [^"]+" )"))) << error;
    }
}

TEST_F(ProjectCheck, LooksAtTheObjectsTogether) {
    Design.ptWndToolTipCtrl = "Tipp";
    Objects = "object JixO_Liste: TJixScrollBox ButtonRepeat = True "
              "  object JixO_A: TJixButton end object JixO_B: TJixButton end end "
              "object JixO_Baum1: TJixTree end object JixO_Baum2: TJixTree end "
              "object JixO_Status: TJixLabel end object JixO_Leer1: TJixLabel end object JixO_Leer2: TJixLabel end "
              "object JixO_Fest: TJixLabel AutoSize = False end "
              "object JixO_Web: TJixWebBrowserStub CtrlStatusName = 'status' end";
    Check();
    EXPECT_THAT(Warnings(),
                ElementsAre(HasText("Objekt \"Liste: Eigenschaft \"Darstellung | Speziell | Schalter wiederholen\""),
                            HasText("Die Liste-Objekte \"Liste\""), HasText("Löschen Sie 1 Baum-Objekt(e)."),
                            "Es wurden 2 leere Text-Objekte gefunden. Löschen Sie diese Objekte (Leer1, Leer2)."));
    EXPECT_THAT(Errors(), ElementsAre("Eigenschaft \"Fenster | Langer Tool-Tip-Objekt\" verweist auf das nicht "
                                      "existierendes Objekt \"Tipp\"."));
    EXPECT_THAT(Targets(jteDesignerObj), ElementsAre("JixO_Liste/", "/ptWndToolTipCtrl", "JixO_Leer1/"));
}

TEST_F(ProjectCheck, ChecksTheLanguages) {
    Write("German.tra");
    Project.LngFiles = {{"0400", "german.tra"}, {"0409", "Weg.tra"}, {"040c", ""}};
    Check("040C");
    EXPECT_THAT(Errors(), ElementsAre("Die Sprachdatei \"~/Weg.tra\" für den Sprachcode \"0409\" existiert nicht."));
    EXPECT_THAT(Warnings(), Contains(HasText("Nutze Standard-Sprachcode 0400 mit Sprachdatei \"~/german.tra\".")));
    EXPECT_THAT(Targets(jteLangLink), ElementsAre("0409/", "040C/"));

    Project.ProjectSettings.WriteBool(DontLangLinkKey, true);
    Check("9999");
    EXPECT_THAT(Errors(), ElementsAre("Der Sprachcode \"9999\" ist ungültig."));
}
