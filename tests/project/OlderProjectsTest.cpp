#include "menu/model/OlderStreamBytes.h"
#include "menu/model/RvfString.h"
#include "menu/objects/JixMemo.h"
#include "project/Conversions.h"
#include "project/ProjectFiles.h"
#include "support/Test.h"
#include "toolkit/components/ComponentStream.h"

namespace {

constexpr QStringView PageObjects = uR"(
    object fillEdWindow: TQivImage
    end
    object pEdMain: TPanel
      object fillEdMain: TQivImage
      end
      object JixO_Langtext1: TJixMemo
        JixInfo.JixToolTip.Strings = ('Tipp')
        Lines.Strings = ('eins' 'zwei')
      end
    end)";

QByteArray Settings(const QByteArray& keys, const QByteArray& values) {
    return Signature(u"⁅VUK_SINI⁆") + Sized(keys) + Sized(values);
}

QByteArray OlderProject(int version, int designVersion = 3) {
    const QByteArray fields = Signature(u"⁅VUK_STBL⁆") + Sized(Int32(1)) + Sized("Text,Text,Langtext,,,,,0");
    const QByteArray entry = Sized("Spiel") + Sized(QByteArray(1, ntEntry)) + Sized("a,b\r\n");
    return Signature(u"⁅VUK_JIXF⁆", version) + fields + Signature(u"⁅VUK_JIXD⁆", designVersion) +
           Settings("ptWndBorder", "0bsNone") + ComponentTextToStream(PageObjects) +
           Settings("eCDName\r\nmIntroMsg\r\neSP2", "0Alt\r\n1x,y\r\n0alt") + StoredTree({StoredNode(entry)});
}

} // namespace

TEST(OlderProjects, TheFirstFormatGetsFormattedTextsAndIcons) {
    const TTempDir dir;
    TProject project;
    const TOpenResult result = OpenProject(project, dir.Write("Alt.jix", OlderProject(1)), dir / "Settings.ini");

    EXPECT_THAT(result.ConversionNotice, testing::AllOf(HasText("(Dateiver. 1)"), HasText("Langtext-Objekte")));
    EXPECT_THAT(project.Tree.First()->Data.FieldsData, ElementsAre(PlainToRVFString("a\r\nb"), "1"));
    EXPECT_EQ(project.Options().eCDName, "Alt");
    EXPECT_EQ(project.Options().mIntroMsg, PlainToRVFString("x\r\ny"));
    EXPECT_EQ(project.Password(pwStart), "");
    EXPECT_EQ(project.Design.Options.ptWndBorder, "bsNone");

    const auto& memo = dynamic_cast<TJixMemo&>(*project.Design.Objects().at(0));
    EXPECT_EQ(memo.Document().toPlainText(), "eins\nzwei");
    EXPECT_EQ(memo.JixInfo().JixToolTipLong, ConvertPlainToRVF("Tipp"));
}

TEST(OlderProjects, UnknownVersionsAndShortFilesAreRefused) {
    const TTempDir dir;
    TProject project;
    for (const QByteArray& stream :
         {OlderProject(0), OlderProject(7), OlderProject(2, 4), OlderProject(2).chopped(1)}) {
        EXPECT_THROW(OpenProject(project, dir.Write("Alt.jix", stream), dir / "Settings.ini"), EReadError);
        EXPECT_FALSE(project.IsOpen());
    }
    EXPECT_THROW(OpenProject(project, dir.Write("Alt.jix", OlderProject(8)), dir / "Settings.ini"), EFileTooNew);
}
