#include "Figure.h"
#include "StartCost.h"
#include "menu/controls/JixTree.h"
#include "menu/model/ContentTreeView.h"
#include "player/MainDlg.h"
#include "support/Locations.h"
#include "support/TestProject.h"

#include <QApplication>

namespace {

constexpr int EntriesPerCategory = 100;

/// A catalogue with a tree, a title, a formatted text and a row of buttons.
class TCatalogue : public TTestProject {
public:
    explicit TCatalogue(int entries) {
        for (const char* field : {"Titel", "Text", "Datei"})
            AddField(field);
        TContentNode* category = nullptr;
        for (int i = 0; i < entries; ++i) {
            if (i % EntriesPerCategory == 0)
                category = AddNode("Kategorie", {}, ntCategory);
            const QString title = QString("Eintrag %1").arg(i);
            AddNode(title, {title, "Die Beschreibung von " + title, title + ".pdf"}, ntEntry, category);
        }
        Objects = "object JixO_Baum: TJixTree Height = 250 CatStartState = cssOpened end\n"
                  "object JixO_Titel: TJixLabel Left = 210 JixCaptionField = 'Titel' end\n"
                  "object JixO_Text: TJixMemo Left = 210 Top = 30 Width = 180 Height = 220 JixTextField = 'Text' end\n";
        for (int i = 0; i < 4; ++i) {
            Objects += QString("object JixO_Knopf%1: TJixButton Left = %2 Top = 260 Caption = 'Start' "
                               "JixInfo.JixCommand = coExecute JixInfo.JixParamField1 = 'Datei' end\n")
                           .arg(i)
                           .arg(i * 100);
        }
        File = Save();
    }

    QString File;
};

/// The player's, then those of the two references.
const std::vector<TStartCost>& StartCosts() {
    static const auto costs = [] {
        const TCatalogue catalogue(EntriesPerCategory);
        return MeasureStarts(
            {{StagePath("Reader/Spinlaunch"), {"file=" + catalogue.File}}, EmptyWindow(), TextWindow()});
    }();
    return costs;
}

enum TStarted { Player, Empty, WithText };

TComparison CompareStart(TStarted reference) {
    return {StartCosts()[Player].Milliseconds, StartCosts()[reference].Milliseconds};
}

TComparison CompareMemory(TStarted reference) {
    return {StartCosts()[Player].Megabytes, StartCosts()[reference].Megabytes, "MB"};
}

/// A catalogue, open in this process.
class TOpenCatalogue {
public:
    explicit TOpenCatalogue(int entries) : FCatalogue(entries) {
        FWindow.LoadFile(FCatalogue.File);
        FWindow.ShowMenu();
    }

    TWork OnTree(void (*work)(TJixTree&)) {
        return [this, work] { work(*FWindow.Menu().Tree); };
    }

private:
    const TCatalogue FCatalogue;
    TMainDlg FWindow{{.MenuDir = FCatalogue.Path() + u'/'}};
};

void ShowLastEntries(TJixTree& tree) {
    const TContentNode* node = tree.Tree().Last();
    for (int i = 0; i < EntriesPerCategory; ++i, node = node->Previous()) {
        tree.View().FocusNode(node);
        QApplication::processEvents();
    }
}

void SearchInVain(TJixTree& tree) {
    tree.SearchText("Eintrag nirgends", nullptr);
}

const TFigure Start("Player: start / an empty window", 1.3, [] { return CompareStart(Empty); });
const TFigure OwnStart("Player: start / a window with a line of text", 1.3, [] { return CompareStart(WithText); });
const TFigure Memory("Player: memory / an empty window", 1.5, [] { return CompareMemory(Empty); });
const TFigure OwnMemory("Player: memory / a window with a line of text", 1.5, [] { return CompareMemory(WithText); });

const TFigure EntryDisplay("Player: show entries among 100,000 / among 100", 1.2, [] {
    return CompareTimes(TOpenCatalogue(100'000).OnTree(ShowLastEntries), TOpenCatalogue(100).OnTree(ShowLastEntries),
                        15);
});

const TFigure Search("Player: search 100,000 entries / 10,000", LinearGoal, [] {
    return CompareGrowth(TOpenCatalogue(100'000).OnTree(SearchInVain), TOpenCatalogue(10'000).OnTree(SearchInVain));
});

} // namespace
