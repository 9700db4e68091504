#include "designer/surface/ObjectKinds.h"

#include "toolkit/ui/Icons.h"

#include <algorithm>
#include <map>

namespace {

const std::map<TJixKind, TKindInfo> Kinds = {
    {jkLabel, {"Text", "draw-text", 215001}},
    {jkButton, {"Schalter", "insert-button", 215002}},
    {jkPanel, {"Tafel", "draw-rectangle", 215003}},
    {jkImage, {"Bild", "insert-image", 215004}},
    {jkMemo, {"Langtext", "format-justify-left", 215005}},
    {jkPageControl, {"Seiten", "tab-duplicate", 215006}},
    {jkTree, {"Baum", "view-list-tree", 215007}},
    {jkScrollBox, {"Liste", "view-list-details", 215008}},
    {jkWebBrowser, {"Webbrowser", "globe", 215009}},
    {jkComboBox, {"Eingabefeld", "text-field-framed", 215010}},
};

} // namespace

const TKindInfo& KindInfo(TJixKind kind) {
    return Kinds.at(kind);
}

std::optional<TJixKind> KindOf(const TControl* control) {
    const TJixObject* object = JixObjectOf(control);
    return object ? std::optional(object->Kind()) : std::nullopt;
}

QString GetKindCaption(const TControl& control) {
    const auto kind = KindOf(&control);
    return kind ? KindInfo(*kind).Caption : "???";
}

QIcon GetKindIcon(const QString& caption) {
    const auto found = std::ranges::find(Kinds, caption, [](const auto& kind) { return kind.second.Caption; });
    return Icon(found == Kinds.end() ? WindowKindIcon : found->second.Icon);
}
