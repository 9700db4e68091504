#include "publishing/html/HtmlExport.h"

#include "entries/fields/FieldValues.h"
#include "menu/model/RvfString.h"
#include "project/Defaults.h"
#include "project/EditorContext.h"
#include "publishing/ExportCommands.h"
#include "publishing/html/TemplateFiller.h"
#include "support/FakePrograms.h"
#include "support/Test.h"
#include "support/Widgets.h"
#include "toolkit/richtext/RichDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

class HtmlExport : public testing::Test {
protected:
    HtmlExport() {
        AddDefaultFields(Project.Fields);
        Project.SetFileName(Root / "Menü.jix");
        Root.Write("top.tmpl.htm", "<vuk_head>top {VUKT_JixTitle}{VUKT_Art}</VUK_HEAD> dazwischen\n"
                                   "<VUK_Data>{VUKT_JixSubTitle}>{VUKT_JixSubFile}</VUK_Data>"
                                   "<VUK_Foot>{VUKT_jixtitle}<{VUKT_JixNavBack}</VUK_Foot>");
        Root.Write("sub.tmpl.htm", "<VUK_Head>sub\n{VUKT_JixTitle}</VUK_Head>"
                                   "<VUK_Data>{VUKT_JixTitle}:{VUKT_JixSubFile}</VUK_Data>"
                                   "<VUK_Foot>{VUKT_JixTitle}<{VUKT_JixNavBack}</VUK_Foot>");
        Root.Write("entry.tmpl.htm", "{VUKT_JixTitle} {VUKT_JixSubFile}<{VUKT_JixNavBack}{VUKT_PfadDatei}");
    }

    TContentNode* Add(const QString& caption, TNodeType type = ntEntry, TContentNode* parent = nullptr) {
        return Project.Tree.Insert({.Caption = caption, .NodeType = type, .FieldsData = InitContent(Project.Fields)},
                                   parent);
    }

    void Set(TContentNode* node, const QString& field, const QString& value) {
        FillField(Project.Fields, node->Data.FieldsData, field, value);
    }

    THtmlSite Export() { return ExportHtml(Project.Tree, Project.Fields, Project.Folder.ProjectRoot(), Options); }

    TTempDir Root;
    TTempDir Out;
    TEditorContext Context;
    TProject& Project = Context.Project;
    THtmlOptions Options{.OutDir = Out.Path(),
                         .OutFile = "i.htm",
                         .TemplCat1 = "top.tmpl.htm",
                         .TemplCat2 = "SUB.tmpl.htm",
                         .TemplEntry = Root / "entry.tmpl.htm"};
};

TEST_F(HtmlExport, NumbersAndLinksThePagesInTreeOrder) {
    Options.IgnoreFirstEntry = true;
    Add("Start");
    EXPECT_THAT(Export().Files.Keys(), IsEmpty());

    TContentNode* category = Add("K", ntCategory);
    Add("Leer", ntCategory, category);
    Add("E", ntEntry, category);
    Set(Add("F"), "Art", "Demo");
    EXPECT_THAT(Export().Errors, IsEmpty());
    EXPECT_THAT(Out.Files(), SizeIs(5));
    EXPECT_EQ(Out.Read("i.htm"), "top \r\nK>i1.htm\r\nF>i4.htm\r\n<i.htm\r\n");
    EXPECT_EQ(Out.Read("i1.htm"), "sub\r\nK\r\nK:i2.htm\r\nK:i3.htm\r\nK<i.htm\r\n");
    EXPECT_EQ(Out.Read("i2.htm"), "sub\r\nLeer\r\nLeer<i1.htm\r\n");
    EXPECT_EQ(Out.Read("i3.htm"), "E i3.htm<i1.htm\r\n");
    EXPECT_EQ(Out.Read("i4.htm"), "F i4.htm<i.htm\r\n");
}

TEST_F(HtmlExport, ListPagesAreAsciiAndEntryPagesKeepTheirTemplatesBytes) {
    Add("<ö€>");
    for (const QByteArray umlaut : {"\xE4", "\xC3\xA4"}) {
        Root.Write("top.tmpl.htm", QByteArray("<VUK_Head>" + umlaut + " </VUK_Head>"));
        Root.Write("entry.tmpl.htm", QByteArray(umlaut + "{VUKT_JixTitle}"));
        Export();
        EXPECT_EQ(Out.Read("i.htm"), "&#228; \r\n\r\n\r\n");
        EXPECT_EQ(Out.Read("i1.htm"), QByteArray(umlaut + "&lt;&#246;&#8364;&gt;\r\n"));
    }
}

TEST_F(HtmlExport, QueuesPagesAndEachLocalFileOnce) {
    for (const char* file : {"Daten\\a b.zip", "Daten\\a b.zip", "", "https://example.org/x.zip"})
        Set(Add("E"), "PfadDatei", file);
    const THtmlSite site = Export();
    EXPECT_EQ(site.Files.Count(), 6);
    EXPECT_EQ(site.Files.GetValue(Root / "Daten/a b.zip"), "Daten\\");
    EXPECT_EQ(site.Files.GetValue(Out / "i.htm"), "");
    EXPECT_EQ(Out.Read("i1.htm"), "E i1.htm<i.htmDaten/a b.zip\r\n");
}

TEST_F(HtmlExport, FillsValuesAndConditions) {
    TRichDocument memo;
    memo.AppendPlainText("A & B");
    TContentNode* node = Add("E");
    Set(node, "BeschrLang", ToRVFString(memo.ToRvf()));
    Set(node, "Bild", "Bilder\\x.png");
    Set(node, "Art", "{VUKT_Bild}\"");

    const std::pair<const char*, const char*> cases[] = {
        {"{VUKT_BeschrLang}", "A &amp; B"},
        {"{VUKT_bild\r\n}", "Bilder\\x.png"},
        {"{VUKT_Art}", "{VUKT_Bild}&quot;"},
        {"p { margin: 0 } {VUKT_Nie} {VUKT_JixNie} {VUKT_", nullptr},
        {"a\r\n{VUKT_Platz}<!-- VUKT JixFilled=Platz -->b", "<!-- VUKT JixFilled=Platz -->b"},
        {"a<!-- ab hier --><b>x</b><!-- VUKT JixFilled=Platz -->b", "a<!-- ab hier --><!-- VUKT JixFilled=Platz -->b"},
        {"a<!-- VUKT JixFilled=Art -->b<!-- JixFilled=Platz -->c<!---->", nullptr},
    };
    TTemplateFiller filler(Project.Fields);
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(filler.Fill(text, {.Node = &node->Data}), expected ? expected : text);
}

TEST_F(HtmlExport, APageThatCannotBeWrittenEndsTheExport) {
    Add("A");
    Add("B");
    Out.Write("i2.htm/occupied");
    EXPECT_THROW(Export(), EInOutError);
    EXPECT_THAT(Out.Files(), Contains("i1.htm"));
}

TEST_F(HtmlExport, TheCommandChecksExportsShowsAndKeepsItsOptions) {
    const TFakePrograms programs({"text/html"});
    const TScriptedMessages messages;
    const TExportCommands commands(Context);
    QAction& action = *Context.Actions["acExportHTML"];
    EXPECT_FALSE(action.isEnabled());
    Add("A");
    Add("B");
    Root.Write("entry.tmpl.htm", "<html>{VUKT_Nie}{VUKT_Nie}");
    Options.OutFile = "index.";
    Options.TemplCat2.clear();
    Options.Write(Project.ProjectSettings);
    Project.EndLoad({});
    const QSignalSpy changes(&Project, &TProject::OnNotSaved);

    OnNextDialog([](QDialog& dialog) { dialog.reject(); });
    action.trigger();
    EXPECT_EQ(changes.count(), 0);

    OnNextDialog([&](QDialog& dialog) {
        Named<QPushButton>(dialog, "btnOK").click();
        EXPECT_FALSE(Named<QPushButton>(dialog, "btnUpload").isEnabled());
        Named<QComboBox>(dialog, "eTemplCat2").setEditText("sub.tmpl.htm");
        Named<QComboBox>(dialog, "eOutFile").clearEditText();
        Named<QPushButton>(dialog, "btnOK").click();
        Named<QComboBox>(dialog, "eOutFile").setEditText("index.");
        Named<QPushButton>(dialog, "btnOK").click();
        OnNextDialog([&](QDialog& upload) {
            EXPECT_EQ(Named<QTreeWidget>(upload, "lvFiles").topLevelItemCount(), 3);
            upload.reject();
        });
        Named<QPushButton>(dialog, "btnUpload").click();
        dialog.reject();
    });
    action.trigger();
    ASSERT_THAT(messages.Texts(), ElementsAre(HasText("\"Vorlage Kategorie ab Ebene 2\""),
                                              HasText("\"Ausgabedateiname\""), HasText("folgende Fehler")));
    EXPECT_THAT(messages.Shown[2].Lines, ElementsAre("entry.tmpl.htm: Tag \"Nie\" unbekannt."));
    EXPECT_TRUE(Eventually([&] { return programs.Calls("xdg-open") == QList<QStringList>{{Out / "index.htm"}}; }));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(Project.ProjectSettings.ReadString("ExportHTML_OutFile"), "index.htm");
}

} // namespace
