#include "designer/inspector/sheets/Sheets.h"

#include "designer/inspector/CommonRows.h"
#include "designer/inspector/FontRows.h"
#include "designer/inspector/PicturePickers.h"
#include "designer/inspector/TextPickers.h"
#include "menu/objects/JixMemo.h"

namespace {

/// The keys of the row "Bildlaufleisten".
enum TScrollBars { sbNone, sbBoth, sbHorizontal, sbVertical };

QVariant ReadScrollBars(const TPropertySheet&, const TControl& object) {
    const auto& memo = static_cast<const TJixMemo&>(object);
    if (memo.HScrollVisible())
        return int(memo.VScrollVisible() ? sbBoth : sbHorizontal);
    return int(memo.VScrollVisible() ? sbVertical : sbNone);
}

void WriteScrollBars(TPropertySheet&, TControl& object, const QVariant& key) {
    auto& memo = static_cast<TJixMemo&>(object);
    const int bars = key.toInt();
    memo.SetHScrollVisible(bars == sbBoth || bars == sbHorizontal);
    memo.SetVScrollVisible(bars == sbBoth || bars == sbVertical);
}

void UpdatePlainStyle(TPropertySheet&, TControl& object) {
    static_cast<TJixMemo&>(object).UpdatePlainStyle(false);
}

TRows PlainLookRows() {
    return {
        FontRows("ptMemFont", "Font").After(UpdatePlainStyle).Needs("ptMemPlainText", true),
        YesNo("ptMemPlainText", "Aktiv", "TextIsPlain",
              "Zeigt den ganzen Text in der Schrift dieser Gruppe. <b>Seine eigenen Formatierungen gehen dabei "
              "verloren.</b>"),
        Number("ptMemLineSpacing", "Zeilenabstand", "LineSpacing", {100, 999}, "Der Abstand der Zeilen in Prozent.")
            .Needs("ptMemPlainText", true),
        List("ptMemTextAlign", "Ausrichtung", "Alignment",
             {"rvaLeft=Linksbündig", "rvaRight=Rechtsbündig", "rvaCenter=Zentriert", "rvaJustify=Blocksatz"},
             "Die Ausrichtung aller Absätze.")
            .Needs("ptMemPlainText", true),
    };
}

TRows SpecialRows() {
    return {
        Color("ptMemColor", "Farbe", "Color", "Die Farbe hinter dem Text.")
            .Needs("ptMemBackgroundStyle", "bsNoBitmap", "bsCentered"),
        List("ptMemScrollbars", "Bildlaufleisten", {}, {"0=Keine", "1=Beide", "2=Horizontal", "3=Vertikal"},
             "Diese Bildlaufleisten erscheinen, wenn der Text nicht in das Objekt passt.")
            .Edits(ReadScrollBars, WriteScrollBars),
        List("ptMemBorderStyle", "Rahmen", "BorderStyle", {"bsSingle=Ja", "bsNone=Nein"},
             "Umgibt den Text mit einem vertieften Rahmen."),
        BackgroundBitmapRow("ptMemBackImg", "BackgroundBitmap").Needs("ptMemBackgroundStyle", "bsTiled"),
        List("ptMemBackgroundStyle", "Hintergrundfüllart", "BackgroundStyle",
             {"bsNoBitmap=Farbe", "bsTiled=Bild gekachelt", "bsCentered=Bild zentriert", "bsStretched=Bild gestreckt"},
             "Füllt den Hintergrund mit der Farbe oder mit dem Hintergrundbild."),
        YesNo("ptMemCopyAllowed", "Kopieren erlaubt", "CopyAllowed",
              "Der Benutzer darf Teile des Textes in die Zwischenablage kopieren."),
    };
}

TRows DataRows() {
    return {
        FieldRow("ptMemTextField", "Text", "JixTextField"),
        LongToolTipFieldRow("ptMem"),
        LongToolTipRow("ptMem"),
        Document("ptMemText", "Text", "TextRVF", EditMemoText,
                 "Der formatierte Text des Objekts. Der Schalter <b>...</b> öffnet den Texteditor."),
        Text("ptMemTextFile", "Textdatei", "JixTextFile", "Eine Datei des Projekts, die das fertige Menü hier anzeigt.")
            .Picks(ProjectFilePicker("Textdateien (*.rtf;*.txt)|*.rtf;*.txt"))
            .Limited(ShortTextLength),
        FieldRow("ptMemTextFileField", "Textdatei", "JixTextFileField"),
        ShortToolTipRows("ptMem"),
    };
}

} // namespace

const TSheetTable& MemoSheet() {
    static const TSheetTable table{
        .ShortName = "Mem",
        .Rows = {Tab(LookTab,
                     {Group("Schrift", PlainLookRows()), GeneralGroup("ptMem"), Group("Speziell", SpecialRows()),
                      Group("Abstand zum Inhalt", MarginRows("ptMemMargin", "%sMargin"))}),
                 Tab(ContentTab, Group("Daten", DataRows()))},
        .TypedRow = "ptMemText",
        .ContentRow = "ptMemText"};
    return table;
}
