#include "menu/viewers/ViewImgDlg.h"

#include "foundation/settings/WndStateSaver.h"
#include "menu/viewers/ViewImgForm.h"
#include "menu/viewers/WindowPlacement.h"

#include <QApplication>
#include <QScreen>

#include <utility>

namespace {

constexpr QSize DefaultSize(750, 550);
constexpr int ScreenMargin = 10;

int Extent(int wanted, int fallback, int screen) {
    return wanted <= 0 ? fallback : std::min(wanted, screen - ScreenMargin);
}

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
    Place(form);
    form.exec();
}

void TViewImgDlg::Place(QWidget& form) const {
    if (StoreSize && !IniName.isEmpty()) {
        auto* saver = new TWndStateSaver(&form);
        saver->AutoLoad = false;
        saver->SavePosition = true;
        saver->DefWidth = Width;
        saver->DefHeight = Height;
        saver->LoadWndState(IniName, IniFormat);
    } else {
        const QSize screen = form.screen()->size();
        form.resize(Extent(Width, DefaultSize.width(), screen.width()),
                    Extent(Height, DefaultSize.height(), screen.height()));
        CenterOnScreen(form);
    }
}
