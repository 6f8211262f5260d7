// Turns any number of save requests in a frame into one write per object at the end of the
// frame, to the last path given for it. The first request of a frame schedules the pass at the
// frame's last post-late-update point; Flush() writes what is pending at once (at shutdown).
#pragma once

#include "Saving/ISerializerToPath.h"
#include "tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kavo::Saving {

class ThrottledSerializerToPath : public ISerializerToPath {
public:
    explicit ThrottledSerializerToPath(sys::Ref<ISerializerToPath> internalSerializer);

    // Records the path as the object's pending one and schedules the end-of-frame pass; writes
    // nothing itself. Without a frame loop the requests wait for Flush().
    void SerializeObjectTo(const SerializableRef& obj, const std::string& path) override;

    // Writes each pending object once, in the order first queued, as the end-of-frame pass does;
    // the game calls it when it quits, so the last change of a run is written. A failing write is
    // logged and does not keep the others from being written.
    void Flush();

    bool IsScheduledForEndOfFrame() const { return state_->isScheduledForEndOfFrame; }
    std::size_t PendingCount() const { return state_->objectsToSerializeEndOfFrame.size(); }

private:
    // Shared with the scheduled pass, which so still writes what was requested when the
    // serializer itself is dropped before the end of the frame.
    struct State {
        sys::Ref<ISerializerToPath> internalSerializer;
        std::vector<std::pair<SerializableRef, std::string>> objectsToSerializeEndOfFrame;
        bool isScheduledForEndOfFrame = false;
        // Bumped by every pass, so a scheduled pass that a Flush() came before does nothing.
        std::uint64_t passes = 0;
    };

    static tasks::Task<> WriteAtEndOfFrame(std::shared_ptr<State> state, std::uint64_t pass);
    static void WritePending(State& state);

    std::shared_ptr<State> state_;
};

} // namespace Kavo::Saving
