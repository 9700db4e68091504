#include "designer/inspector/FontRows.h"

#include "components/colors/FontDialog.h"
#include "designer/inspector/FontNameList.h"
#include "designer/inspector/PropertySheet.h"
#include "project/EditorContext.h"
#include "toolkit/components/Control.h"
#include "toolkit/components/Properties.h"

namespace {

constexpr TRange SizeRange{1, 99};

const QStringList StyleCaptions = {"Normal",        "Fett",
                                   "Fett Kursiv",   "Fett Kursiv Unterstrichen",
                                   "Kursiv",        "Kursiv Unterstrichen",
                                   "Unterstrichen", "Unterstrichen Fett"};

TRow NameRow(const QString& name, const QString& font) {
    TRow row = List(name, "Art", font + ".Name", {},
                    "Die Schriftart. Fehlt sie auf dem Rechner des Benutzers, wird eine andere verwendet; eigene "
                    "Schriften legen Sie in den Ordner <b>Fonts</b> des Projekts.");
    row.SetUpList = SetUpFontNameList;
    row.GroupFont = font;
    return row;
}

TRow StyleRow(const QString& name, const QString& font) {
    return List(name, "Stil", {}, StyleCaptions, "Schreibt den Text fett, kursiv oder unterstrichen.")
        .Edits([font](const TPropertySheet&,
                      const TControl& object) { return FontStyleToText(GetPropertyAs<TFont>(object, font).Style); },
               [font](TPropertySheet&, TControl& object, const QVariant& caption) {
                   SetProperty(object, font + ".Style", QVariant::fromValue(TextToFontStyle(caption.toString())));
               });
}

} // namespace

TRows FontRows(const QString& prefix, const QString& font, const QString& colorCaption) {
    return {
        NameRow(prefix + "Name", font),
        Number(prefix + "Size", "Größe", font + ".Size", SizeRange, "Die Schriftgröße in Punkt."),
        StyleRow(prefix + "Style", font),
        Color(prefix + "Color", colorCaption, font + ".Color", "Die Farbe des Textes."),
    };
}

void EditFontWithDialog(TPropertySheet& sheet, const TRow& nameRow) {
    // The group's button takes no focus, so a row may still hold a typed value.
    for (TPropMain* row : sheet.findChildren<TPropMain*>())
        row->EndEdit();
    const TControl* first = sheet.SelectedObject();
    if (!first)
        return;
    TFontDialog dialog{.Font = GetPropertyAs<TFont>(*first, nameRow.GroupFont), .IniName = sheet.Context().IniName()};
    if (!dialog.Execute(&sheet))
        return;

    dialog.Font.Style.setFlag(fsStrikeOut, false);
    for (TControl* object : sheet.ObjectsOf(nameRow)) {
        SetProperty(*object, nameRow.GroupFont, QVariant::fromValue(dialog.Font));
        if (nameRow.AfterWrite)
            nameRow.AfterWrite(sheet, *object);
    }
    sheet.MarkChanged();
}

QString FontStyleToText(TFontStyles style) {
    style.setFlag(fsStrikeOut, false);
    const auto found = std::ranges::find(StyleCaptions, style, TextToFontStyle);
    return found == StyleCaptions.end() ? StyleCaptions.first() : *found;
}

TFontStyles TextToFontStyle(const QString& text) {
    return TFontStyles()
        .setFlag(fsBold, text.contains("Fett"))
        .setFlag(fsItalic, text.contains("Kursiv"))
        .setFlag(fsUnderline, text.contains("Unterstrichen"));
}
