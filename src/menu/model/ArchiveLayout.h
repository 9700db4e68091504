#pragma once

#include <QString>

// The names inside a project archive (.jix) or design file (.jxd), which reader and writer have to agree on.

inline constexpr char MainMember[] = "Main.xml";
inline constexpr char PageObjectsMember[] = "GuiBin.dat";

inline QString TreeIconMember(int index) {
    return QString("TreeIcons\\%1.bmp").arg(index);
}

inline QString TreeIconMaskMember(int index) {
    return QString("TreeIcons\\%1Mask.bmp").arg(index);
}

inline constexpr char RootElement[] = "VantreloLumid";
inline constexpr char VersionPath[] = "Main\\Version";
inline constexpr char GeneratorPath[] = "Main\\Generator";
inline constexpr char IdPath[] = "Main\\ID";
inline constexpr char FieldsPath[] = "Fields";
inline constexpr char SettingsPath[] = "Settings";
inline constexpr char LngFilesPath[] = "LngFiles";
inline constexpr char ContentTreePath[] = "ContentTree";
inline constexpr char MenusPath[] = "Menus";

/// It has a version, a generator and settings of its own, under the same paths.
inline constexpr char DesignPath[] = "DES";
