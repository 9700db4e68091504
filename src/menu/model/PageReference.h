#pragma once

#include <QString>

class QObject;
class TQivPageControl;

/// Two properties of an action that name a page control and one of its pages, counted from 1.
struct TPageReference {
    QString ObjName;
    QString PageNr;
    /// How messages call the two properties.
    QString ObjPropCaption;
    QString PagePropCaption;
    bool CheckPage = true;
};

/// The outcome of CheckPageReference.
struct TPageReferenceCheck {
    /// Empty when the reference is fine.
    QString Msg;
    /// Set only when the page number was examined.
    TQivPageControl* PageControl = nullptr;
};

/// Looks the control up among the page objects of `owner`. The page numbers -1 and -2 always pass.
TPageReferenceCheck CheckPageReference(const TPageReference& reference, const QObject* owner);
