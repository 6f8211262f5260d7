/*
 * Keeps one handler for the whole program and passes each member write to it, throwing when none
 * is installed.
 */
#include "ReactiveAssets/Runtime/ReflectionSet.h"

#include "system/Exceptions.h"

namespace Kavo::ReactiveAssets {

namespace {
// A function-local static is built on first use, so a handler can be installed even during static
// initialisation elsewhere.
ReflectionSet::Handler& TheHandler() {
    static ReflectionSet::Handler handler;
    return handler;
}
} // namespace

void ReflectionSet::SetHandler(Handler handler) {
    TheHandler() = std::move(handler);
}

bool ReflectionSet::HasHandler() {
    return static_cast<bool>(TheHandler());
}

void ReflectionSet::Set(sys::Type type, const sys::Any& target, const std::string& propertyName,
                        const sys::Any& value) {
    const Handler& handler = TheHandler();
    if (!handler) {
        throw sys::InvalidOperationException("ReflectionSet is only available in editor mode");
    }
    handler(type, target, propertyName, value);
}

} // namespace Kavo::ReactiveAssets
