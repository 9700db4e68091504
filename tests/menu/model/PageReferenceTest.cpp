#include "menu/model/PageReference.h"
#include "menu/controls/QivPageControl.h"
#include "menu/model/JixTypes.h"
#include "support/Test.h"

TEST(JixTypes, OnlyTheExactPrefixIsStripped) {
    EXPECT_EQ(StripObjectNamePrefix(MakeObjectName("Seiten:2:3")), "Seiten");
    EXPECT_EQ(MakeObjectName(""), "JixO_");
    EXPECT_EQ(StripObjectNamePrefix("jixo_Seiten"), "jixo_Seiten");
    EXPECT_EQ(StrToAutoRunType(AutoRunTypeToStr(arJixFile), arOff), arJixFile);
}

TEST(PageReference, NamesWhatIsWrong) {
    TWinControl window;
    auto* pages = new TQivPageControl(&window);
    for (const auto& [control, name] :
         {std::pair<TControl*, QString>{pages, "JixO_Tabs"}, {new TWinControl(&window), "JixO_Box"}}) {
        control->SetOwner(&window);
        control->SetName(name);
    }
    pages->PageAdd("1");
    pages->PageAdd("2");

    const std::tuple<QString, QString, QString, bool> cases[] = {
        {"", "1", "\"Objekt\" muss ein Seiten-Objekt", false},
        {"Gone", "1", "nicht existierende Objekt \"Gone\"", false},
        {"Box", "1", "Verwiesen wird aber auf das Objekt \"Box\"", false},
        {"Tabs", " 1", "\"Seite\" verweist auf die ungültige Seite \" 1\"", false},
        {"Tabs", "0", "Seite 0. Diese exsitiert im Seiten-Objekt \"Tabs\"", true},
        {"Tabs", "3", "Seite 3.", true},
        {"Tabs", "-3", "Seite -3.", true},
        {"tabs:9", "2", "", true},
        {"Tabs", "-1", "", true},
        {"Tabs", "-2", "", true},
    };
    for (const auto& [name, page, message, examined] : cases) {
        SCOPED_TRACE(name + ' ' + page);
        const TPageReferenceCheck check = CheckPageReference({name, page, "Objekt", "Seite"}, &window);
        EXPECT_THAT(check.Msg, HasText(message));
        EXPECT_EQ(check.Msg.isEmpty(), message.isEmpty());
        EXPECT_EQ(check.PageControl, examined ? pages : nullptr);
    }
    EXPECT_EQ(CheckPageReference({.ObjName = "Tabs", .PageNr = "x", .CheckPage = false}, &window).Msg, "");
}
