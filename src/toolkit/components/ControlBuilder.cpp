#include "toolkit/components/ControlBuilder.h"

#include "toolkit/components/Properties.h"
#include "toolkit/components/WinControl.h"
#include "toolkit/text/Format.h"

#include <algorithm>
#include <climits>

namespace {

QList<TControl*> Survivors(const QList<QPointer<TControl>>& controls) {
    QList<TControl*> result;
    for (const auto& control : controls) {
        if (control)
            result.append(control);
    }
    return result;
}

} // namespace

void TControlBuilder::Build(const TStreamObject& object, QObject* owner, QWidget* parent) {
    FTopLevel.append(Create(object, owner, parent).release());
}

std::unique_ptr<TControl> TControlBuilder::Create(const TStreamObject& object, QObject* owner, QWidget* parent) {
    std::unique_ptr<TControl> control = CreateControl(object.ClassName);
    if (!object.Children.empty() && !qobject_cast<TWinControl*>(control.get()))
        throw EReadError(Format("%s kann keine weiteren Objekte enthalten", object.Name));
    control->FLoading = true;
    control->SetOwner(owner);
    Name(*control, object.Name);
    control->SetParent(parent);

    for (const TStreamProperty& property : object.Properties) {
        if (StoredRoleOf(*control, property.Name) == srReference)
            FReferences.append({control.get(), property});
        else
            Restore(*control, property);
    }
    for (const TStreamObject& child : object.Children)
        Create(child, owner ? owner : control.get(), control.get()).release();
    FBuilt.append(control.get());
    return control;
}

void TControlBuilder::Name(TControl& control, const QString& storedName) {
    QString name = storedName;
    if (FHooks.OnSetName)
        FHooks.OnSetName(control, name);
    try {
        control.SetName(name);
    } catch (const EComponentError& error) {
        throw EReadError(error.Message());
    }
    FByStoredName.insert(storedName.toLower(), &control);
}

void TControlBuilder::Restore(TControl& control, const TStreamProperty& property) {
    try {
        RestoreProperty(control, property, [&](const QString& name) -> QObject* {
            TControl* built = FByStoredName.value(name.toLower());
            return built ? built : FindComponent(control.Owner(), name);
        });
    } catch (const Exception& error) {
        const QString message =
            Format("Fehler beim Lesen von %s.%s: %s", control.Name(), property.Name, error.Message());
        if (!FHooks.OnError || !FHooks.OnError(message))
            throw EReadError(message);
        if (StoredRoleOf(control, property.Name) == srUnknown)
            control.FUnknownProperties.push_back(property);
    }
}

QList<TControl*> TControlBuilder::Finish() {
    // A reference that fails must not leave the controls loading for ever.
    std::exception_ptr failure;
    try {
        ResolveReferences();
    } catch (const EReadError&) {
        failure = std::current_exception();
    }
    SettleTabOrder();
    for (TControl* control : Survivors(FBuilt))
        control->FLoading = false;
    for (const auto& control : std::as_const(FBuilt)) {
        if (control)
            control->Loaded();
    }
    for (const auto& control : std::as_const(FTopLevel)) {
        if (control && FHooks.OnComponentRead)
            FHooks.OnComponentRead(*control);
    }
    if (failure)
        std::rethrow_exception(failure);
    return Survivors(FTopLevel);
}

void TControlBuilder::Discard() {
    qDeleteAll(Survivors(FTopLevel));
}

void TControlBuilder::ResolveReferences() {
    for (const TReference& reference : std::as_const(FReferences)) {
        if (reference.Control)
            Restore(*reference.Control, reference.Property);
    }
}

void TControlBuilder::SettleTabOrder() {
    QList<TWinControl*> windowed;
    for (TControl* control : Survivors(FBuilt)) {
        if (auto* winControl = qobject_cast<TWinControl*>(control))
            windowed.append(winControl);
    }
    std::ranges::stable_sort(windowed, {},
                             [](const TWinControl* control) { return control->FLoadedTabOrder.value_or(INT_MAX); });
    for (TWinControl* control : windowed)
        control->MoveToEndOfTabOrder();
}
