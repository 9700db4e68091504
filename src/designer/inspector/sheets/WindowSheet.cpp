#include "designer/inspector/sheets/Sheets.h"

#include "designer/dialogs/MenuEditorDlg.h"
#include "designer/inspector/ImageRows.h"
#include "designer/inspector/PicturePickers.h"
#include "designer/inspector/PropertySheet.h"
#include "designer/surface/DesignSurface.h"
#include "project/EditorContext.h"
#include "toolkit/components/WinControl.h"

namespace {

constexpr TRange PageSizeRange{100, 2000};

void ColorPanelBehind(TPropertySheet&, TControl& background) {
    background.Parent()->SetColor(background.Color());
}

void UpdateWindowSize(TPropertySheet& sheet, TControl&) {
    sheet.Context().Project.Design.UpdateWindowSize();
}

void ShowToolTipCtrlChoices(TPropertySheet& sheet, TControl&) {
    auto& list = static_cast<TPropList&>(*sheet.Widget("ptWndToolTipCtrl"));
    list.Sorted = true;
    list.SetItems(sheet.Surface().ToolTipCtrlChoices());
}

void EditTitle(TPropertySheet& sheet, const TRow&) {
    emit sheet.OnProjectOptionRequested("eCDName");
}

void EditMenus(TPropertySheet& sheet, const TRow&) {
    ShowMenuEditor(sheet.Context(), &sheet);
}

/// Has the row edit a design setting instead of a property.
template <typename TValue>
TRow Setting(TValue TDesignOptions::*setting, TRow row) {
    return row.Edits([setting](const TPropertySheet& sheet,
                               const TControl&) { return sheet.Context().Project.Design.Options.*setting; },
                     [setting](TPropertySheet& sheet, TControl&, const QVariant& value) {
                         sheet.Context().Project.Design.Options.*setting = value.value<TValue>();
                     });
}

// The page and the window's edge have the same rows, which begin with "ptWnd" and "ptBack".

TRows FillRows(const QString& prefix) {
    return {
        List(prefix + "Style", "Füllart", "Style", {"isColor=Farbe", "isGradient=Farbverlauf", "isPicture=Bild"},
             "Füllt die Fläche mit einer Farbe, einem Farbverlauf oder einem Bild."),
        Color(prefix + "Color", "Farbe", "Color", "Die Farbe der Fläche.")
            .After(ColorPanelBehind)
            .Needs(prefix + "Style", "isColor"),
    };
}

TRow ForLoadedPicture(const QString& prefix, TRow row) {
    return row.Needs(prefix + "Style", "isPicture").While(prefix + "ImgFile");
}

TRow FileRow(const QString& prefix) {
    return ForLoadedPicture(prefix, Picture(prefix + "ImgFile", "Datei", "PictureOriginal",
                                            PicturePicker({"Hintergründe"}, prefix + "ImgBorder"),
                                            "Das Bild, das die Fläche füllt. Es wird im Projekt gespeichert."));
}

TRow SizeRow(const QString& prefix) {
    return ForLoadedPicture(prefix, PictureSizeRow(prefix + "ImgSize"));
}

TRows TileBorderGroup(const QString& prefix) {
    return Group("Kachelränder", TileBorderRows(prefix + "ImgBorder", "Border")
                                     .Needs(prefix + "Style", "isPicture")
                                     .Needs(prefix + "ImgSize", "psBorderTile"));
}

TRows GradientGroup(const QString& prefix) {
    return Group("Farbverlauf", {GradientRows(prefix), GradientEdgesGroup(prefix)});
}

TRows BackgroundRows() {
    TRows rows = {FillRows("ptWnd"), Group("Bild", {FileRow("ptWnd"), SizeRow("ptWnd"), TileBorderGroup("ptWnd")}),
                  GradientGroup("ptWnd")};
    return rows.Of(MainFillName);
}

TRows EdgeRows() {
    TRows fill = {Group("Bild", {SizeRow("ptBack"), FileRow("ptBack"), TileBorderGroup("ptBack")}),
                  GradientGroup("ptBack"), FillRows("ptBack")};
    TRows margin = Number("ptWndMargin", "Minimale Randbreite", "Top", {0, 2000},
                          "So viele Pixel des Fensterrands sind auf jeder Seite des Inhalts mindestens zu sehen.")
                       .Also("Left");
    return {fill.Of(WindowFillName), margin.After(UpdateWindowSize).Of(MainPanelName)};
}

TRows ScreenRows() {
    return {
        Setting(&TDesignOptions::ptWndShapeForm, YesNo("ptWndShapeForm", "Hintergrund transparent", {},
                                                       "Das Fenster nimmt die Form seines Hintergrundbildes an.")),
        Setting(&TDesignOptions::ptWndFullScreen,
                YesNo("ptWndFullScreen", "Vollbild starten", {}, "Das Menü füllt beim Start den ganzen Bildschirm.")),
        Setting(&TDesignOptions::ptWndFullScreenChange,
                YesNo("ptWndFullScreenChange", "Vollbild änderbar", {},
                      "Der Benutzer darf zwischen Vollbild und Fenster wechseln.")),
        Setting(&TDesignOptions::ptWndHideDesktop,
                YesNo("ptWndHideDesktop", "Desktop verdecken", {}, "Deckt den Bildschirm hinter dem Menü ab."))
            .Needs("ptWndShapeForm", false)
            .While("ptWndHideDesktop"),
    };
}

TRow ToolTipCtrlRow() {
    TRow row = List("ptWndToolTipCtrl", "Langer Tool-Tip-Objekt", {}, {},
                    "Das Langtext-Objekt, in dem die langen Tool-Tips aller Objekte erscheinen.");
    row.AfterLoad = ShowToolTipCtrlChoices;
    return Setting(&TDesignOptions::ptWndToolTipCtrl, row);
}

TRows GeneralRows() {
    TRows rows = {
        Number("ptWndWidth", "Inhalt Breite", "Width", PageSizeRange,
               "Die Breite der Fläche für die Objekte, ohne den Fensterrand, in Pixeln.")
            .After(UpdateWindowSize),
        Number("ptWndHeight", "Inhalt Höhe", "Height", PageSizeRange,
               "Die Höhe der Fläche für die Objekte, ohne den Fensterrand, in Pixeln.")
            .After(UpdateWindowSize),
        ScreenRows(),
        ToolTipCtrlRow(),
        Setting(&TDesignOptions::ptWndBorder,
                List("ptWndBorder", "Fensterrahmen", {},
                     {"bsSingle=Feste Größe", "bsSizeable=Größe änderbar", "bsNone=Keiner"},
                     "Der Rahmen des Fensters. <b>Keiner</b> lässt auch die Titelleiste weg.")),
        Command("ptWndCaption", "Fenster-Titel", "(ändern)", EditTitle,
                "Die Titelleiste zeigt den Namen des Menüs. Sie ändern ihn in den Projekteinstellungen."),
        Command("ptWndMenu", "Menü", "(ändern)", EditMenus, "Bearbeitet die Menüleiste und die Popup-Menüs."),
        Setting(&TDesignOptions::ptWndDesktopCoverOnTop,
                YesNo("ptWndDesktopCoverOnTop", "Desktopabdeckung oben", {},
                      "Die Abdeckung des Desktops bleibt vor den Fenstern anderer Programme."))
            .Needs("ptWndHideDesktop", true)
            .Needs("ptWndShapeForm", false)
            .While("ptWndDesktopCoverOnTop"),
    };
    return rows.Of(MainPanelName);
}

} // namespace

const TSheetTable& WindowSheet() {
    static const TSheetTable table{
        .ShortName = "Wnd",
        .Rows = Tab(LookTab, {Group("Hintergrund", BackgroundRows()), Group("Fensterrand", EdgeRows()),
                              Group("Allgemein", GeneralRows())}),
        .StoredGroups = {{"Hintergrund", "WndBack"}, {"Fensterrand", "WndBorder"}}};
    return table;
}
