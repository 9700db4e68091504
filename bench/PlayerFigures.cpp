#include "Figure.h"
#include "StartCost.h"
#include "menu/controls/JixTree.h"
#include "menu/model/ContentTreeView.h"
#include "player/MainDlg.h"
#include "support/Locations.h"
#include "support/TestDesktop.h"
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

/// The player's, and that of an empty window.
const std::pair<TStartCost, TStartCost>& StartCosts() {
    static const auto costs = [] {
        TTestDesktop desktop;
        const TCatalogue catalogue(EntriesPerCategory);
        return std::pair(MeasureStart(desktop, StagePath("Reader/Spinlaunch"), {"file=" + catalogue.File}),
                         MeasureEmptyWindow(desktop));
    }();
    return costs;
}

/// Opens the catalogue in this process and times `work` on its tree.
double TimeOnTree(int entries, const std::function<void(TJixTree&)>& work) {
    const TCatalogue catalogue(entries);
    TMainDlg window({.MenuDir = catalogue.Path() + u'/'});
    window.LoadFile(catalogue.File);
    window.ShowMenu();
    return BestTime([&] { work(*window.Menu().Tree); });
}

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

const TFigure StartTime("Player: start to the first window / an empty window", 1.3, [] {
    return TComparison{StartCosts().first.Milliseconds, StartCosts().second.Milliseconds};
});

const TFigure StartMemory("Player: memory / an empty window", 1.5, [] {
    return TComparison{StartCosts().first.Megabytes, StartCosts().second.Megabytes, "MB"};
});

const TFigure EntryDisplay("Player: show 100 entries among 100,000 / among 100", 1.2, [] {
    return TComparison{TimeOnTree(100'000, ShowLastEntries), TimeOnTree(100, ShowLastEntries)};
});

const TFigure Search("Player: search ten times the entries", 12, [] {
    return TComparison{TimeOnTree(100'000, SearchInVain), TimeOnTree(10'000, SearchInVain)};
});

} // namespace
