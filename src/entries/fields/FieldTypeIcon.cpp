#include "entries/fields/FieldTypeIcon.h"

#include "toolkit/ui/Icons.h"

QIcon FieldTypeIcon(TJixFieldType type) {
    switch (type) {
    case cftText:
        return Icon("insert-text");
    case cftDropDown:
        return Icon("format-list-unordered");
    case cftLogic:
        return Icon("checkbox");
    case cftFile:
        return Icon("document-new");
    case cftFileOrFolder:
        return Icon("document-open-folder");
    case cftMemo:
        return Icon("format-justify-fill");
    case cftImage:
    case cftTreeIcon:
        return Icon("insert-image");
    }
    return {};
}
