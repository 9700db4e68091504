#include "toolkit/components/ClassRegistry.h"

#include "toolkit/text/Format.h"

namespace {

QHash<QString, TControlFactory>& Factories() {
    static QHash<QString, TControlFactory> factories;
    return factories;
}

} // namespace

void RegisterControlFactory(const QString& className, TControlFactory factory) {
    Factories().insert(className.toLower(), std::move(factory));
}

std::unique_ptr<TControl> CreateControl(const QString& className) {
    const TControlFactory factory = Factories().value(className.toLower());
    if (!factory)
        throw EClassNotFound(Format("Klasse %s nicht gefunden", className));
    return factory();
}
