#include "designer/inspector/sheets/Sheets.h"

#include "designer/inspector/ActionGroup.h"
#include "designer/inspector/CommonRows.h"
#include "designer/inspector/FontRows.h"
#include "designer/inspector/PropertySheet.h"
#include "designer/inspector/TextPickers.h"

namespace {

/// Only a combination field has an arrow.
TRow ForArrow(TRow row) {
    return row.Needs("ptCbxStyle", "csDropDown");
}

/// An input field is of no use without a command, and its pick list does not offer that.
void EnsureCommand(TPropertySheet& sheet, TControl& field) {
    const TRow& action = sheet.Row("ptCbxAction");
    if (action.Read(sheet, field) != "coNone")
        return;
    sheet.Write(action, field, "coTreeSearch");
    sheet.MarkChanged();
}

TRows ColorRows() {
    return {
        ForArrow(Color("ptCbxColorArrow", "Pfeil", "ColorArrow", "Die Farbe des Pfeils, der die Liste aufklappt.")),
        Color("ptCbxColorBorder", "Rahmen", "ColorBorder", "Die Farbe der Linie um das Eingabefeld."),
        Color("ptCbxColor", "Hintergrund", "Color", "Die Farbe hinter dem eingegebenen Text."),
        ForArrow(Color("ptCbxColorArrowBackground", "Pfeilhintergrund", "ColorArrowBackground",
                       "Die Farbe hinter dem Pfeil.")),
    };
}

TRows SpecialRows() {
    return {
        ForArrow(Number("ptCbxButtonWidth", "Breite Pfeilbereich", "ButtonWidth", {5, 99},
                        "Die Breite der Fläche mit dem Pfeil, in Pixeln.")),
        List("ptCbxStyle", "Stil", "Style", {"csSimple=Normal", "csDropDown=Kombinationsfeld"},
             "Ein <b>Kombinationsfeld</b> hat einen Pfeil, der die Liste der letzten Eingaben aufklappt."),
    };
}

TRows DataRows() {
    return {
        LongToolTipFieldRow("ptCbx"),
        LongToolTipRow("ptCbx"),
        FieldRow("ptCbxTextField", "Text", "JixTextField"),
        Text("ptCbxText", "Text", "Text", "Der Text, der beim Start des Menüs im Eingabefeld steht.")
            .Picks(PickPlainText)
            .Limited(ShortTextLength),
        ShortToolTipRows("ptCbx"),
    };
}

} // namespace

const TSheetTable& InputSheet() {
    static const TSheetTable table{
        .ShortName = "Cbx",
        .Rows = {Tab(LookTab, {Group("Farben", ColorRows()),
                               Group("Allgemein", {NameAndBoundsRows("ptCbx"), TabOrderRow("ptCbx")}),
                               Group("Schrift", FontRows("ptCbxFont", "Font")), Group("Speziell", SpecialRows())}),
                 Tab(ContentTab, {Group("Daten", DataRows()), ActionGroup("ptCbx", InputFieldCommandPickList())})},
        .TypedRow = "ptCbxText",
        .OnSelected = EnsureCommand};
    return table;
}
