#pragma once

#include "foundation/tables/TypedObjectList.h"

/// An object of the design, or its window, as the author knows it.
struct TDesignerObj {
    QString RealName;
    /// False for the window.
    bool IsRealObj = true;
    QString NiceName;
    /// The caption of its kind.
    QString NiceObjClass;
};

/// The objects of the open design by name. It is never stored, but rebuilt whenever a design is read.
class TDesignerObjList : public TTypedObjectList<TDesignerObj> {
public:
    using TTypedObjectList::Add;
    using TTypedObjectList::Delete;

    int Add(const QString& realName, const QString& niceObjClass, bool isRealObj);
    void Delete(const QString& realName);
    /// Without regard to case; -1 when there is none.
    int IndexOfRealName(const QString& realName) const;
    /// Also makes the entry the active one.
    void Rename(const QString& oldName, const QString& newName);

    /// These report null for an entry that the list does not have.
    void SetActiveObj(int index) const;
    void SetActiveObj(const QString& realName) const { SetActiveObj(IndexOfRealName(realName)); }

    std::function<QString(const QString& realName)> OnGetNiceName;
    std::function<void(const TDesignerObj* object)> OnSetActiveObj;

private:
    QString NiceNameOf(const QString& realName) const { return OnGetNiceName ? OnGetNiceName(realName) : QString(); }
};
