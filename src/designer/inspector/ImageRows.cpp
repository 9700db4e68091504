#include "designer/inspector/ImageRows.h"

#include "toolkit/text/Format.h"

namespace {

constexpr TRange EdgeRange{0, 999};

} // namespace

TRow PictureSizeRow(const QString& name) {
    return List(name, "Größe", "PictureSize",
                {"psOriginal=Original", "psOriginalHeight=Originalhöhe", "psOriginalWidth=Originalbreite",
                 "psStretch=Strecken", "psTile=Kacheln", "psBorderTile=Kacheln Rand",
                 "psRatioMinimize=Verkleinern im Seitenverhältnis", "psRatioMaximize=Vergrößern im Seitenverhältnis",
                 "psRatioBoth=Seitenverhältnis beide"},
                "So wird das Bild in die Fläche eingepasst. <b>Kacheln Rand</b> lässt die Ecken unverändert und "
                "wiederholt die Teile dazwischen; das eignet sich für Rahmen.");
}

TRows TileBorderRows(const QString& prefix, const QString& property, const QStringList& captions) {
    const auto border = [&](const QString& side, const QString& caption, const QString& edge) {
        return Number(prefix + side, caption, property + side, EdgeRange,
                      Format("So viele Pixel am %s Rand des Bildes bleiben beim Kacheln als Rahmen stehen.", edge));
    };
    return {border("Left", captions[0], "linken"), border("Right", captions[1], "rechten"),
            border("Top", captions[2], "oberen"), border("Bottom", captions[3], "unteren")};
}

TRows GradientRows(const QString& prefix) {
    const QStringList styles = {"gsHorz=Horizontal",
                                "gsBumpHorz=Horizontal zweifach",
                                "gsVert=Vertikal",
                                "gsBumpVert=Vertikal zweifach",
                                "gsCircular=Kreis",
                                "gsElliptic=Ellipse",
                                "gsSquare=Quadrat",
                                "gsRect=Rechteck",
                                "gsConic=Kegel",
                                "gsAngle=Winkel",
                                "gsGlassMatHorz=Glass matt H",
                                "gsGlassGlossyHorz=Glass glänzend H",
                                "gsPlasticMatHorz=Plastik matt H",
                                "gsPlasticGlossyHorz=Plastik glänzend H",
                                "gsGlassMatVert=Glass matt V",
                                "gsGlassGlossyVert=Glass glänzend V",
                                "gsPlasticMatVert=Plastik matt V",
                                "gsPlasticGlossyVert=Plastik glänzend V",
                                "gsBoxRounded=Box abgerundet"};
    TRows rows = {
        List(prefix + "GradientStyle", "Stil", "GradientStyle", styles, "Die Form und Richtung des Farbverlaufs."),
        Color(prefix + "GradientCol1", "Farbe 1", "GradientColor1", "Die Farbe, mit der der Farbverlauf beginnt."),
        Color(prefix + "GradientCol2", "Farbe 2", "GradientColor2", "Die Farbe, in die der Farbverlauf übergeht."),
    };
    return rows.Needs(prefix + "Style", "isGradient");
}

TRows GradientEdgesGroup(const QString& prefix) {
    const QString userDefined = prefix + "GradientTileAutoSize";
    const TRows rows = {
        Number(prefix + "GradientTile1Size", "Oben/Links", "GradientTile1Size", EdgeRange,
               "Die Breite des oberen oder linken Streifens mehrteiliger Farbverläufe, in Pixeln.")
            .Needs(userDefined, true),
        YesNo(userDefined, "Benutzerdefiniert", "GradientTileAutoSize",
              "<b>Ja</b>: Sie geben die Breite der Randstreifen selbst an. <b>Nein</b>: Sie richtet sich nach der "
              "Fläche.")
            .Stores(false, true)
            .Needs(prefix + "Style", "isGradient"),
        Number(prefix + "GradientTile2Size", "Unten/Rechts", "GradientTile2Size", EdgeRange,
               "Die Breite des unteren oder rechten Streifens mehrteiliger Farbverläufe, in Pixeln.")
            .Needs(userDefined, true),
    };
    return Group("Ränder", rows);
}
