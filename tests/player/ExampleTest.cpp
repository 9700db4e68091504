#include "RunningMenu.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixImage.h"
#include "menu/objects/JixPageControl.h"
#include "platform/Paths.h"
#include "player/ActionParams.h"
#include "support/Locations.h"

using Example = RunningMenu;

TEST_F(Example, OpensOnItsFirstPageAndEveryEntryAndButtonLeadsSomewhere) {
    const QString folder = StagePath("Beispiele/Sternwarte/");
    Window.emplace(TStartup{.MenuDir = folder});
    ASSERT_EQ(Window->LoadFile({}), lrReady);
    Window->ShowMenu();
    EXPECT_EQ(Object<TJixPageControl>("Seiten").ActiveTab(), 0);

    // A missing picture would end the test with its message.
    const TOpenMenu& menu = Window->Menu();
    for (int i = 0; i < menu.Tree->Tree().Nodes().size(); ++i)
        Focus(i);
    EXPECT_FALSE(Object<TJixImage>("Planetenbild").PictureOriginal().IsEmpty());

    for (const TJixButton* button : Window->findChildren<TJixButton*>()) {
        const TJixCommand command = button->JixInfo().JixCommand;
        const TActionParams params = ResolveActionParams(menu, menu.FocusedNode(), button->JixInfo());
        const QString target = command == coMsg ? params.P2 : params.P1;
        EXPECT_TRUE(IsActionEnabled(menu, command, params)) << button->Name();
        EXPECT_TRUE(command == coExit || command == coMail || menu.FindObject(target) ||
                    menu.Project.Menus.FindMenu(target) || QFile::exists(ResolvePath(folder + target)))
            << button->Name();
    }
}
