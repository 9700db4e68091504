#include "menu/viewers/ViewImgDlg.h"

#include "menu/viewers/ViewImgForm.h"
#include "menu/viewers/WindowPlacement.h"

#include <QApplication>

#include <utility>

namespace {

constexpr QSize DefaultSize(750, 550);

} // namespace

void TViewImgDlg::Execute(const QString& langIniFile) {
    const TPicture picture = std::exchange(Picture, {});
    if (picture.IsEmpty())
        return;

    const TQivIni language(langIniFile, sifUnicode);
    const auto text = [&](const char* key, const char* german) { return language.ReadString("ViewImg", key, german); };
    FDefaultCaption = text("Caption", "Bildanzeige");

    TViewImgForm form(picture, Caption(), QApplication::activeWindow());
    form.SetBackColor(Color);
    form.SetToobarColor(ToolbarColor);
    form.SetHints({.FullSize = text("btn100PercentHint", "Bildgröße 100%"),
                   .Fit = text("btnFitHint", "Bildgröße an Fenster anpassen"),
                   .Exit = text("btnExitHint", "Fenster schließen")});
    PlaceViewer(form, {.Size = {Width, Height},
                       .DefaultSize = DefaultSize,
                       .IniName = StoreSize ? IniName : QString(),
                       .IniFormat = IniFormat,
                       .StorePosition = true});
    form.exec();
}
