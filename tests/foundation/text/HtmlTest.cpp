#include "foundation/text/Html.h"
#include "foundation/text/MenuHelpPages.h"
#include "support/Test.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/ui/Icons.h"

#include <QMenuBar>

TEST(Html, EscapesWhatItIsAskedTo) {
    EXPECT_EQ(StrToHtml("<a href=\"&\">\r\n", true, true, false), "&lt;a href=&quot;&amp;&quot;&gt;<br>");
    EXPECT_EQ(StrToHtml("<Größe€😀>\r\n", false, false, false), "<Größe&#8364;&#128512;>\r\n");
    EXPECT_EQ(StrToHtml("Größe", true, true, true), "Gr&#246;&#223;e");
}

TEST(MenuHelpPages, DescribeEveryItem) {
    QMenuBar bar;
    QMenu* menu = bar.addMenu("&Datei");
    menu->addAction(Icon("document-open"), "Ö&ffnen...")->setShortcut(Qt::Key_F3);
    menu->addSeparator();
    menu->addAction("Öffnen...");
    menu->addMenu("Dies && das für später")->addAction("A");
    const TTempDir dir;
    GenerateMenuHelpPages(bar, dir / "a/b");

    EXPECT_THAT(dir.Files(),
                testing::UnorderedElementsAre("a/b/Datei.htm", "a/b/DateiOeffnen.htm", "a/b/DateiOeffnen.jpg",
                                              "a/b/DateiOeffnen1.htm", "a/b/DateiDiesDasFuerSpae.htm",
                                              "a/b/DateiDiesDasFuerSpaeA.htm", "a/b/_Index.txt"));
    EXPECT_EQ(QImage(dir / "a/b/DateiOeffnen.jpg").size(), QSize(16, 16));
    const QString page = FromAnsi(dir.Read("a/b/DateiOeffnen.htm"));
    for (const char* part : {"<title>Öffnen</title>\r\n", ">Datei | Öffnen<", ">F3<", "<img src=\"DateiOeffnen.jpg\">"})
        EXPECT_THAT(page, HasText(part));

    const QString contents = FromAnsi(dir.Read("a/b/_Index.txt"));
    EXPECT_TRUE(contents.startsWith("<UL>\r\n\t<LI> <OBJECT type=\"text/sitemap\">\r\n"));
    EXPECT_THAT(contents, HasText("\t\t\t<param name=\"Name\" value=\"Dies & das für später\">"));
    EXPECT_THAT(contents, HasText("value=\"XXXX\\" + dir / "a/b/Datei.htm" + "\">\r\n\t\t</OBJECT>\r\n\t<UL>\r\n"));
    EXPECT_TRUE(contents.endsWith("\t\t</UL>\r\n\t</UL>\r\n</UL>\r\n"));
}
