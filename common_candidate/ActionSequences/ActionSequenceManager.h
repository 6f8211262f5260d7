// Builds action sequences by key during a frame and starts them all at one point of the frame loop
// (the dispatch, once per frame, in the order their keys were first requested). Sequences are
// pooled: one that has run, failed or not, is reset and reused.
//
// A key first requested while the dispatch is starting sequences (by a callback or task that runs
// at once) waits for the next frame's dispatch: the dispatch starts and then forgets only the keys
// it began with, and only their nested sequences. A request during the dispatch for a key that has
// started gets that running sequence, unless it has already finished; then a new one is built for
// the next frame.
#pragma once

#include "ActionSequences/ActionSequence.h"
#include "ActionSequences/IActionSequenceManager.h"
#include "Initalizables/IInitializable.h"
#include "rx/ReactiveProperty.h"
#include "system/OrderedMap.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/PlayerLoop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kavo::ActionSequences {

class ActionSequenceManager final : public IActionSequenceManager,
                                    public Initializables::IInitializable,
                                    public rx::IDisposable {
public:
    explicit ActionSequenceManager(tasks::PlayerLoopTiming playerLoopTiming);
    // Stops the dispatch loop; sequences already started run to their end.
    ~ActionSequenceManager() override;
    ActionSequenceManager(const ActionSequenceManager&) = delete;
    ActionSequenceManager& operator=(const ActionSequenceManager&) = delete;

    sys::Ref<IActionSequence> Get(const sys::Any& key) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAnySequenceRunning() const override {
        return isAnySequenceRunning_;
    }

    // A sequence that runs as part of phase `index` of the sequence built under `parentId` (which is
    // requested too): joined once to that phase's last step under the key "{id}_{parentId}_{index}".
    // It is not counted as running on its own.
    sys::Ref<IActionSequence> GetNested(const sys::Any& id, const sys::Any& parentId, std::int32_t index);
    // The key a nested sequence is kept under.
    static std::string NestedKey(const sys::Any& id, const sys::Any& parentId, std::int32_t index);

    // Starts the dispatch loop (again, when it ran before).
    void Initialize() override;
    // Stops the dispatch loop.
    void Dispose() override;

private:
    struct Entry {
        sys::Ref<ActionSequence> sequence;
        // Tells this request apart from a later one under the same key (pooled sequences recur).
        std::uint64_t id = 0;
        // Set once the dispatch has started it.
        std::optional<tasks::Task<>> run;
    };
    struct NestedEntry {
        sys::Ref<ActionSequence> sequence;
        sys::Any parentKey;
        std::uint64_t parentId = 0;
    };
    struct State {
        explicit State(tasks::PlayerLoopTiming timing) : playerLoopTiming(timing) {}
        tasks::PlayerLoopTiming playerLoopTiming;
        std::vector<sys::Ref<ActionSequence>> pool;
        sys::Ref<rx::ReactiveProperty<std::int32_t>> runningSequenceCount =
            sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
        sys::OrderedMap<sys::Any, Entry> actionSequencesBeingBuilt;
        sys::OrderedMap<std::string, NestedEntry> nestedActionSequencesBeingBuilt;
        std::uint64_t nextEntryId = 0;

        sys::Ref<ActionSequence> Take();
        Entry& Request(const sys::Any& key);
        void Dispatch(const sys::Ref<State>& self);
    };

    static tasks::Task<> DispatchLoop(sys::Ref<State> state, tasks::CancellationToken token);
    static tasks::Task<> Run(sys::Ref<State> state, sys::Ref<ActionSequence> sequence);
    static tasks::Task<> RunNested(sys::WeakRef<State> state, sys::Ref<ActionSequence> sequence);

    sys::Ref<State> state_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isAnySequenceRunning_;
    sys::Ref<tasks::CancellationTokenSource> cancellationTokenSource_;
};

} // namespace Kavo::ActionSequences
