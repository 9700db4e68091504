#include "toolkit/components/Ownership.h"

#include "toolkit/components/Control.h"

#include <algorithm>

namespace {

QHash<const QObject*, TOwnedControls*>& ListsByOwner() {
    static QHash<const QObject*, TOwnedControls*> lists;
    return lists;
}

} // namespace

TControl* FindComponent(const QObject* owner, const QString& name) {
    const auto* controls = TOwnedControls::Find(owner);
    return controls ? controls->Named(name) : nullptr;
}

QList<TControl*> ComponentsOf(const QObject* owner) {
    const auto* controls = TOwnedControls::Find(owner);
    return controls ? controls->All() : QList<TControl*>();
}

QString UniqueComponentName(const QObject* owner, const QString& base) {
    auto* controls = TOwnedControls::Find(owner);
    return controls ? controls->UniqueName(base) : base + u'1';
}

TOwnedControls::TOwnedControls(QObject& owner) : QObject(&owner), FOwner(&owner) {
    ListsByOwner().insert(FOwner, this);
}

TOwnedControls::~TOwnedControls() {
    while (!FControls.isEmpty())
        delete FControls.last();
    ListsByOwner().remove(FOwner);
}

TOwnedControls* TOwnedControls::Find(const QObject* owner) {
    return ListsByOwner().value(owner);
}

TOwnedControls& TOwnedControls::Of(QObject& owner) {
    auto* controls = Find(&owner);
    return controls ? *controls : *new TOwnedControls(owner);
}

void TOwnedControls::Add(TControl& control) {
    FControls.append(&control);
    Index(control);
    connect(&control, &QObject::objectNameChanged, this, [this, &control] {
        Unindex(control);
        Index(control);
    });
}

void TOwnedControls::Remove(TControl& control) {
    disconnect(&control, nullptr, this, nullptr);
    Unindex(control);
    FControls.removeAt(FControls.lastIndexOf(&control));
}

QString TOwnedControls::UniqueName(const QString& base) {
    int& number = FFirstFreeNumber[base.toLower()];
    number = std::max(number, 1);
    while (Named(base + QString::number(number)))
        ++number;
    return base + QString::number(number);
}

void TOwnedControls::Index(TControl& control) {
    const QString key = control.objectName().toLower();
    if (key.isEmpty() || FByName.contains(key))
        return;
    FByName.insert(key, &control);
    FKeys.insert(&control, key);
}

void TOwnedControls::Unindex(TControl& control) {
    if (FByName.remove(FKeys.take(&control)))
        FFirstFreeNumber.clear();
}
