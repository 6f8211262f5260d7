/*
 * Queues save requests and passes them to the inner serializer in one pass, run at the end of the
 * frame or by Flush(). The queue, the scheduled flag and the pass counter sit in a shared state
 * that the waiting coroutine co-owns.
 */
#include "Saving/ThrottledSerializerToPath.h"

#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"

namespace Kavo::Saving {

ThrottledSerializerToPath::ThrottledSerializerToPath(sys::Ref<ISerializerToPath> internalSerializer)
    : state_(std::make_shared<State>()) {
    state_->internalSerializer = std::move(internalSerializer);
}

void ThrottledSerializerToPath::SerializeObjectTo(const SerializableRef& obj, const std::string& path) {
    auto& pendingWrites = state_->objectsToSerializeEndOfFrame;
    bool found = false;
    for (auto& [pending, pendingPath] : pendingWrites) {
        if (pending.SameObject(obj)) {
            // The entry keeps its place and takes the new path: A to x, B to y, A to z writes A to
            // z, then B to y.
            pendingPath = path;
            found = true;
            break;
        }
    }
    if (!found) {
        pendingWrites.emplace_back(obj, path);
    }
    if (state_->isScheduledForEndOfFrame || !tasks::PlayerLoop::Current()) {
        return;
    }
    state_->isScheduledForEndOfFrame = true;
    WriteAtEndOfFrame(state_, state_->passes).Forget();
}

tasks::Task<> ThrottledSerializerToPath::WriteAtEndOfFrame(std::shared_ptr<State> state, std::uint64_t pass) {
    try {
        co_await tasks::Yield(tasks::PlayerLoopTiming::LastPostLateUpdate);
    } catch (const sys::OperationCanceledException&) {
        // The loop shut down: the requests stay pending for Flush() or the next request's pass.
        if (state->passes == pass) {
            state->isScheduledForEndOfFrame = false;
        }
        co_return;
    }
    // Scheduled at count 4, this pass finds 5 if a Flush() came first, and writes nothing.
    if (state->passes == pass) {
        WritePending(*state);
    }
}

void ThrottledSerializerToPath::Flush() {
    WritePending(*state_);
}

void ThrottledSerializerToPath::WritePending(State& state) {
    // Requests made by a write during the pass go to the next pass.
    auto pending = std::move(state.objectsToSerializeEndOfFrame);
    state.objectsToSerializeEndOfFrame.clear();
    // Lowered before the writes, so that a request made by one of them can schedule its own pass.
    state.isScheduledForEndOfFrame = false;
    ++state.passes;
    for (const auto& [obj, path] : pending) {
        try {
            state.internalSerializer->SerializeObjectTo(obj, path);
        } catch (const std::exception& e) {
            // Logged, and written again with the object's next change.
            sys::Log::Exception(e);
        }
    }
}

} // namespace Kavo::Saving
