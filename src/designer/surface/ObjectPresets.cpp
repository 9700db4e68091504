#include "designer/surface/ObjectPresets.h"

#include "designer/surface/ObjectKinds.h"
#include "menu/controls/JixTree.h"
#include "menu/model/JixTypes.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixImage.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPageControl.h"
#include "menu/objects/JixPanel.h"
#include "menu/objects/JixScrollBox.h"
#include "menu/objects/JixWebBrowserStub.h"
#include "project/Design.h"

#include <array>

namespace {

void SetSize(TControl& control, int width, int height) {
    control.SetBounds(control.Left(), control.Top(), width, height);
}

void SetDefaults(TJixLabel& label) {
    label.SetTransparent(true);
    label.SetCaption(StripObjectNamePrefix(label.Name()));
    label.SetFontNormal(DefaultObjectFont());
    label.SetFontHover(label.FontNormal());
}

void SetDefaults(TJixPanel& panel) {
    SetSize(panel, 180, 40);
    panel.SetColor(clBtnFace);
}

void SetDefaults(TJixButton& button) {
    SetSize(button, 75, 25);
    button.SetCaption(StripObjectNamePrefix(button.Name()));
    button.SetColorDisabled(clSilver);
    button.SetBorderColorLight(clWhite);
    button.SetBorderColorDarkShadow(TColor(0x404040));
}

void SetDefaults(TJixImage& image) {
    SetSize(image, 30, 30);
    image.SetFrameIfNoPicture(true);
    image.SetStyle(isPicture);
}

void SetDefaults(TJixMemo& memo) {
    SetSize(memo, 150, 100);
    memo.SetColor(clWhite);
    memo.SetFont(DefaultObjectFont());
    memo.SetTextPlain(StripObjectNamePrefix(memo.Name()));
}

void SetDefaults(TJixScrollBox& list) {
    SetSize(list, 80, 80);
    list.SetHorzScrollBar({.Tracking = true});
    list.SetVertScrollBar({.Tracking = true});
}

void SetDefaults(TJixTree& tree) {
    SetSize(tree, 150, 200);
    tree.SetColor(clWhite);
    tree.SetShowTreeLines(false);
}

void SetDefaults(TJixPageControl& pages) {
    SetSize(pages, 180, 180);
    pages.PageAdd("Seite 1");
}

void SetDefaults(TJixWebBrowserStub& browser) {
    SetSize(browser, 180, 40);
    browser.SetScrollBars(true);
    browser.SetBorderStyle(bsSingle);
}

void SetDefaults(TJixComboBox& field) {
    field.SetColor(clWhite);
}

template <typename T>
std::unique_ptr<TControl> Create(TJixPanel& window, TWinControl& parent) {
    auto object = std::make_unique<T>();
    object->SetOwner(&window);
    object->SetParent(&parent);
    object->SetName(GetUniqueName(window, KindInfo(object->Kind()).Caption));
    object->SetDesigning(true);
    if (object->Kind() != jkImage) {
        object->SetParentFont(false);
        object->SetParentColor(false);
    }
    SetDefaults(*object);
    return object;
}

void MakeLink(TControl& object) {
    auto& label = static_cast<TJixLabel&>(object);
    TFont font = label.FontNormal();
    font.Style = fsUnderline;
    font.Color = clBlue;
    label.SetFontNormal(font);
    font.Color = clNavy;
    label.SetFontHover(font);
    label.SetHover(true);

    TJixInfo info = label.JixInfo();
    info.JixCursor = crHandPoint;
    label.SetJixInfo(info);
}

TJixButton& AsButton(TControl& object) {
    return static_cast<TJixButton&>(object);
}

void SetFaceColors(TJixButton& button, TColor color) {
    button.SetColorUp(color);
    button.SetColorMouseMove(color);
    button.SetColorDown(color);
    button.SetColorDisabled(color);
}

void MakeXPButton(TControl& object) {
    AsButton(object).SetBorderColor(TColor(0x733C00));
}

void MakeFlatButton(TControl& object) {
    TJixButton& button = AsButton(object);
    button.SetStyle(btsColor);
    button.SetShape(sfmRect);
    button.SetShowFocusColorRect(false);
}

void MakeStandardButton(TControl& object) {
    MakeFlatButton(object);
    AsButton(object).SetBorderStyle(bds3D);
    SetFaceColors(AsButton(object), clBtnFace);
}

void MakeHoverButton(TControl& object) {
    MakeFlatButton(object);
    TJixButton& button = AsButton(object);
    SetFaceColors(button, clWhite);
    button.SetColorFocus(clWhite);
    button.SetBorderStyle(bdsSingle);
    button.SetBorderColor(clBlack);
    button.SetBorderHover(true);
}

void MakePictureButton(TControl& object) {
    TJixButton& button = AsButton(object);
    button.SetStyle(btsImage);
    button.SetBorderStyle(bdsNone);
    button.SetShowFocusColorRect(false);
    button.SetShowFocusRect(false);
}

} // namespace

const std::vector<TObjectPreset>& ObjectPresets() {
    static const std::vector<TObjectPreset> presets = {
        {"acNewLabel", "Text", jkLabel},
        {"acNewLabelURL", "URL Text", jkLabel, "insert-link", MakeLink},
        {"acNewBtn", "XP Schalter", jkButton, nullptr, MakeXPButton},
        {"acNewBtnStd", "Standard Schalter", jkButton, nullptr, MakeStandardButton},
        {"acNewBtnFlat", "Flacher Schalter", jkButton, nullptr, MakeFlatButton},
        {"acNewBtnHover", "Hover Schalter", jkButton, nullptr, MakeHoverButton},
        {"acNewBtnImg", "Bild Schalter", jkButton, nullptr, MakePictureButton},
        {"acNewPnl", "Tafel", jkPanel},
        {"acNewImg", "Bild", jkImage},
        {"acNewMemo", "Langtext", jkMemo},
        {"acNewWeb", "Webbrowser", jkWebBrowser},
        {"acNewPages", "Seiten", jkPageControl},
        {"acNewTree", "Baum", jkTree},
        {"acNewLst", "Liste", jkScrollBox},
        {"acNewCbx", "Eingabefeld", jkComboBox},
    };
    return presets;
}

std::unique_ptr<TControl> NewObject(TJixKind kind, TJixPanel& window, TWinControl& parent) {
    // In the order of TJixKind.
    static constexpr std::array creators = {Create<TJixLabel>,   Create<TJixPanel>,       Create<TJixButton>,
                                            Create<TJixImage>,   Create<TJixMemo>,        Create<TJixScrollBox>,
                                            Create<TJixTree>,    Create<TJixPageControl>, Create<TJixWebBrowserStub>,
                                            Create<TJixComboBox>};
    return creators.at(kind)(window, parent);
}
