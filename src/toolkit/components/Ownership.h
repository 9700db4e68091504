#pragma once

#include "toolkit/Exception.h"

#include <QHash>
#include <QList>
#include <QObject>

class TControl;

// Besides its parent, which shows it, a control may have an owner: any object, usually the window of a design.
// The owner is the scope in which the control's name is unique, and deletes the control at the latest with itself.

/// A control's name that is no identifier or is already taken.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

/// Without regard to case; null when there is none, or no owner.
TControl* FindComponent(const QObject* owner, const QString& name);

template <typename T>
T* FindComponent(const QObject* owner, const QString& name) {
    return qobject_cast<T*>(FindComponent(owner, name));
}

/// In the order in which the owner got them.
QList<TControl*> ComponentsOf(const QObject* owner);

/// `base` followed by the smallest number from 1 on that no control of the owner has.
QString UniqueComponentName(const QObject* owner, const QString& base);

/// The controls of one owner. It lives as a child of that owner; only TControl has to deal with it.
class TOwnedControls : public QObject {
public:
    static TOwnedControls* Find(const QObject* owner);
    static TOwnedControls& Of(QObject& owner);
    ~TOwnedControls() override;

    void Add(TControl& control);
    void Remove(TControl& control);

    const QList<TControl*>& All() const { return FControls; }
    TControl* Named(const QString& name) const { return FByName.value(name.toLower()); }
    QString UniqueName(const QString& base);

private:
    explicit TOwnedControls(QObject& owner);

    void Index(TControl& control);
    void Unindex(TControl& control);

    const QObject* FOwner;
    QList<TControl*> FControls;
    QHash<QString, TControl*> FByName;
    QHash<const TControl*, QString> FKeys;
    /// Per base, a number below which every name is taken. It spares thousands of copies a search from 1 each.
    QHash<QString, int> FFirstFreeNumber;
};
