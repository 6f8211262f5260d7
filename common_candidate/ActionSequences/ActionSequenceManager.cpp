/*
 * Hands out sequences by key and starts the waiting ones on each turn of the dispatch loop.
 * Request adds and counts an entry, Dispatch starts it through Run, and Run resets the sequence,
 * pools it and lowers the count when it ends. A nested sequence is instead a task inside its
 * parent's step. The loop and the runs hold State rather than the manager, so they can outlast it.
 * Nothing starts before Initialize is called.
 */
#include "ActionSequences/ActionSequenceManager.h"

#include "ActionSequences/IActionSequenceExtensions.h"
#include "rx/Operators.h"
#include "system/Format.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <exception>
#include <utility>

namespace Kavo::ActionSequences {

// The running flag is built from state_, so state_ must stay declared before it. A count going
// from 1 to 2 leaves the flag true and notifies no one.
ActionSequenceManager::ActionSequenceManager(tasks::PlayerLoopTiming playerLoopTiming)
    : state_(sys::MakeRef<State>(playerLoopTiming)),
      isAnySequenceRunning_(rx::ToReadOnlyReactiveProperty(rx::DistinctUntilChanged(
          rx::Select(state_->runningSequenceCount, [](const std::int32_t& count) { return count > 0; })))) {}

ActionSequenceManager::~ActionSequenceManager() {
    Dispose();
}

sys::Ref<ActionSequence> ActionSequenceManager::State::Take() {
    if (pool.empty()) {
        return sys::MakeRef<ActionSequence>();
    }
    auto sequence = std::move(pool.back());
    pool.pop_back();
    return sequence;
}

// The returned reference points into the map, so use it before anything else can change the map.
ActionSequenceManager::Entry& ActionSequenceManager::State::Request(const sys::Any& key) {
    Entry* entry = actionSequencesBeingBuilt.find(key);
    if (entry && !(entry->run && entry->run->IsCompleted())) {
        return *entry;
    }
    // New, or started by this dispatch and finished already (its sequence is back in the pool).
    Entry fresh{Take(), ++nextEntryId, std::nullopt};
    // Counted from the request on, so a sequence still being built already makes the running flag
    // true.
    runningSequenceCount->SetValue(runningSequenceCount->Value() + 1);
    return actionSequencesBeingBuilt.set(key, std::move(fresh));
}

sys::Ref<IActionSequence> ActionSequenceManager::Get(const sys::Any& key) {
    return state_->Request(key).sequence;
}

std::string ActionSequenceManager::NestedKey(const sys::Any& id, const sys::Any& parentId,
                                             std::int32_t index) {
    return sys::Format("{0}_{1}_{2}", {id, parentId, sys::Any(index)});
}

sys::Ref<IActionSequence> ActionSequenceManager::GetNested(const sys::Any& id, const sys::Any& parentId,
                                                           std::int32_t index) {
    const Entry& parent = state_->Request(parentId);
    sys::Ref<ActionSequence> parentSequence = parent.sequence;
    const std::uint64_t parentEntry = parent.id;
    std::string key = NestedKey(id, parentId, index);
    auto& nested = state_->nestedActionSequencesBeingBuilt;
    NestedEntry* entry = nested.find(key);
    // A nested entry belongs to one request of its parent. If the parent key was requested anew,
    // say as id 8 after id 7, the entry made for 7 no longer matches, and a new sequence is joined
    // to the new parent.
    if (!entry || entry->parentId != parentEntry) {
        auto sequence = state_->Take();
        // State holds the parent sequence, which holds this factory; a strong reference here would
        // close a cycle and keep State alive.
        sys::WeakRef<State> weak = state_;
        IActionSequenceExtensions::Group(*parentSequence, index,
                                         [weak, sequence] { return RunNested(weak, sequence); });
        entry = &nested.set(key, NestedEntry{sequence, parentId, parentEntry});
    }
    return entry->sequence;
}

void ActionSequenceManager::State::Dispatch(const sys::Ref<State>& self) {
    // Only the keys present now; a key added by what starts here is appended after them.
    const std::size_t count = actionSequencesBeingBuilt.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = (actionSequencesBeingBuilt.begin() + static_cast<std::ptrdiff_t>(i))->second;
        auto sequence = entry.sequence;
        auto run = Run(self, sequence);
        // Starting it may have added keys and moved the entries: find it again.
        (actionSequencesBeingBuilt.begin() + static_cast<std::ptrdiff_t>(i))->second.run = std::move(run);
    }
    sys::OrderedMap<sys::Any, Entry> waiting;
    for (auto& [key, entry] : actionSequencesBeingBuilt) {
        // Entries without a run were added during the loop above; they move over in their order
        // and wait for the next dispatch.
        if (!entry.run) {
            waiting.insert(key, std::move(entry));
        }
    }
    actionSequencesBeingBuilt = std::move(waiting);
    sys::OrderedMap<std::string, NestedEntry> waitingNested;
    for (auto& [key, nested] : nestedActionSequencesBeingBuilt) {
        const Entry* parent = actionSequencesBeingBuilt.find(nested.parentKey);
        // Comparing ids as well as keys drops a nested sequence whose parent has started, even
        // when the same key is waiting again under a new request.
        if (parent && parent->id == nested.parentId) {
            waitingNested.insert(key, std::move(nested));
        }
    }
    nestedActionSequencesBeingBuilt = std::move(waitingNested);
}

// Both references are taken by value, so the coroutine keeps the state and the sequence alive
// until it ends.
tasks::Task<> ActionSequenceManager::Run(sys::Ref<State> state, sys::Ref<ActionSequence> sequence) {
    try {
        co_await sequence->Run();
    } catch (const sys::OperationCanceledException&) {
        // A cancelled step ends its sequence; nothing failed.
    } catch (...) {
        // Logged here rather than left unobserved, so that the sequence still goes back to the pool
        // and stops counting as running.
        sys::Log::CurrentException();
    }
    // Reset comes before pooling, so that Take hands out empty sequences. The count drops last: an
    // observer that reacts by requesting a sequence finds this one in the pool.
    sequence->Reset();
    state->pool.push_back(sequence);
    state->runningSequenceCount->SetValue(state->runningSequenceCount->Value() - 1);
}

tasks::Task<> ActionSequenceManager::RunNested(sys::WeakRef<State> weak, sys::Ref<ActionSequence> sequence) {
    std::exception_ptr failure;
    try {
        co_await sequence->Run();
    } catch (...) {
        // Held back so that the reset and the return to the pool happen on failure too.
        // Cancellation is also caught here and passed on to the parent.
        failure = std::current_exception();
    }
    sequence->Reset();
    // When State is gone there is no pool to return to, and the sequence is simply released.
    if (auto state = weak.lock()) {
        state->pool.push_back(sequence);
    }
    if (failure) {
        // The parent's step fails with it.
        std::rethrow_exception(failure);
    }
}

tasks::Task<> ActionSequenceManager::DispatchLoop(sys::Ref<State> state, tasks::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        try {
            co_await tasks::Yield(state->playerLoopTiming, token);
        } catch (const sys::OperationCanceledException&) {
            // Cancellation during the wait is the normal way to stop, so the loop ends without an
            // error.
            co_return;
        }
        state->Dispatch(state);
    }
}

void ActionSequenceManager::Initialize() {
    // Stops an earlier loop first, so that two loops never dispatch the same state. Requests made
    // before this call are kept in state_ and start with the new loop.
    Dispose();
    cancellationTokenSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
    DispatchLoop(state_, cancellationTokenSource_->Token()).Forget();
}

void ActionSequenceManager::Dispose() {
    // Taking the source out of the member makes a second call do nothing, which lets Initialize
    // and the destructor call this freely.
    if (auto source = std::exchange(cancellationTokenSource_, nullptr)) {
        source->Cancel();
        source->Dispose();
    }
}

} // namespace Kavo::ActionSequences
