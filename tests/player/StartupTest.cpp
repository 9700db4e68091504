#include "player/Startup.h"

#include "foundation/text/Params.h"
#include "support/Test.h"

#include <QScopedValueRollback>

namespace {

QStringList Resolved(const QStringList& arguments, const QString& programFolder) {
    const QScopedValueRollback params(Params(), arguments);
    const TStartup startup = TStartup::FromParams(programFolder);
    return {startup.MenuFileName, startup.MenuDir, startup.DataDir};
}

} // namespace

TEST(Startup, FollowsRootAndFile) {
    const std::pair<QStringList, QStringList> cases[] = {
        {{}, {"", "/p/", "/p/JixData/"}},
        {{"-FILE=menu.jix"}, {"/p/menu.jix", "/p/", "/p/JixData/"}},
        {{"root=sub", "file=menu.jix"}, {"/p/sub/menu.jix", "/p/sub/", "/p/JixData/"}},
        {{"root=\"D:\\\"", "file=sub\\menu.jix"}, {"D:\\sub\\menu.jix", "D:\\sub\\", "D:\\JixData\\"}},
        {{"file=/x/menu.jix"}, {"/x/menu.jix", "/x/", "JixData/"}},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(Resolved(arguments, "/p/"), expected);
}

TEST(Startup, TakesTheStartFileFromBesideThePlayerUnlessTheEditorStartedIt) {
    const TTempDir medium;
    const QString folder = medium.Path() + u'/';
    medium.Write("JixData/Config.ini", "[Options]\r\nStartFile=sub\\a.jix\r\n");
    EXPECT_THAT(Resolved({}, folder), ElementsAre(folder + "sub\\a.jix", folder, folder + "JixData/"));
    EXPECT_EQ(Resolved({"fromeditor=b.jix"}, folder).first(), "");
}
