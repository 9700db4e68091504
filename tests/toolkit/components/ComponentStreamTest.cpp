#include "SampleControls.h"
#include "support/Test.h"
#include "toolkit/components/BinaryForm.h"
#include "toolkit/components/Properties.h"
#include "toolkit/components/StreamSignature.h"
#include "toolkit/text/CommaText.h"

namespace {

const TReadHooks Tolerant{.OnError = IgnoreReadError};

const QString Design = R"(
object Page: TSampleBox
  Left = -300  Width = 400  Color = $123456  Cursor = crHandPoint
  Font.Name = 'Not Installed'  Font.Color = clBtnFace  Font.Height = -20  Font.Style = [fsBold, fsStrikeOut]
  Caption = 'Gr'#252#223'e, it''s '#8364 + #13#10
  Alignment = taRightJustify  Spacing = 200  Ratio = 2.0  Anchors = [akTop, akRight]
  Action.Param = 'x'  Action.Tip.Strings = ('one' '' 'thr'#233'e')
  Picture.Data = {0954 4D65746166696C65 0102}
  Future = <item [3] A = (1 2.5 nil [x]) end item end>
  Buddy = Title
  object Title: TSampleText
    Visible = False  Enabled = False
  end
end)";

QImage Swatch() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

TEST(ComponentStream, TreeSurvivesBinaryAndTextRoundTrips) {
    TSampleBox root;
    auto* page = qobject_cast<TSampleBox*>(ReadSample(root, Design, Tolerant).at(0));
    page->SetBackground(Swatch());
    page->SetHint(QString(300, u'x'));
    const QByteArray stream = WriteComponentsToStream(&root, root.Controls());

    TSampleBox second;
    ReadComponentsFromStream(stream, &second, &second, Tolerant);
    EXPECT_EQ(WriteComponentsToStream(&second, second.Controls()), stream);
    EXPECT_EQ(ComponentTextToStream(ComponentStreamToText(stream)), stream);

    const QString text = ComponentToText(*page);
    EXPECT_THAT(text, HasText("Font.Style = [fsBold, fsStrikeOut]\r\n"));
    EXPECT_THAT(text, HasText("Font.Color = clBtnFace\r\n"));
    EXPECT_THAT(text, HasText("Future = <\r\n    item [3]\r\n"));
    const auto copy = TextToComponent(text, Tolerant);
    const auto& box = dynamic_cast<TSampleBox&>(*copy);
    EXPECT_EQ(box.Left(), -300);
    EXPECT_EQ(box.Color(), TColor(0x123456));
    EXPECT_EQ(box.Font(), TFont("Not Installed", 15, clBtnFace, fsBold | fsStrikeOut));
    EXPECT_EQ(box.Caption(), "Grüße, it's €\r\n");
    EXPECT_EQ(box.Spacing(), 200);
    EXPECT_EQ(box.Background(), Swatch());
    EXPECT_EQ(box.Picture().ToStored(), "\x09TMetafile\x01\x02");
    EXPECT_THAT(GetPropertyAs<QStringList>(box, "Action.Tip"), ElementsAre("one", "", "thrée"));
    ASSERT_EQ(box.Buddy(), FindComponent(&box, "TITLE"));
    EXPECT_FALSE(box.Buddy()->Visible() || box.Buddy()->Enabled());
    EXPECT_EQ(box.Buddy()->Font(), box.Font());
    EXPECT_FALSE(box.isVisible());
}

TEST(ComponentStream, EncodingIsFixed) {
    EXPECT_EQ(ComponentTextToStream(u"object A: T  N = 200  S = 'ä'  object U end end").toHex(' '),
              "54 50 46 30 01 54 01 41 01 4e 03 c8 00 01 53 12 01 00 00 00 e4 00 00 01 55 00 00 00 00 00");
    EXPECT_EQ(WriteComponentsToStream(nullptr, {}), QByteArray(1, 0));
    // An object with flags and a child position
    EXPECT_EQ(ComponentStreamToText(QByteArray::fromHex("54504630 f2 0205 0154 00 00 00 00")), "object T\r\nend\r\n");

    const std::pair<const char*, QVariant> onlyRead[] = {{"05 00000000000000a0 00c0", -2.5},
                                                         {"0f 0000c03f", 1.5},
                                                         {"10 983a000000000000", 1.5},
                                                         {"11 000000000000f83f", 1.5},
                                                         {"0c 01000000 80", QString("€")},
                                                         {"14 02000000 c3a4", QString("ä")},
                                                         {"13 0000000001000000", qint64(1) << 32}};
    for (const auto& [hex, expected] : onlyRead) {
        TByteReader reader(QByteArray::fromHex(hex));
        EXPECT_EQ(ReadBinaryValue(reader).Data, expected) << hex;
        EXPECT_TRUE(reader.AtEnd()) << hex;
    }
}

TEST(ComponentStream, ReferencesFollowRenamedControlsAndMayPointAhead) {
    TSampleBox root;
    const QString text = "object A: TSampleBox Buddy = B end  object B: TSampleText end";
    ReadSample(root, text);
    EXPECT_THROW(ReadSample(root, text), EReadError);

    QStringList reported;
    const auto read =
        ReadSample(root, text,
                   {.OnSetName = [&](TControl&, QString& name) { name = UniqueComponentName(&root, name); },
                    .OnComponentRead = [&](TControl& control) { reported.append(control.Name()); }});
    EXPECT_THAT(reported, ElementsAre("A1", "B1"));
    const auto* copy = FindComponent<TSampleBox>(&root, "a1");
    EXPECT_EQ(copy->Buddy(), read.at(1));
    EXPECT_TRUE(copy->HadBuddyWhenLoaded);

    const auto* clone = qobject_cast<TSampleBox*>(
        CloneComponent(*read.at(0), &root, &root, {.OnSetName = [](TControl&, QString& name) { name = "Clone"; }}));
    EXPECT_EQ(clone->Buddy(), read.at(1));
}

TEST(ComponentStream, BadPropertyStopsTheReadUnlessTheHookHandlesIt) {
    for (const QString property : {"Nothing = 1", "Font.Nothing = 1", "Left = 'x'", "Alignment = taNowhere",
                                   "Alignment = 7", "Anchors = [akUp]", "Picture.Data = {07}", "geometry = 1"}) {
        SCOPED_TRACE(property);
        const QString text = "object A: TSampleText end  object B: TSampleBox " + property + " Top = 5 end";
        TSampleBox root;
        EXPECT_THROW(ReadSample(root, text, {.OnError = [](const QString&) { return false; }}), EReadError);
        EXPECT_THAT(NamesOf(ComponentsOf(&root)), ElementsAre("A"));
        EXPECT_FALSE(FindComponent(&root, "A")->IsLoading());

        TSampleBox tolerant;
        EXPECT_EQ(ReadSample(tolerant, text, Tolerant).at(1)->Top(), 5);
    }
}

TEST(ComponentStream, UnknownClassLeavesTheObjectsBeforeIt) {
    TSampleBox root;
    EXPECT_THROW(ReadSample(root, "object A: TSampleText end object B: TSampleBox object C: TOther end end", Tolerant),
                 EClassNotFound);
    EXPECT_THAT(NamesOf(root.Controls()), ElementsAre("A"));
}

TEST(ComponentStream, DamagedInputOnlyEverGivesAReadError) {
    TSampleBox root;
    ReadSample(root, Design, Tolerant);
    const QByteArray stream = ComponentTextToStream(Design);
    for (qsizetype i = 0; i < stream.size(); ++i) {
        TSampleBox cut, changed;
        EXPECT_THROW(ReadComponentsFromStream(stream.left(i), &cut, &cut, Tolerant), EReadError) << i;
        QByteArray damaged = stream;
        damaged[i] = '\xff';
        try {
            ReadComponentsFromStream(damaged, &changed, &changed, Tolerant);
        } catch (const EReadError&) {
        }
    }
    for (qsizetype i = 2; i < Design.size(); ++i)
        EXPECT_THROW(TextToComponent(Design.left(i), Tolerant), EReadError) << i;

    EXPECT_THROW(ComponentStreamToText("TPF0\1T" + QByteArray(1, 0) + "\1P" + QByteArray(100'000, 1)), EReadError);
    EXPECT_THROW(ComponentTextToStream(QString("object T P = " + QString(100'000, u'('))), EReadError);
    EXPECT_THROW(ComponentTextToStream(QString("object T ").repeated(100'000)), EReadError);
}

TEST(Properties, AreReachedByPathInAnyCase) {
    TSampleBox box;
    SetProperty(box, "font.size", 9);
    SetProperty(box, "Font.Color", "clRed");
    SetProperty(box, "Alignment", "taRightJustify");
    SetProperty(box, "Cursor", "-21");
    SetProperty(box, "Action.Param", "x");
    EXPECT_EQ(box.Font(), TFont("Tahoma", 9, clRed));
    EXPECT_EQ(box.Font().Height, -12);
    EXPECT_FALSE(box.ParentFont());
    EXPECT_EQ(EnumName(GetProperty(box, "Alignment")), "taRightJustify");
    EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.Action()->Param(), "x");

    EXPECT_FALSE(HasProperty(box, "Left.Top"));
    EXPECT_THROW(GetProperty(box, "windowTitle"), EPropertyError);
    EXPECT_THROW(SetProperty(box, "Alignment", "left"), EPropertyError);
    EXPECT_THROW(SetProperty(box, "Left", "left"), EPropertyError);
}

TEST(StreamSignature, ComparesNineCharactersAndReadsTheVersion) {
    QByteArray stream;
    WriteStreamSignature(stream, u"⁅VUK_SINI⁆", 200);
    EXPECT_EQ(stream.mid(20).toHex(), "03c800");

    TByteReader matching(stream), other(stream), cut(stream.left(19)), untyped(stream.left(20) + "\6a");
    EXPECT_EQ(ReadStreamSignature(matching, u"⁅VUK_SINI]"), 200);
    EXPECT_EQ(ReadStreamSignature(other, u"⁅VUK_STBL⁆"), std::nullopt);
    EXPECT_EQ(other.Position(), 20);
    EXPECT_THROW(ReadStreamSignature(cut, u"⁅VUK_SINI⁆"), EReadError);
    EXPECT_THROW(ReadStreamSignature(untyped, u"⁅VUK_SINI⁆"), EReadError);
}

TEST(CommaText, RoundTripDropsOnlyTheLastBreak) {
    EXPECT_EQ(CommaTextToText(TextToCommaText(u"a b\n\n\"c\",d\r\n")), "a b\r\n\r\n\"c\",d");
    EXPECT_EQ(CommaTextToText(TextToCommaText(u"\r\n")), "");
}
