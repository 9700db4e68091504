#include "designer/inspector/sheets/Sheets.h"

#include "designer/inspector/ActionGroup.h"
#include "designer/inspector/CommonRows.h"
#include "designer/inspector/FontRows.h"
#include "designer/inspector/PicturePickers.h"
#include "menu/controls/JixTree.h"

namespace {

void ShowBackgroundIfLoaded(TPropertySheet&, TControl& object) {
    auto& tree = static_cast<TJixTree&>(object);
    tree.SetShowBackground(!tree.Background().IsEmpty());
}

TRows SpecialRows() {
    return {
        YesNo("ptTreeFrame", "Rahmen", "BorderStyle", "Umgibt den Baum mit einem vertieften Rahmen.")
            .Stores("bsSingle", "bsNone"),
        YesNo("ptTreeLines", "Linien", "ShowTreeLines", "Verbindet Kategorien und Einträge durch Linien."),
        BackgroundBitmapRow("ptTreeImgBack", "Background").After(ShowBackgroundIfLoaded),
        YesNo("ptTreeSelCats", "Kategorien wählbar", "SelCats",
              "Der Benutzer kann auch Kategorien auswählen, nicht nur Einträge."),
        List("ptTreeCatStartState", "Kategorie Startzustand", "CatStartState",
             {"cssOriginal=Wie Eintragseditor", "cssOpened=Alle geöffnet", "cssClosed=Alle geschlossen"},
             "Bestimmt, welche Kategorien beim Start des Menüs aufgeklappt sind."),
    };
}

TRows TreeFontRows() {
    return {
        FontRows("ptTreeFont", "Font", "Farbe normal"),
        Color("ptTreeFontColorFocusedSel", "Farbe ausgewählt", "FontColorFocusedSel",
              "Die Textfarbe des ausgewählten Eintrags, solange der Baum den Fokus hat."),
        Color("ptTreeFontColorUnfocusedSel", "Farbe unfokussiert", "FontColorUnfocusedSel",
              "Die Textfarbe des ausgewählten Eintrags, solange ein anderes Objekt den Fokus hat."),
    };
}

TRows ColorRows() {
    return {
        Color("ptTreeColor", "Hintergrund", "Color", "Die Farbe hinter den Einträgen."),
        Color("ptTreeColorLines", "Linien", "Colors.TreeLineColor", "Die Farbe der Linien zwischen den Einträgen."),
        Color("ptTreeColorUnfocus", "Auswahl unfokussiert", "Colors.UnfocusedSelectionColor",
              "Die Farbe hinter dem ausgewählten Eintrag, solange ein anderes Objekt den Fokus hat.")
            .Also("Colors.UnfocusedSelectionBorderColor"),
        Color("ptTreeColorFocus", "Auswahl", "Colors.FocusedSelectionColor",
              "Die Farbe hinter dem ausgewählten Eintrag, solange der Baum den Fokus hat.")
            .Also("Colors.FocusedSelectionBorderColor"),
    };
}

} // namespace

const TSheetTable& TreeSheet() {
    static const TSheetTable table{
        .ShortName = "Tre",
        .Rows = {Tab(LookTab, {Group("Speziell", SpecialRows()), GeneralGroup("ptTree"),
                               Group("Schrift", TreeFontRows()), Group("Farben", ColorRows())}),
                 Tab(ContentTab, {Group("Daten", {LongToolTipFieldRow("ptTree"), LongToolTipRow("ptTree"),
                                                  ShortToolTipRows("ptTree")}),
                                  ActionGroup("ptTre")})}};
    return table;
}
