#include "designer/inspector/sheets/Sheets.h"

#include "designer/inspector/ActionGroup.h"
#include "designer/inspector/CommonRows.h"
#include "designer/inspector/FontRows.h"

namespace {

TRows FrameRows() {
    const QStringList bevels = {"bvNone=Keiner", "bvLowered=Versunken", "bvRaised=Erhoben"};
    return {
        List("ptPnlFrameIn", "Innen", "BevelInner", bevels, "Die innere der beiden schrägen Kanten."),
        List("ptPnlFrameOut", "Außen", "BevelOuter", bevels, "Die äußere der beiden schrägen Kanten."),
        Number("ptPnlFrameSize", "Breite", "BevelWidth", {0, 999}, "Die Breite jeder Kante in Pixeln."),
        List("ptPnlFrame3D", "3D Rahmen", "BorderStyle", {"bsNone=Nein", "bsSingle=Ja"},
             "Umgibt die Tafel zusätzlich mit einem vertieften Rahmen."),
    };
}

TRows DataRows() {
    return {
        LongToolTipRow("ptPnl"),
        LongToolTipFieldRow("ptPnl"),
        FieldRow("ptPnlTextField", "Text", "JixCaptionField"),
        PlainTextRow("ptPnlText", "Text", "Caption", "Die Aufschrift der Tafel.").Limited(ShortTextLength),
        ShortToolTipRows("ptPnl"),
    };
}

} // namespace

const TSheetTable& PanelSheet() {
    static const TSheetTable table{
        .ShortName = "Pnl",
        .Rows = {Tab(LookTab, {Group("Schrift", {FontRows("ptPnlFont", "Font"), AlignmentRow("ptPnlTextAlign")}),
                               Group("Speziell", Color("ptPnlColor", "Farbe", "Color", "Die Farbe der Tafel.")),
                               Group("Rahmen", FrameRows()), GeneralGroup("ptPnl")}),
                 Tab(ContentTab, {ActionGroup("ptPnl"), Group("Daten", DataRows())})},
        .TypedRow = "ptPnlText"};
    return table;
}
