#include "menu/model/JixInfo.h"
#include "support/Test.h"
#include "toolkit/xml/XmlDocument.h"

TEST(JixInfo, AnEmptyActionWritesNothing) {
    const TXmlDocument xml;
    TJixInfo{.JixToolTipLong = "not part of the XML form"}.SaveToXML(xml.Root(), "Action");
    EXPECT_THAT(xml.Root().Children(), IsEmpty());
}

TEST(JixInfo, WritesBothAttributesOfEveryUsedParameter) {
    const TJixInfo written{.JixCommand = coPagesActivateTab, .JixParam1 = "Seiten", .JixParamField4 = "Titel"};
    const TXmlDocument xml;
    written.SaveToXML(xml.Root(), "Action");
    EXPECT_THAT(xml.Save().simplified(),
                HasText(R"(<Action Jix="coPagesActivateTab"> <Param1 Value="Seiten" Field="" />)"
                        R"( <Param4 Value="" Field="Titel" /> </Action>)"));
    TJixInfo read;
    read.LoadFromXML(xml.Root().Find("Action"));
    EXPECT_EQ(read, written);
}

TEST(JixInfo, LoadingReplacesAllButTheDesignFlag) {
    for (const auto& [name, command] : {std::pair{"COEXECUTE", coExecute}, {"coUnknown", coNone}, {"1", coNone}}) {
        TXmlDocument xml;
        xml.Load(QByteArray("<Action Jix='") + name + "'/>");
        TJixInfo info{.JixDesigning = true, .JixCommand = coExit, .JixCursor = crHandPoint, .JixParam2 = "old"};
        info.LoadFromXML(xml.Root());
        EXPECT_EQ(info, (TJixInfo{.JixDesigning = true, .JixCommand = command}));
    }
}
