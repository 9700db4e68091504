#include "designer/inspector/sheets/Sheets.h"

#include "designer/inspector/ActionGroup.h"
#include "designer/inspector/CommonRows.h"
#include "designer/inspector/ImageRows.h"
#include "designer/inspector/PicturePickers.h"
#include "designer/inspector/PropertySheet.h"
#include "menu/objects/JixImage.h"

namespace {

constexpr QSize NewPictureSize(30, 30);

void Fit(TControl& picture) {
    static_cast<TJixImage&>(picture).Fit();
}

void FitIfNew(TControl& picture) {
    if (picture.size() == NewPictureSize)
        Fit(picture);
}

void FitAll(TPropertySheet& sheet, const TRow& row) {
    sheet.Change(row, Fit);
}

TRows SpecialRows() {
    return {
        PictureSizeRow("ptImgFileSize"),
        Command("ptImgFileFit", "Objektgröße=Bildgröße", "(Jetzt setzen)", FitAll,
                "Macht das Objekt so groß wie das Bild, das es zeigt."),
        YesNo("ptImgFileCenter", "Bild zentriert", "Center",
              "Zeigt das Bild in der Mitte des Objekts statt oben links."),
        YesNo("ptImgUseDisabledColor", "Deaktive Farbe nutzen", "UseDisabledColor",
              "Vermerkt, dass ein deaktiviertes Bild die <b>Deaktive Farbe</b> annehmen soll."),
        Color("ptImgDisabledColor", "Deaktive Farbe", "DisabledColor",
              "In dieser Farbe erscheint das Bild, solange seine Aktion nicht ausgeführt werden kann.")
            .Needs("ptImgUseDisabledColor", true),
    };
}

TRows TransparencyRows() {
    return {
        Color("ptImgTransparentColor", "Farbe", "TransparentColor",
              "Diese Farbe des Bildes wird durchsichtig, wenn <b>Farbe benutzen</b> eingeschaltet ist.")
            .Needs("ptImgTransparent", true),
        YesNo("ptImgTransparent", "Transparent", "Transparent", "Macht eine Farbe des Bildes durchsichtig."),
        YesNo("ptImgTransparentColorUse", "Farbe benutzen", "TransparentColorUse",
              "<b>Ja</b>: Die gewählte Farbe wird durchsichtig. <b>Nein</b>: Die Farbe des Pixels unten links.")
            .Needs("ptImgTransparent", true),
    };
}

TRows PictureGradientRows() {
    return {
        GradientRows("ptImg"),
        List("ptImgStyle", "Aktiv", "Style", {"isGradient=Ja", "isPicture=Nein"},
             "Zeigt den Farbverlauf anstelle des Bildes."),
        GradientEdgesGroup("ptImg"),
    };
}

TRows DataRows() {
    return {
        LongToolTipRow("ptImg"),
        LongToolTipFieldRow("ptImg"),
        FieldRow("ptImgFileField", "Bilddatei", "JixImageField"),
        Picture("ptImgFile", "Bilddatei", "PictureOriginal",
                PicturePicker({"Sonstige Bilder", "Rahmen", "Hintergründe"}, "ptImgBorder", FitIfNew),
                "Das Bild, das das Objekt zeigt. Es wird im Projekt gespeichert."),
        ShortToolTipRows("ptImg"),
    };
}

} // namespace

const TSheetTable& PictureSheet() {
    static const TSheetTable table{
        .ShortName = "Img",
        .Rows = {Tab(LookTab, {Group("Speziell", SpecialRows()),
                               Group("Allgemein", {NameAndBoundsRows("ptImg"), CursorRow("ptImg")}),
                               Group("Transparenz", TransparencyRows()),
                               Group("Kachelränder",
                                     TileBorderRows("ptImgBorder", "Border").Needs("ptImgFileSize", "psBorderTile")),
                               Group("Farbverlauf", PictureGradientRows())}),
                 Tab(ContentTab, {ActionGroup("ptImg"), Group("Daten", DataRows())})},
        .ContentRow = "ptImgFile"};
    return table;
}
