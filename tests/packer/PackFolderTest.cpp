#include "packer/PackFolder.h"

#include "menu/model/MenuProject.h"
#include "menu/model/ProjectReader.h"
#include "menu/model/RvfString.h"
#include "menu/objects/JixButton.h"
#include "support/Test.h"
#include "toolkit/components/Ownership.h"
#include "toolkit/richtext/RichDocument.h"
#include "toolkit/zip/ZipReader.h"

namespace {

constexpr char Drawing[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="10">
    <rect id="rot" x="20" width="8" height="6" fill="red"/></svg>)";

} // namespace

TEST(PackFolder, MakesEachFileByItsName) {
    const TTempDir source;
    const TTempDir target;
    source.Write("_zutat.svg", Drawing);
    source.Write("Bilder/a.png.svg", Drawing);
    source.Write("b.svg", Drawing);
    source.Write("c.rvf.html", "<p>Grüße<img src=\"_zutat.svg#rot\"></p>");
    source.Write("d.zip/innen/e.bmp.svg", Drawing);
    source.Write("f.jxd/project.xml", "<Project/>");
    source.Write("f.jxd/objects.txt", "object pEdMain: TJixPanel end");
    PackFolder(source.Path(), target.Path());

    EXPECT_THAT(target.Files(), testing::UnorderedElementsAre("Bilder/a.png", "b.svg", "c.rvf", "d.zip", "f.jxd"));
    EXPECT_EQ(QImage(target / "Bilder/a.png").pixelColor(24, 3), QColor(Qt::red));
    EXPECT_TRUE(TZipReader(target / "d.zip").Read("innen/e.bmp").startsWith("BM"));
    TRichDocument text;
    ASSERT_TRUE(text.AppendRvf(QString(target.Read("c.rvf"))));
    EXPECT_EQ(text.toRawText(), QString("Grüße") + QChar(QChar::ObjectReplacementCharacter));
}

TEST(PackFolder, PutsAProjectTogetherFromItsParts) {
    const TTempDir source;
    const TTempDir target;
    source.Write("p.jix/bild.svg", Drawing);
    source.Write("p.jix/text.html", "<b>fett</b>");
    source.Write("p.jix/project.xml", R"(<Project><Fields><Field Name="Titel"/><Field Name="Text"/></Fields>
        <ContentTree><Category><Titel>A</Titel><Entry><Text>@text.html</Text></Entry></Category></ContentTree></Project>)");
    source.Write("p.jix/objects.txt", R"(
        object Eins: TJixButton Top = 1 Caption = 'Eins' Glyph.Data = '@bild.svg#rot' end
        object Zwei: TJixButton Like = Eins Top = 2 end)");
    PackFolder(source.Path(), target.Path());

    TMenuProject project;
    TContentTree tree;
    QWidget window;
    LoadProjectFile(target / "p.jix", project, {.Tree = &tree, .ComponentOwner = &window, .ComponentParent = &window});
    EXPECT_EQ(tree.First()->Data.Caption, "A");
    EXPECT_TRUE(IsRVFString(tree.First()->Child(0)->Data.FieldsData[1]));
    const auto& copy = *FindComponent<TJixButton>(&window, "Zwei");
    EXPECT_EQ(copy.Top(), 2);
    EXPECT_EQ(copy.Caption(), "Eins");
    EXPECT_EQ(copy.Glyph().Size(), QSize(8, 6));
}

TEST(PackFolder, NamesTheMistakeInASource) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"objects.txt", "object A: TJixButton Kaption = 'x' end", "Kaption"},
        {"objects.txt", "object A: TJixButton Like = Niemand end", "Niemand"},
        {"objects.txt", "object A: TJixButton Glyph.Data = '@bild.svg#blau' end", "#blau"},
        {"project.xml", "<Project><ContentTree><Entry><Preis>1</Preis></Entry></ContentTree></Project>", "Preis"},
    };
    for (const auto& [file, content, mistake] : cases) {
        const TTempDir source;
        source.Write("p.jix/bild.svg", Drawing);
        source.Write("p.jix/project.xml");
        source.Write(QString("p.jix/") + file, content);
        const auto pack = [&] { PackFolder(source.Path(), TTempDir().Path()); };
        EXPECT_THAT(pack,
                    testing::ThrowsMessage<Exception>(testing::ContainsRegex(std::string("^p.jix: .*") + mistake)));
    }
}
