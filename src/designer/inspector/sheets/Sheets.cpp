#include "designer/inspector/sheets/Sheets.h"

#include "designer/inspector/CommonRows.h"

const TSheetTable& SheetOfKind(TJixKind kind) {
    // In the order of TJixKind.
    constexpr const TSheetTable& (*Sheets[])() = {TextSheet, PanelSheet, ButtonSheet, PictureSheet, MemoSheet,
                                                  ListSheet, TreeSheet,  PagesSheet,  WebSheet,     InputSheet};
    static_assert(std::size(Sheets) == std::size(AllKinds));
    return Sheets[kind]();
}

const TSheetTable& MixedSheet() {
    static const TSheetTable table{.ShortName = "All",
                                   .Rows = Tab(LookTab, Group("Position & Größe", BoundsRows("ptAll")))};
    return table;
}

QString CaptionPathOfRow(const QString& rowName) {
    for (const TJixKind kind : AllKinds) {
        if (const TRow* row = SheetOfKind(kind).Rows.Find(rowName))
            return row->Path();
    }
    const TRow* row = WindowSheet().Rows.Find(rowName);
    return row ? row->Path() : QString();
}
