#pragma once

#include "menu/objects/JixObject.h"

#include <optional>

/// How the designer presents one kind of menu object.
struct TKindInfo {
    /// Also the base of the names of new objects.
    QString Caption;
    /// A name of data/icons.txt.
    const char* Icon;
    int HelpContext;
};

/// The menu window itself, as the object list names it.
inline constexpr char WindowKindCaption[] = "Fenster";
inline constexpr char WindowKindIcon[] = "window";

const TKindInfo& KindInfo(TJixKind kind);

/// Nothing for a control that is no menu object.
std::optional<TJixKind> KindOf(const TControl* control);

/// "???" for a control that is no menu object.
QString GetKindCaption(const TControl& control);

/// The window's icon for any caption that no kind has.
QIcon GetKindIcon(const QString& caption);
