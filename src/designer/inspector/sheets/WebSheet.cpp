#include "designer/inspector/sheets/Sheets.h"

#include "designer/inspector/CommonRows.h"
#include "designer/inspector/TextPickers.h"

namespace {

TRow LinkedTextRow(const QString& name, const QString& caption, const QString& property, const QString& shown) {
    return Text(name, caption, property, "Der Name eines Text-Objekts, das im fertigen Menü " + shown + " anzeigt.")
        .Picks(PickTextObject)
        .Limited(ShortTextLength);
}

TRows SpecialRows() {
    return {
        YesNo("ptWebScrollbars", "Bildlaufleisten", "ScrollBars",
              "Zeigt Bildlaufleisten, wenn die Webseite nicht in das Objekt passt."),
        YesNo("ptWebBorder", "Rahmen", "BorderStyle", "Umgibt den Webbrowser mit einem vertieften Rahmen.")
            .Stores("bsSingle", "bsNone"),
        List("ptWebMenu", "Kontextmenü", "ContextMenu", {"cmNone=Keins", "cmOriginal=Original", "cmCopy=Nur kopieren"},
             "Das Menü, das die rechte Maustaste auf der Webseite öffnet."),
        List("ptWebNewWindow", "Neues Fenster", "NewWindow",
             {"nwSame=Im Objekt anzeigen", "nwNewExternal=Im Browser öffnen", "nwBlock=Blocken"},
             "Das geschieht mit einem Link, der ein neues Fenster öffnen möchte."),
    };
}

TRows DataRows() {
    return {
        FieldRow("ptWebURLField", "URL", "URLField"),
        Text("ptWebURL", "URL", "URL",
             "Die Internetadresse oder die Datei des Projekts, die beim Start angezeigt wird.")
            .Picks(PickFileOrUrl)
            .Limited(ShortTextLength),
        LinkedTextRow("ptWebCtrlTitle", "Titel-Objekt", "CtrlTitleName", "den Titel der Webseite"),
        LinkedTextRow("ptWebCtrlProgress", "Ladefortschritt-Objekt", "CtrlProgressName", "den Ladefortschritt"),
        LinkedTextRow("ptWebCtrlStatus", "Status-Objekt", "CtrlStatusName", "die Statuszeile des Webbrowsers"),
    };
}

} // namespace

const TSheetTable& WebSheet() {
    static const TSheetTable table{
        .ShortName = "Web",
        .Rows = {Tab(LookTab, {Group("Speziell", SpecialRows()),
                               Group("Allgemein", {NameAndBoundsRows("ptWeb"), TabOrderRow("ptWeb")})}),
                 Tab(ContentTab, Group("Daten", DataRows()))}};
    return table;
}
