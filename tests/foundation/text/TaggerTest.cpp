#include "foundation/text/Tagger.h"
#include "support/Test.h"

namespace {

/// Replaces a tag by its short name in angle brackets; "drop" also removes the text before it.
TQivTagger Tagger(const QString& prefix, const QString& postfix = {}) {
    TQivTagger tagger;
    tagger.TagPrefix = prefix;
    tagger.TagPostfix = postfix;
    tagger.OnTagFound = [](TFoundTag& tag) {
        if (tag.SmallTag == "keep")
            return;
        if (tag.SmallTag == "drop")
            tag.TextBetweenTags.clear();
        tag.Replacement = '<' + tag.SmallTag + '>';
        tag.Changed = true;
    };
    return tagger;
}

} // namespace

TEST(Tagger, ReplacesOnlyCompleteTags) {
    const char* cases[][2] = {
        {"a {{jixtName x=1} {b} {JIXTc}", "a {<Name> {b} {JIXTc}"},
        {"one\r\n\r\nthree", "one\r\n\r\nthree"},
        {"{jixta}\r\n{jixtb}{jixt}\r\nc", "<a>\r\n<b><>\r\nc"},
        {"{jixtopen\r\nclosed}", "{jixtopen\r\nclosed}"},
        {"x{jixta}one\r\ntwo{jixtdrop}z\r\n{jixtkeep}", "x<a><drop>z\r\n{jixtkeep}"},
        {"one\r\ntwo{jixtdrop}", "<drop>"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Tagger("jixt").ReplaceTagsStr(text), expected);
    EXPECT_EQ(Tagger("!--", "--").ReplaceTagsStr("{!--} {!--a} {!--b--}"), "{!--} {!--a} <b>");
}

TEST(Tagger, HandsOverTheAttributesOfATagThatSpansLines) {
    TQivTagger tagger = Tagger("VUKT_");
    TFoundTag found;
    tagger.OnTagFound = [&](TFoundTag& tag) { found = tag; };
    const QString tag = "{VUKT_Image \r\nw=10 alt=\" a b \"}";
    EXPECT_EQ(tagger.ReplaceTags("x" + tag + "\r\n"), "x" + tag + "\r\n");
    EXPECT_EQ(found.Tag, tag);
    EXPECT_THAT(found.Attributes, ElementsAre("Image=", "w=10", "alt= a b"));
    EXPECT_THAT(found.TextBetweenTags, ElementsAre("x"));
    EXPECT_EQ(tagger.GetSmallTag(tag), "Image");
    EXPECT_EQ(tagger.GetSmallTag("{VUKT_Title}"), "Title");
}

TEST(Tagger, MarkersIgnoreCaseAndAnOpenOneKeepsTheRest) {
    EXPECT_EQ(Tagger("!x", "--").ReplaceTagContent("a{!X k=} \r\nb--}c{!x open"), "a<k=}>c{!x open");
}

TEST(Tagger, WritesAFileInItsEncodingAndOnlyWhenAsked) {
    const TTempDir dir;
    TQivTagger tagger = Tagger("t");
    tagger.AlwaysWriteToFile = false;
    tagger.ReplaceTags(dir.Write("in", "{tkeep}"), dir / "out");
    EXPECT_THAT(dir.Files(), ElementsAre("in"));
    tagger.ReplaceTags(dir.Write("in", "\xEF\xBB\xBFü{tx}{tkeep}"), dir / "out");
    EXPECT_EQ(dir.Read("out"), "\xEF\xBB\xBFü<x>{tkeep}\r\n");
}
