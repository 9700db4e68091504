#include "designer/inspector/sheets/Sheets.h"

#include "designer/dialogs/PageSetupDlg.h"
#include "designer/inspector/CommonRows.h"
#include "designer/inspector/FontRows.h"
#include "designer/inspector/PropertySheet.h"
#include "menu/controls/QivPageControl.h"
#include "project/EditorContext.h"

namespace {

QVariant ReadPageNumber(const TPropertySheet&, const TControl& pages) {
    return static_cast<const TQivPageControl&>(pages).ActiveTab() + 1;
}

void WritePageNumber(TPropertySheet&, TControl& pages, const QVariant& number) {
    static_cast<TQivPageControl&>(pages).SetActiveTab(number.toInt() - 1);
}

bool IsPageNumber(const TPropertySheet& sheet, const QVariant& number) {
    return static_cast<const TQivPageControl*>(sheet.SelectedObject())->HasPage(number.toInt() - 1);
}

void EditPages(TPropertySheet& sheet, const TRow&) {
    auto& pages = static_cast<TQivPageControl&>(*sheet.SelectedObject());
    TPageSetupDlg dialog(sheet.Context().Paths, &sheet);
    dialog.DisplayPages(pages.GetPages());
    if (dialog.exec() != QDialog::Accepted)
        return;
    pages.PagesReplace(dialog.NewPages());
    sheet.MarkChanged();
}

TRows ColorRows() {
    return {
        Color("ptPgeColor", "Aktive Seite", "Color", "Die Farbe der vorderen Seite und ihres Reiters."),
        Color("ptPgeColorBorder", "Rahmen", "ColorBorder", "Die Farbe der Linien um Seiten und Reiter."),
        Color("ptPgeColorNonActive", "Nicht aktive Reiter", "ColorUnselectedTab",
              "Die Farbe der Reiter, deren Seite nicht vorne liegt."),
        Color("ptPgeColorDisabledTab", "Deaktivierte Reiter", "ColorDisabledTab",
              "Die Farbe der Reiter, die der Benutzer nicht wählen kann."),
    };
}

TRows SpecialRows() {
    return {
        Number("ptPgeActivePage", "Aktive Seite", {}, {-1, 9999},
               "Die Nummer der Seite, die vorne liegt, beginnend bei 1. Mit ihr startet auch das fertige Menü.")
            .Edits(ReadPageNumber, WritePageNumber)
            .Checks(IsPageNumber)
            .Single(),
        Command("ptPgePages", "Seiten", "(ändern)", EditPages,
                "Hier fügen Sie Seiten hinzu, benennen, ordnen und löschen sie.")
            .Single(),
        YesNo("ptPgeShowBorder", "Rahmen", "ShowBorder", "Umgibt die Seiten mit einer Linie."),
    };
}

TRows TabFontRows() {
    return {
        FontRows("ptPgeFont", "Font"),
        Color("ptPgeFontColorUnselected", "Farbe nicht aktiv", "FontColorUnselected",
              "Die Textfarbe der Reiter, deren Seite nicht vorne liegt."),
    };
}

TRows TabRows() {
    return {
        Number("ptPgeTabHeight", "Höhe", "TabHeight", {0, 99},
               "Die Höhe der Reiter in Pixeln. Bei 0 gibt es keine; dann blättert die Aktion <b>Seite anzeigen</b>."),
        Number("ptPgeTabSpacing", "Abstand", "TabSpacing", {0, 99}, "Die Lücke zwischen zwei Reitern, in Pixeln."),
        List("ptPgeTabPos", "Position", "TabPosition", {"tpTop=Oben", "tpBottom=Unten"},
             "Zeigt die Reiter über oder unter den Seiten."),
    };
}

} // namespace

const TSheetTable& PagesSheet() {
    static const TSheetTable table{
        .ShortName = "Pge",
        .Rows = {Tab(LookTab, {Group("Farben", ColorRows()), GeneralGroup("ptPge"), Group("Speziell", SpecialRows()),
                               Group("Schrift", TabFontRows()), Group("Reiter", TabRows())}),
                 Tab(ContentTab, Group("Daten", {LongToolTipRow("ptPge"), LongToolTipFieldRow("ptPge"),
                                                 ShortToolTipRows("ptPge")}))},
        .ContentRow = "ptPgePages"};
    return table;
}
