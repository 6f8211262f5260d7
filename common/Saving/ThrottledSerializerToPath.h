// Turns any number of save requests in a frame into one write per object at the end of the
// frame, to the last path given for it. The frame loop calls Flush() at the last point of the
// post-late update; the optional callback tells it that a pass is waiting.
#pragma once

#include "Saving/ISerializerToPath.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Kavo::Saving {

class ThrottledSerializerToPath : public ISerializerToPath {
public:
    explicit ThrottledSerializerToPath(sys::Ref<ISerializerToPath> internalSerializer,
                                       std::function<void()> requestEndOfFrame = nullptr);

    // Records the path as the object's pending one; writes nothing itself.
    void SerializeObjectTo(const SerializableRef& obj, const std::string& path) override;

    // The end-of-frame pass: each pending object once, in the order first queued. A failing write
    // is logged and does not keep the others from being written.
    void Flush();

    bool IsScheduledForEndOfFrame() const { return isScheduledForEndOfFrame; }
    std::size_t PendingCount() const { return objectsToSerializeEndOfFrame.size(); }

private:
    sys::Ref<ISerializerToPath> internalSerializer;
    std::vector<std::pair<SerializableRef, std::string>> objectsToSerializeEndOfFrame;
    bool isScheduledForEndOfFrame = false;
    std::function<void()> requestEndOfFrame;
};

} // namespace Kavo::Saving
