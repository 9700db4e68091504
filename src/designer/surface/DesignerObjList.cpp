#include "designer/surface/DesignerObjList.h"

int TDesignerObjList::Add(const QString& realName, const QString& niceObjClass, bool isRealObj) {
    return Add(std::make_unique<TDesignerObj>(TDesignerObj{realName, isRealObj, NiceNameOf(realName), niceObjClass}));
}

void TDesignerObjList::Delete(const QString& realName) {
    if (const int index = IndexOfRealName(realName); index >= 0)
        Delete(index);
}

int TDesignerObjList::IndexOfRealName(const QString& realName) const {
    // Every change of the selection asks. Names share a long prefix, so their length and end rule them out soonest.
    const auto found = std::ranges::find_if(*this, [&realName](const auto& object) {
        const QString& name = object->RealName;
        return name.size() == realName.size() &&
               std::equal(name.rbegin(), name.rend(), realName.rbegin(),
                          [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); });
    });
    return found == end() ? -1 : int(found - begin());
}

void TDesignerObjList::Rename(const QString& oldName, const QString& newName) {
    const int index = IndexOfRealName(oldName);
    if (index < 0)
        return;
    GetItem(index)->RealName = newName;
    GetItem(index)->NiceName = NiceNameOf(newName);
    SetActiveObj(index);
}

void TDesignerObjList::SetActiveObj(int index) const {
    if (OnSetActiveObj)
        OnSetActiveObj(IsListIndex(index, Count()) ? GetItem(index) : nullptr);
}
