#pragma once

#include "foundation/tables/StringStrList.h"
#include "menu/model/JixField.h"
#include "menu/model/QivMenu.h"
#include "menu/model/StreamIni.h"
#include "toolkit/graphics/ImageList.h"

/// What a project archive holds besides its page objects and its content tree, which have owners of their own.
struct TMenuProject {
    /// A GUID without braces.
    QString ProjectID;
    TJixFieldList Fields;
    TStreamIni ProjectSettings;
    /// The style of the menu window; a design file holds only this and the page objects.
    TStreamIni DesignSettings;
    /// The language file of each language code.
    TStringStrList LngFiles;
    TMenuList Menus;
    TImageList TreeIcons;
};

/// The versions of the two parts that we read and write.
inline constexpr int ProjectFileVersion = 7;
inline constexpr int DesignFileVersion = 4;

/// The project settings that hold the default icons.
inline constexpr char DefNodeImgIdxCatKey[] = "DefNodeImgIdxCat";
inline constexpr char DefNodeImgIdxEntryKey[] = "DefNodeImgIdxEntry";
