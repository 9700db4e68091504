#pragma once

#include "toolkit/components/Control.h"

#include <functional>
#include <memory>

/// A stream that names a class which nobody has registered.
class EClassNotFound : public EReadError {
public:
    using EReadError::EReadError;
};

using TControlFactory = std::function<std::unique_ptr<TControl>()>;
void RegisterControlFactory(const QString& className, TControlFactory factory);

/// Lets streams create the class: under its own name, or under another one that is only read.
template <typename T>
void RegisterControlClass(const QString& className = T::staticMetaObject.className()) {
    RegisterControlFactory(className, [] { return std::make_unique<T>(); });
}

/// The name counts without regard to case. Throws EClassNotFound.
std::unique_ptr<TControl> CreateControl(const QString& className);
