#include "engine/Object.h"

#include "system/Type.h"

#include <atomic>

namespace engine {

std::int32_t Object::NextInstanceId() {
    // Assets may load off the main thread.
    static std::atomic<std::int32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::string Object::ToString() const {
    return Name() + " (" + sys::TypeOfInstance(*this).Name() + ")";
}

} // namespace engine
