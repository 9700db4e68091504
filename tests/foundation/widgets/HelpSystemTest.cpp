#include "foundation/widgets/HelpSystem.h"

#include "support/Test.h"
#include "toolkit/ui/MessageDlg.h"

#include <QApplication>
#include <QTextBrowser>

namespace {

QString ShownHelp() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "HelpWindow" && window->isVisible())
            return window->findChild<QTextBrowser*>()->toPlainText();
    }
    return {};
}

} // namespace

TEST(HelpSystem, LeadsFromAContextToItsPage) {
    const TTempDir folder;
    THookHelpSystem help(folder.Path());
    const TScriptedMessages messages;
    help.ShowContents();
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("index.htm\" wurde nicht gefunden!")));

    folder.Write("index.htm", "<p>Inhalt</p>");
    folder.Write("editor/Container.htm", "<p><a name=\"b\"></a>Container</p>");
    folder.Write("Contexts.ini", "[Contexts]\n222=editor\\container.htm#b");
    help.ShowContext(222);
    EXPECT_EQ(ShownHelp(), "Container");
    help.ShowContext(1);
    EXPECT_EQ(ShownHelp(), "Inhalt");
}

TEST(HelpSystem, APageOfAnotherHelpFileLeavesTheProgramsOwnInPlace) {
    const TTempDir other;
    const QString own = ProgramHelp().Folder();
    const TMessageHandler previous = SetMessageHandler([](const TMessage&) -> TModalResult {
        throw std::runtime_error("the box was not shown");
    });
    EXPECT_THROW(HelpPageOpener(5, other.Path())(), std::runtime_error);
    SetMessageHandler(previous);
    EXPECT_EQ(ProgramHelp().Folder(), own);
}
