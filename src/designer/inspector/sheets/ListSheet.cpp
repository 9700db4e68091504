#include "designer/inspector/sheets/Sheets.h"

#include "designer/inspector/CommonRows.h"

namespace {

TRows ScrollBarRows() {
    return {
        Color("ptLstScrlBarColor", "Farbe", "VertScrollBar.Color", "Die Farbe beider Bildlaufleisten.")
            .Also("HorzScrollBar.Color"),
        List("ptLstScrlBarStyle", "Stil", "VertScrollBar.Style",
             {"ssRegular=Normal", "ssFlat=Flach", "ssHotTrack=HotTrack"},
             "Das Aussehen beider Bildlaufleisten. <b>HotTrack</b> ist flach und hebt den Teil unter der Maus hervor.")
            .Also("HorzScrollBar.Style"),
    };
}

TRows SpecialRows() {
    return {
        Color("ptLstColor", "Farbe", "Color", "Die Hintergrundfarbe der Liste."),
        List("ptLstFrame", "Rahmen", "BorderStyle", {"bsNone=Nein", "bsSingle=Ja"},
             "Umgibt die Liste mit einem vertieften Rahmen."),
        YesNo("ptLstBtnRepeat", "Schalter wiederholen", "ButtonRepeat",
              "Das fertige Menü wiederholt den ersten Schalter der Liste für jeden Eintrag des Inhaltsbaums."),
        Number("ptLstBtnRepeatSpace", "Abstand Schalter", "ButtonSpace", {0, 99},
               "Der Abstand zwischen den wiederholten Schaltern, in Pixeln."),
    };
}

} // namespace

const TSheetTable& ListSheet() {
    static const TSheetTable table{
        .ShortName = "Lst",
        .Rows = {Tab(LookTab, {GeneralGroup("ptLst"), Group("Bildlaufleisten", ScrollBarRows()),
                               Group("Speziell", SpecialRows())}),
                 Tab(ContentTab, Group("Daten", {LongToolTipRow("ptLst"), LongToolTipFieldRow("ptLst"),
                                                 ShortToolTipRows("ptLst")}))}};
    return table;
}
