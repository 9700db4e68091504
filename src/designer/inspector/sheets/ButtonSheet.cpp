#include "designer/inspector/sheets/Sheets.h"

#include "designer/dialogs/BtnFontCopyDlg.h"
#include "designer/inspector/ActionGroup.h"
#include "designer/inspector/CommonRows.h"
#include "designer/inspector/FontRows.h"
#include "designer/inspector/ImageRows.h"
#include "designer/inspector/PicturePickers.h"
#include "designer/inspector/PictureStrip.h"
#include "designer/inspector/PropertySheet.h"
#include "designer/inspector/TextPickers.h"
#include "menu/objects/JixButton.h"

namespace {

const QString FillStyle = QStringLiteral("ptBtnFillStyle");
const QString BorderStyle = QStringLiteral("ptBtnBorderStyle");

/// One of the five looks of a button.
struct TState {
    /// As in ImageDown, ColorDown and FontDown.
    QString Name;
    QString Caption;
    /// Completes "solange".
    QString When;
    /// The row that derives this look from the one at rest.
    QString AutoRow;
};

const TState Up{"Up", "Nicht gedrückt", "er in Ruhe ist", {}};
const TState Down{"Down", "Gedrückt", "er gedrückt wird", {}};
const TState Disabled{"Disabled", "Deaktiviert", "seine Aktion nicht ausgeführt werden kann", "ptBtnAutoDisable"};
const TState MouseMove{"MouseMove", "Mausbewegung", "die Maus über ihm steht", "ptBtnAutoMouseMove"};
const TState Focus{"Focus", "Fokussiert", "er den Fokus hat", "ptBtnAutoFocus"};

TRow UnlessDerived(const TState& state, TRow row) {
    return state.AutoRow.isEmpty() ? row : row.Needs(state.AutoRow, false);
}

TRow StatePictureRow(const TState& state, const TRowCommand& choose = PicturePicker(ButtonPictureGroups)) {
    const QString name = "ptBtnImg" + state.Name;
    return UnlessDerived(state, Picture(name, state.Caption, "Image" + state.Name, choose,
                                        "Das Bild des Schalters, solange " + state.When + ".")
                                    .Needs(FillStyle, "btsImage")
                                    .While(name));
}

TRow StateColorRow(const QString& name, const TState& state) {
    return UnlessDerived(
        state, Color(name, state.Caption, "Color" + state.Name, "Die Farbe des Schalters, solange " + state.When + ".")
                   .Needs(FillStyle, "btsColor", "btsGradient"));
}

TRow AutoRow(const TState& state, const QString& property) {
    return YesNo(state.AutoRow, state.Caption, property,
                 "Berechnet aus <b>Nicht gedrückt</b>, wie der Schalter aussieht, solange " + state.When + ".");
}

TRow SoundRow(const QString& name, const QString& caption, const QString& property, const QString& when) {
    return Text(name, caption, property, "Eine WAV-Datei des Projekts, die erklingt, wenn " + when + ".")
        .Picks(ProjectFilePicker("Sounddateien (*.wav)|*.wav"))
        .Limited(ShortTextLength);
}

TRows PictureRows() {
    const TRows tileRows = {
        YesNo("ptBtnImgTile", "Aktiv", "ImageTile",
              "<b>Ja</b>: Die Bilder werden auf die Größe des Schalters gekachelt. <b>Nein</b>: Der Schalter ist so "
              "groß wie sein Bild."),
        TileBorderRows("ptBtnImgBorder", "ImgBorder", {"Rand links", "Rand rechts", "Rand oben", "Rand unten"})
            .Needs(FillStyle, "btsImage")
            .Needs("ptBtnImgTile", true),
    };
    return {
        StatePictureRow(Focus),
        StatePictureRow(MouseMove),
        StatePictureRow(Disabled),
        StatePictureRow(Down),
        StatePictureRow(Up, ChooseButtonPictures),
        Group("Kacheln", tileRows),
        Color("ptBtnTransparentColor", "Transparente Farbe", "TransparentColor",
              "Wo das Bild diese Farbe hat, ist der Schalter durchsichtig.")
            .Needs("ptBtnTransparentMode", "tmColor"),
        List("ptBtnTransparentMode", "Transparent", "TransparentMode",
             {"tmPixelTopLeft=Pixel oben links", "tmPixelBottomLeft=Pixel unten links", "tmColor=Farbe", "tmNone=Nein"},
             "Bestimmt, welche Farbe des Bildes durchsichtig ist."),
    };
}

TRows ColorRows() {
    return {
        StateColorRow("ptBtnColUp", Up),
        StateColorRow("ptColPress", Down),
        StateColorRow("ptBtnColDisabled", Disabled),
        StateColorRow("ptBtnColMouseMove", MouseMove),
        StateColorRow("ptBtnColFocus", Focus),
        Color("ptBtnColParent", "Hinter Schalter", "Color", "Die Farbe der Ecken, die der Schalter nicht bedeckt."),
    };
}

TRows FrameRows() {
    return {
        Color("ptBtnFrameCol", "Farbe", "BorderColor", "Die Farbe des Rahmens.")
            .Needs(BorderStyle, "bdsSingle", "bds3D"),
        Color("ptBtnFrameLightCol", "Lichtfarbe", "BorderColorLight", "Die helle Kante des 3D-Rahmens.")
            .Needs(BorderStyle, "bds3D"),
        Color("ptBtnFrameShadowCol", "Schattenfarbe", "BorderColorDarkShadow", "Die dunkle Kante des 3D-Rahmens.")
            .Needs(BorderStyle, "bds3D"),
        YesNo("ptBtnHover", "Hover", "BorderHover", "Zeigt den Rahmen nur, solange die Maus über dem Schalter steht.")
            .Needs(BorderStyle, "bdsSingle", "bds3D"),
        List(BorderStyle, "Stil", "BorderStyle", {"bds3D=3D", "bdsSingle=Einfach", "bdsNone=Keiner"},
             "Ein plastischer Rahmen, eine einfache Linie oder gar keiner."),
    };
}

TRows SpecialRows() {
    return {
        List(FillStyle, "Füllart", "Style", {"btsColor=Farbe", "btsGradient=Farbverlauf", "btsImage=Bild"},
             "Füllt den Schalter mit seinen Farben, mit Verläufen daraus oder mit den Zustandsbildern."),
        List("ptBtnAlignV", "Ausrichtung Vertikal", "AlignmentV", {"taTop=Oben", "taMiddle=Mitte", "taBottom=Unten"},
             "Die senkrechte Lage von Text und Bild auf dem Schalter."),
        List("ptBtnAlignH", "Ausrichtung Horizontal", "AlignmentH",
             {"taLeftJustify=Links", "taCenter=Zentriert", "taRightJustify=Rechts"},
             "Die waagerechte Lage von Text und Bild auf dem Schalter."),
        List("ptBtnShape", "Form", "Shape", {"sfmRound=Abgerundet", "sfmRect=Rechteckig"}, "Die Form der Ecken."),
        YesNo("ptBtnFocusRect", "Fokus zeigen", "ShowFocusRect",
              "Ein gepunktetes Rechteck zeigt, dass der Schalter den Fokus hat."),
        YesNo("ptBtnFocusColorRect", "Fokus farbig", "ShowFocusColorRect",
              "Die Farbe <b>Fokussiert</b> zeigt, dass der Schalter den Fokus hat."),
        YesNo("ptBtnHideDisabled", "Deaktiviert unsichtbar", "HideDisabled",
              "Blendet den Schalter aus, solange " + Disabled.When + "."),
    };
}

TRows ContentBorderRows() {
    return {
        YesNo("ptBtnContentBorderUse", "Aktiv", "ContentBorderUse",
              "Hält Text und Bild in den hier angegebenen Abständen vom Rand."),
        MarginRows("ptBtnContentBorder", "ContentBorder%s").Needs("ptBtnContentBorderUse", true),
    };
}

TRows GlyphRows() {
    return {
        Number("ptBtnGlyphSpacing", "Textabstand", "GlyphSpacing", {0, 99},
               "Der Abstand zwischen Bild und Text, in Pixeln."),
        List("ptBtnGlyphLayout", "Ausrichtung", "GlyphLayout",
             {"blGlyphLeft=Links", "blGlyphRight=Rechts", "blGlyphTop=Oben", "blGlyphBottom=Unten"},
             "Auf dieser Seite des Textes steht das Bild."),
        YesNo("ptBtnGlyphTransparent", "Transparent", "GlyphTransparent",
              "Die Farbe, die das Bild unten links hat, wird durchsichtig."),
    };
}

TRows LookRows() {
    return {
        Group("Zustandsbilder", PictureRows()),
        Group("Farben", ColorRows()),
        Group("Rahmen", FrameRows()),
        Group("Speziell", SpecialRows()),
        GeneralGroup("ptBtn"),
        Group("Abstand zum Inhalt", ContentBorderRows()),
        Group("Bild", GlyphRows()),
        Group("Automatisch berechnen",
              {AutoRow(Focus, "AutoFocus"), AutoRow(MouseMove, "AutoMouseMove"), AutoRow(Disabled, "AutoDisable")}),
        Group("Sound", {SoundRow("ptBtnSndEnter", "Mausbewegung", "SoundFileEnter", "die Maus auf den Schalter kommt"),
                        SoundRow("ptBtnSndClick", "Klick", "SoundFileClick", "der Schalter angeklickt wird")}),
    };
}

TRows DataRows() {
    return {
        LongToolTipRow("ptBtn"),
        LongToolTipFieldRow("ptBtn"),
        FieldRow("ptBtnText1Field", "Text 1", "JixCaption1Field"),
        FieldRow("ptBtnText2Field", "Text 2", "JixCaption2Field"),
        PlainTextRow("ptBtnText1", "Text 1", "Caption", "Die Aufschrift des Schalters."),
        PlainTextRow("ptBtnText2", "Text 2", "Caption2",
                     "Eine zweite Aufschrift unter der ersten, mit eigener Schrift."),
        Picture("ptBtnGlyph", "Bilddatei", "Glyph", PicturePicker({"Sonstige Bilder"}),
                "Ein Bild neben der Aufschrift. Es wird im Projekt gespeichert."),
        FieldRow("ptBtnGlyphField", "Bilddatei", "JixGlyphField"),
        ShortToolTipRows("ptBtn"),
    };
}

/// The five fonts of one caption. `font` is the property of the button at rest, and begins the others.
TRows CaptionFontGroup(const QString& number, const QString& font) {
    const auto stateGroup = [&](const TState& state) {
        const QString stateFont = font + state.Name;
        TRow use = YesNo("ptBtn" + stateFont + "Use", "Aktiv", stateFont + "Use",
                         "Der Schalter verwendet diese Schrift, solange " + state.When + ".");
        if (&state == &Disabled)
            use.AlsoOpposite("AutoDisableFont" + number);
        return Group(state.Caption + u' ' + number,
                     {FontRows("ptBtn" + stateFont, stateFont).Needs(use.Name, true), use});
    };
    return Group("Schrift Text " + number,
                 {Group(Up.Caption + u' ' + number, FontRows("ptBtn" + font, font)), stateGroup(Down),
                  stateGroup(Disabled), stateGroup(MouseMove), stateGroup(Focus)});
}

void CopyFonts(TPropertySheet& sheet, const TRow& row) {
    TBtnFontCopyDlg dialog(static_cast<const TJixButton&>(*sheet.SelectedObject()), sheet.ObjectsOf(row), &sheet);
    QObject::connect(&dialog, &TBtnFontCopyDlg::OnFontsCopied, &sheet, &TPropertySheet::MarkChanged);
    dialog.exec();
}

TRows FontTabRows() {
    return {
        CaptionFontGroup("1", "Font"),
        CaptionFontGroup("2", "Font2"),
        Group("Speziell", Command("ptBtnFontCopy", "Schriften angleichen", "(Jetzt ausführen)", CopyFonts,
                                  "Überträgt eine Schrift des Schalters auf seine anderen Zustände.")),
    };
}

} // namespace

const TSheetTable& ButtonSheet() {
    static const TSheetTable table{.ShortName = "Btn",
                                   .Rows = {Tab(LookTab, LookRows()),
                                            Tab(ContentTab, {ActionGroup("ptBtn"), Group("Daten", DataRows())}),
                                            Tab("Schrift", FontTabRows())},
                                   .TypedRow = "ptBtnText1"};
    return table;
}
