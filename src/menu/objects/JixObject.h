#pragma once

#include "menu/model/JixInfo.h"
#include "toolkit/components/Control.h"

/// The kinds of object that an author can put on a page.
enum TJixKind {
    jkLabel,
    jkPanel,
    jkButton,
    jkImage,
    jkMemo,
    jkScrollBox,
    jkTree,
    jkPageControl,
    jkWebBrowser,
    jkComboBox
};

/// What all menu objects share besides being controls: a kind and an action record. A class derives from its control
/// and from this, and declares the property: Q_PROPERTY(TJixInfo JixInfo READ JixInfo WRITE SetJixInfo)
class TJixObject {
public:
    TJixKind Kind() const { return FKind; }
    TControl& Control() const { return FControl; }

    const TJixInfo& JixInfo() const { return FJixInfo; }
    void SetJixInfo(const TJixInfo& info);

    /// An object in the designer does not react to the user, and is framed where it would otherwise be invisible.
    bool IsDesigning() const { return FJixInfo.JixDesigning; }
    void SetDesigning(bool designing);

protected:
    TJixObject(TControl& control, TJixKind kind) : FControl(control), FKind(kind) {}
    virtual ~TJixObject() = default;

    virtual void DesigningChanged() {}

private:
    TControl& FControl;
    TJixKind FKind;
    TJixInfo FJixInfo;
};

/// Null for anything that is no menu object, such as a page of a page control.
inline TJixObject* JixObjectOf(QObject* object) {
    return dynamic_cast<TJixObject*>(object);
}

inline const TJixObject* JixObjectOf(const QObject* object) {
    return dynamic_cast<const TJixObject*>(object);
}

/// Black Tahoma 9, with which most objects start.
TFont DefaultObjectFont();
