#pragma once

#include "foundation/tables/TypedObjectList.h"
#include "toolkit/graphics/Picture.h"

class TQivTabSheet;

/// The description of one page, as the pages editor works on it.
struct TQivTabSheetProp {
    QString Title;
    QString LanguageCodes;
    /// The page that it describes; null for one that is still to be made.
    TQivTabSheet* TabSheet = nullptr;
    TPicture Picture;
};

/// The pages that a page control is to have, in their order.
class TQivTabSheetPropList : public TTypedObjectList<TQivTabSheetProp> {
public:
    int IndexOfTabSheet(const TQivTabSheet* sheet) const {
        const auto found = std::find_if(begin(), end(), [sheet](const auto& page) { return page->TabSheet == sheet; });
        return found == end() ? -1 : int(found - begin());
    }
};
