#include "menu/model/PageReference.h"

#include "foundation/text/NumberTexts.h"
#include "menu/controls/QivPageControl.h"
#include "menu/model/JixTypes.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"

namespace {

constexpr char PageControlKind[] = "Seiten";

TPageReferenceCheck CheckPageNumber(const TPageReference& reference, TQivPageControl& control) {
    if (!IsIntegerText(reference.PageNr, false)) {
        return {Format("Eigenschaft \"%s\" verweist auf die ungültige Seite \"%s\". Eine Seite muss eine Zahl sein.",
                       reference.PagePropCaption, reference.PageNr)};
    }
    const int number = StrToInt(reference.PageNr);
    if (number == -1 || number == -2 || (number > 0 && control.HasPage(number - 1)))
        return {.PageControl = &control};
    return {Format("Eigenschaft \"%s\" verweist auf die Seite %s. Diese exsitiert im %s-Objekt \"%s\" jedoch nicht.",
                   reference.PagePropCaption, reference.PageNr, PageControlKind, reference.ObjName),
            &control};
}

} // namespace

TPageReferenceCheck CheckPageReference(const TPageReference& reference, const QObject* owner) {
    if (reference.ObjName.isEmpty())
        return {Format("Eigenschaft \"%s\" muss ein Seiten-Objekt enhalten.", reference.ObjPropCaption)};

    TControl* object = FindComponent(owner, MakeObjectName(reference.ObjName));
    if (!object) {
        return {Format("Eigenschaft \"%s\" verweist auf das nicht existierende Objekt \"%s\".",
                       reference.ObjPropCaption, reference.ObjName)};
    }
    auto* control = qobject_cast<TQivPageControl*>(object);
    if (!control) {
        return {
            Format("Eigenschaft \"%s\" muss auf ein %s-Objekt verweisen. Verwiesen wird aber auf das Objekt \"%s\".",
                   reference.ObjPropCaption, PageControlKind, reference.ObjName)};
    }
    return reference.CheckPage ? CheckPageNumber(reference, *control) : TPageReferenceCheck();
}
