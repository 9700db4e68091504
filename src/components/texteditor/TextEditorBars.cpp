#include "components/texteditor/TextEditorBars.h"

#include "components/texteditor/FontCommands.h"
#include "components/texteditor/ParagraphCommands.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

constexpr QSize IconSize(16, 16);

QStringList Names(const QString& list) {
    return list.split(u' ');
}

constexpr char Styles[] = "acBold acItalic acUnderline acStrikeOut acOverline - acSubscript acSuperscript";
constexpr char Alignments[] = "acAlignLeft acAlignCenter acAlignRight acAlignJustify";
constexpr char Lists[] = "acBullets acNumbering acIndentLess acIndentMore";
constexpr char Colors[] = "acTextColor acTextBackColor acParagraphColor";
constexpr char Borders[] = "acBorderLeft acBorderTop acBorderRight acBorderBottom acBordersAll acBordersNone";
constexpr char TableParts[] = "acColumnsLeft acColumnsRight acRowsAbove acRowsBelow - acDeleteRows acDeleteColumns "
                              "acDeleteTable - acMergeCells acSplitCells acCellColor";

} // namespace

void CreateEditorMenus(QMainWindow& window, const TActionList& actions) {
    const auto add = [&](auto* parent, const QString& title, const QStringList& groups) {
        QMenu* menu = parent->addMenu(title);
        actions.AddTo(*menu, Names(groups.join(" - ")));
        return menu;
    };
    QMenuBar* bar = window.menuBar();
    add(bar, "&Datei", {"acNew acOpen acSave acSaveAs", "acPageSetup acPreview acPrint", "acSaveAndReturn acExit"});
    add(bar, "&Bearbeiten",
        {"acUndo acRedo", "acCut acCopy acPaste acPasteText acSelectAll", "acFind acFindNext acReplace",
         "acSpellCheck acAutoSpellCheck acSpellSetup acThesaurus"});
    add(bar, "&Schrift", {"acFont", Styles, "acAllCaps", "acFontGrow acFontShrink", "acFontReset"});
    add(bar, "&Absatz", {"acParagraph", Alignments, Lists, "acSpacing100 acSpacing150 acSpacing200"});
    add(add(bar, "F&ormat", {Colors, "acPictureSize"}), "&Listenzeichen",
        {TParagraphCommands::ListStyleActions().join(u' ')});
    add(bar, "&Einfügen", {"acInsertFile acInsertPicture", "acHyperlink acSymbol acRule"});
    add(add(bar, "&Tabelle", {"acInsertTable", TableParts, "acTableProperties"}), "Zellenra&hmen", {Borders});
}

void CreateEditorToolBars(QMainWindow& window, const TActionList& actions, TFontCommands& fonts) {
    const auto newBar = [&](const char* name, const QString& title) {
        QToolBar* bar = window.addToolBar(title);
        bar->setObjectName(name);
        bar->setIconSize(IconSize);
        bar->setFloatable(false);
        bar->setAllowedAreas(Qt::TopToolBarArea);
        return bar;
    };
    const auto fill = [&](QToolBar* bar, const QStringList& groups) { actions.AddTo(*bar, Names(groups.join(" - "))); };

    fill(newBar("Main", "Standard"),
         {"acNew acOpen acSave", "acPreview acQuickPrint", "acFind acReplace", "acCut acCopy acPaste", "acUndo acRedo",
          "acInsertPicture acInsertTable acHyperlink acSymbol", "acSpellCheck acAutoSpellCheck acThesaurus"});
    window.addToolBarBreak();
    QToolBar* formatting = newBar("Formatting", "Format");
    fonts.AddListsTo(*formatting);
    fill(formatting, {"acFontGrow acFontShrink", Styles, Alignments, Lists, Colors});
    window.addToolBarBreak();
    fill(newBar("Table", "Tabelle"), {TableParts});
    fill(newBar("Cell Borders", "Zellenrahmen"), {Borders});
}

void FillEditorPopup(QMenu& menu, const TActionList& actions) {
    actions.AddTo(menu, Names("acCut acCopy acPaste - acFont acParagraph acHyperlink acThesaurus -"));
    for (const char* name : {"acPictureSize", "acTableProperties"})
        if (actions[name]->isEnabled())
            menu.addAction(actions[name]);
}
