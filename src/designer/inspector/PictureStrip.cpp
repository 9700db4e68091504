#include "designer/inspector/PictureStrip.h"

#include "designer/inspector/PicturePickers.h"
#include "designer/inspector/PropertySheet.h"
#include "designer/inspector/RowWidgets.h"
#include "foundation/graphics/Pictures.h"
#include "foundation/settings/QivIni.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

constexpr struct {
    const char *Key, *Row;
} States[] = {{"NichtGedrückt", "ptBtnImgUp"},
              {"Gedrückt", "ptBtnImgDown"},
              {"Deaktiviert", "ptBtnImgDisabled"},
              {"Mausbewegung", "ptBtnImgMouseMove"},
              {"Fokussiert", "ptBtnImgFocus"}};

/// The pictures of the states that a strip holds, by the names of their rows.
using TSlices = QHash<QString, TPicture>;

TSlices SlicesOf(const TChosenPicture& chosen) {
    if (chosen.DescriptionFile.isEmpty())
        return {};
    const TQivIni description(chosen.DescriptionFile);
    const int count = description.ReadInteger("Schalter", "Anzahl", -1);
    const QImage strip = GraphicToBitmap(chosen.Picture);
    const int height = count > 0 ? strip.height() / count : 0;

    TSlices slices;
    for (const auto& state : States) {
        const int position = description.ReadInteger("Positionen", state.Key, -1);
        if (height > 0 && position >= 1 && position <= count)
            slices.insert(state.Row, TPicture(strip.copy(0, (position - 1) * height, strip.width(), height)));
    }
    return slices;
}

void ApplySlices(TPropertySheet& sheet, TControl& button, const TSlices& slices) {
    std::vector<const TRow*> leftOver;
    QString captions;
    for (const auto& state : States) {
        const TRow& row = sheet.Row(state.Row);
        if (slices.contains(row.Name)) {
            sheet.Write(row, button, QVariant::fromValue(slices[row.Name]));
        } else if (IsSet(row.Read(sheet, button))) {
            leftOver.push_back(&row);
            captions += row.Caption + CRLF;
        }
    }

    if (leftOver.empty() || !Confirm("Für folgende Zustände wurden keine Bilder gefunden:" + CRLF + captions + CRLF +
                                     "Für diese Zustände sind jedoch bereits Bilder geladen. "
                                     "Möchten Sie die geladenen Bilder entfernen?"))
        return;
    for (const TRow* row : leftOver)
        sheet.Write(*row, button, QVariant::fromValue(TPicture()));
}

} // namespace

void ChooseButtonPictures(TPropertySheet& sheet, const TRow& upRow) {
    const std::optional<TChosenPicture> chosen = ChoosePicture(sheet, upRow, ButtonPictureGroups);
    if (!chosen)
        return;
    ReadTileBorderFile(sheet, chosen->DescriptionFile, "ptBtnImgBorder");
    const TSlices slices = SlicesOf(*chosen);
    sheet.Change(upRow, [&](TControl& button) {
        if (slices.isEmpty())
            sheet.Write(upRow, button, QVariant::fromValue(chosen->Picture));
        else
            ApplySlices(sheet, button, slices);
    });
}
