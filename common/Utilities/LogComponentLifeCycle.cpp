/*
 * Joins the owning object's name, or the component's own name when it has no owner, to the given
 * point.
 */
#include "Utilities/LogComponentLifeCycle.h"

#include "engine/GameObject.h"
#include "system/Log.h"

namespace Kavo::Utilities {

void LogComponentLifeCycle::Log(const char* point) const {
    auto* object = Owner();
    sys::Log::Info((object ? object->Name() : Name()) + " " + point, object);
}

} // namespace Kavo::Utilities
