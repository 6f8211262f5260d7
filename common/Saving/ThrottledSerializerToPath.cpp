#include "Saving/ThrottledSerializerToPath.h"

#include "system/Log.h"

namespace Kavo::Saving {

ThrottledSerializerToPath::ThrottledSerializerToPath(sys::Ref<ISerializerToPath> internalSerializer,
                                                     std::function<void()> requestEndOfFrame)
    : internalSerializer(std::move(internalSerializer)), requestEndOfFrame(std::move(requestEndOfFrame)) {}

void ThrottledSerializerToPath::SerializeObjectTo(const SerializableRef& obj, const std::string& path) {
    bool found = false;
    for (auto& [pending, pendingPath] : objectsToSerializeEndOfFrame) {
        if (pending.SameObject(obj)) {
            pendingPath = path;
            found = true;
            break;
        }
    }
    if (!found) {
        objectsToSerializeEndOfFrame.emplace_back(obj, path);
    }
    if (isScheduledForEndOfFrame) {
        return;
    }
    isScheduledForEndOfFrame = true;
    if (requestEndOfFrame) {
        requestEndOfFrame();
    }
}

void ThrottledSerializerToPath::Flush() {
    if (!isScheduledForEndOfFrame) {
        return;
    }
    // Requests made by a write during the pass go to the next pass.
    auto pending = std::move(objectsToSerializeEndOfFrame);
    objectsToSerializeEndOfFrame.clear();
    isScheduledForEndOfFrame = false;
    for (const auto& [obj, path] : pending) {
        try {
            internalSerializer->SerializeObjectTo(obj, path);
        } catch (const std::exception& e) {
            // Logged, and written again with the object's next change.
            sys::Log::Exception(e);
        }
    }
}

} // namespace Kavo::Saving
