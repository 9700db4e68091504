#pragma once

#include "foundation/settings/QivIni.h"
#include "project/EditorContext.h"
#include "toolkit/graphics/ImageList.h"

/// Lets the user edit an image list and choose up to two of its images.
struct TQivImageListEditor {
    /// True after OK; only then have the list and the two indexes changed.
    bool Execute();

    TImageList ImageList{};
    QString Caption;
    /// Without one there is no help button.
    int HelpContext = 0;
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;

    /// -1 for none.
    int UserImgIdx1 = 0;
    int UserImgIdx2 = 0;
    /// What each image is for. Without the first there is no choice at all.
    QString UserImgIdx1Caption;
    QString UserImgIdx2Caption;
};

/// Edits the icons of the content tree and the two that new nodes get. True when the project has taken them.
bool EditTreeIcons(TEditorContext& context);
