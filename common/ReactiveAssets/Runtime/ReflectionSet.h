// The seam through which an import tool writes named members of a config's default value. The
// running game installs no handler, so every write fails as it did outside the editor.
#pragma once

#include "system/Any.h"
#include "system/Type.h"

#include <functional>
#include <string>

namespace Kavo::ReactiveAssets {

class ReflectionSet {
public:
    // Writes `value` into the member `propertyName`, declared by `type`, of `target`.
    using Handler = std::function<void(sys::Type type, const sys::Any& target,
                                       const std::string& propertyName, const sys::Any& value)>;

    // The importer installs its handler at start-up; an empty handler restores the game's behaviour.
    static void SetHandler(Handler handler);
    static bool HasHandler();

    // Throws InvalidOperationException "ReflectionSet is only available in editor mode" when no
    // handler is installed.
    static void Set(sys::Type type, const sys::Any& target, const std::string& propertyName,
                    const sys::Any& value);
};

} // namespace Kavo::ReactiveAssets
