#include "designer/inspector/sheets/Sheets.h"

#include "designer/inspector/ActionGroup.h"
#include "designer/inspector/CommonRows.h"
#include "designer/inspector/FontRows.h"

namespace {

TRows SpecialRows() {
    return {
        Color("ptTxtColor", "Farbe", "Color", "Die Farbe hinter dem Text.").Needs("ptTxtTrans", false),
        YesNo("ptTxtTrans", "Transparent", "Transparent", "Lässt hinter dem Text den Untergrund durchscheinen."),
        YesNo("ptTxtAutoSize", "Automatische Größe", "AutoSize",
              "<b>Ja</b>: Das Objekt ist so groß wie sein Text. <b>Nein</b>: Der Text wird am Rand umgebrochen.")
            .AlsoOpposite("WordWrap"),
        YesNo("ptTxtCopyMenu", "Kopieren-Menü", "CopyMenu",
              "Der Benutzer kann den Text mit der rechten Maustaste in die Zwischenablage kopieren."),
    };
}

TRows HoverRows() {
    return {
        FontRows("ptTxtHoverFont", "FontHover").Needs("ptTxtHover", true),
        YesNo("ptTxtHover", "Aktiv", "Hover", "Zeigt den Text in dieser Schrift, solange die Maus über ihm steht."),
    };
}

TRows DataRows() {
    return {
        LongToolTipRow("ptTxt"),
        LongToolTipFieldRow("ptTxt"),
        FieldRow("ptTxtTextField", "Text", "JixCaptionField"),
        PlainTextRow("ptTxtText", "Text", "Caption", "Der Text, den das Objekt zeigt."),
        ShortToolTipRows("ptTxt"),
    };
}

} // namespace

const TSheetTable& TextSheet() {
    static const TSheetTable table{
        .ShortName = "Txt",
        .Rows = {Tab(LookTab, {Group("Allgemein", {NameAndBoundsRows("ptTxt"), CursorRow("ptTxt")}),
                               Group("Schrift", {FontRows("ptTxtFont", "FontNormal"), AlignmentRow("ptTxtTextAlign")}),
                               Group("Speziell", SpecialRows()), Group("Schrift Mausbewegung", HoverRows())}),
                 Tab(ContentTab, {ActionGroup("ptTxt"), Group("Daten", DataRows())})},
        .TypedRow = "ptTxtText",
        .ContentRow = "ptTxtText"};
    return table;
}
