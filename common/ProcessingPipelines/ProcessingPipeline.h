// The processing pipeline: processors ordered by priority, then by the order in which they took
// their place at that priority. Additions and removals wait for the start of the next Process.
#pragma once

#include "ProcessingPipelines/IProcessingPipeline.h"
#include "rx/Subject.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace Kavo::ProcessingPipelines {

// Where a processor runs: first by its priority (as a float, so priorities that convert to the
// same float are equal), then by its place among the processors of that priority. The place is
// the first free one, so a place freed by an applied removal is taken again, but a crowded
// priority never spills into the range of the next one.
struct ProcessorKey {
    float priority = 0.0f;
    uint32_t place = 0;

    bool operator==(const ProcessorKey&) const = default;
    bool operator<(const ProcessorKey& other) const {
        return priority < other.priority || (priority == other.priority && place < other.place);
    }
};

template <class T> class ProcessingPipeline : public IProcessingPipeline<T> {
public:
    using typename IReadOnlyProcessingPipeline<T>::ValueType;
    using typename IReadOnlyProcessingPipeline<T>::ProcessDelegate;
    using typename IProcessingPipeline<T>::ProcessFunction;

    ProcessingPipeline() : state_(std::make_shared<State>()) {}
    ProcessingPipeline(const ProcessingPipeline&) = delete;
    ProcessingPipeline& operator=(const ProcessingPipeline&) = delete;

    using IProcessingPipeline<T>::AddProcessor;

    sys::Ref<rx::IDisposable> AddProcessor(sys::Ref<ProcessDelegate> processor,
                                           sys::Ref<rx::IObservable<rx::Unit>> updateObservable,
                                           int32_t priority) override {
        if (!processor) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'processor')");
        }
        State& s = *state_;
        if (s.updateCallbacks.contains(processor.get())) {
            throw sys::ArgumentException("An item with the same key has already been added.");
        }
        const ProcessorKey key = s.FreeKey(static_cast<float>(priority));
        s.processorsToAdd.emplace(key, processor);

        std::weak_ptr<State> weak = state_;
        // The entry is reserved before subscribing: a signal delivered during the subscription
        // is forwarded too, and may lead a subscriber to add processors meanwhile.
        auto& slot = s.updateCallbacks[processor.get()];
        if (updateObservable) {
            slot = updateObservable->Subscribe([weak](const rx::Unit&) {
                if (auto alive = weak.lock()) {
                    alive->onUpdated->OnNext(rx::Unit{});
                }
            });
        }
        s.onUpdated->OnNext(rx::Unit{});
        return sys::MakeRef<Handle>(std::move(weak), key, std::move(processor));
    }

    sys::Ref<rx::IDisposable> AddProcessor(ProcessFunction processor,
                                           sys::Ref<rx::IObservable<rx::Unit>> updateObservable,
                                           int32_t priority) override {
        if (!processor) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'processor')");
        }
        auto wrapper = sys::MakeRef<ProcessDelegate>(
            [function = std::move(processor)](ValueType& value) { value = function(value); });
        return AddProcessor(std::move(wrapper), std::move(updateObservable), priority);
    }

    void Process(ValueType& input) override {
        State& s = *state_;
        // A pass started from inside a running pass (outside the contract) leaves the pending
        // changes alone, so the outer pass never walks a map that changed under it.
        if (s.depth == 0) {
            s.ApplyPendingChanges();
        }
        ++s.depth;
        struct DepthGuard {
            int& depth;
            ~DepthGuard() { --depth; }
        } guard{s.depth};
        for (auto& [key, processor] : s.processors) {
            (*processor)(input);
        }
    }

    ValueType Process(const ValueType& input) override {
        ValueType local = input;
        Process(local);
        return local;
    }

    sys::Ref<rx::IObservable<rx::Unit>> OnUpdated() override { return state_->onUpdated; }

private:
    struct State {
        std::map<ProcessorKey, sys::Ref<ProcessDelegate>> processors;
        std::map<ProcessorKey, sys::Ref<ProcessDelegate>> processorsToAdd;
        std::map<ProcessorKey, sys::Ref<ProcessDelegate>> processorsToRemove;
        std::map<const ProcessDelegate*, sys::Ref<rx::IDisposable>> updateCallbacks;
        sys::Ref<rx::Subject<rx::Unit>> onUpdated = sys::MakeRef<rx::Subject<rx::Unit>>();
        int depth = 0;

        bool Taken(const ProcessorKey& key) const {
            return processors.contains(key) || processorsToAdd.contains(key);
        }

        ProcessorKey FreeKey(float priority) const {
            ProcessorKey key{priority, 0};
            while (Taken(key)) {
                ++key.place;
            }
            return key;
        }

        void DisposeProcessor(const ProcessorKey& key, const sys::Ref<ProcessDelegate>& processor) {
            auto it = updateCallbacks.find(processor.get());
            if (it != updateCallbacks.end()) {
                auto subscription = std::move(it->second);
                updateCallbacks.erase(it);
                if (subscription) {
                    subscription->Dispose();
                }
            }
            processorsToRemove.emplace(key, processor);
            onUpdated->OnNext(rx::Unit{});
        }

        void ApplyPendingChanges() {
            for (const auto& [key, processor] : processorsToRemove) {
                if (processors.erase(key) == 0 && processorsToAdd.erase(key) == 0) {
                    throw sys::Exception("Processor to remove not found");
                }
            }
            processorsToRemove.clear();
            processors.merge(processorsToAdd);
            processorsToAdd.clear();
        }
    };

    class Handle final : public rx::IDisposable {
    public:
        Handle(std::weak_ptr<State> state, ProcessorKey key, sys::Ref<ProcessDelegate> processor)
            : state_(std::move(state)), key_(key), processor_(std::move(processor)) {}

        void Dispose() override {
            if (!processor_) {
                return;
            }
            auto processor = std::move(processor_);
            processor_ = nullptr;
            if (auto state = state_.lock()) {
                state->DisposeProcessor(key_, processor);
            }
        }

    private:
        std::weak_ptr<State> state_;
        ProcessorKey key_;
        sys::Ref<ProcessDelegate> processor_;
    };

    std::shared_ptr<State> state_;
};

} // namespace Kavo::ProcessingPipelines
