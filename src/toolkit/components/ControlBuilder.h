#pragma once

#include "toolkit/components/ComponentStream.h"

#include <QPointer>

/// Turns the objects of one stream into controls: first each is built, then all are finished together.
class TControlBuilder {
public:
    explicit TControlBuilder(const TReadHooks& hooks) : FHooks(hooks) {}

    /// Without an owner, the new control owns its descendants itself. Nothing of it is left when this throws.
    void Build(const TStreamObject& object, QObject* owner, QWidget* parent);

    /// Resolves the references, settles the tab order, calls Loaded and the last hook; gives the top-level controls.
    QList<TControl*> Finish();

    /// Deletes what has been built.
    void Discard();

private:
    struct TReference {
        QPointer<TControl> Control;
        TStreamProperty Property;
    };

    std::unique_ptr<TControl> Create(const TStreamObject& object, QObject* owner, QWidget* parent);
    void Name(TControl& control, const QString& storedName);
    void Restore(TControl& control, const TStreamProperty& property);
    void ResolveReferences();
    void SettleTabOrder();

    const TReadHooks& FHooks;
    QList<QPointer<TControl>> FTopLevel;
    /// Children come before their parents.
    QList<QPointer<TControl>> FBuilt;
    QList<TReference> FReferences;
    /// A reference means the control that had the name in the stream, even if the hook has renamed it.
    QHash<QString, QPointer<TControl>> FByStoredName;
};
