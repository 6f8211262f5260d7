// A value computed by passing an input through processors in ascending priority order. Adding a
// processor returns a handle that takes it out again; OnUpdated says an earlier result may be stale.
#pragma once

#include "rx/Core.h"
#include "system/Object.h"

#include <cstdint>
#include <functional>

namespace Kavo::ProcessingPipelines {

template <class T> class IReadOnlyProcessingPipeline : public virtual sys::Object {
public:
    using ValueType = sys::Held<T>;
    // Changes the value in place (for a reference type it may also replace the reference).
    // Held by reference, because a processor is registered and removed by its identity.
    using ProcessDelegate = std::function<void(ValueType&)>;

    // Runs the processors on the value in place.
    virtual void Process(ValueType& input) = 0;
    // Runs the processors on a copy of the input and returns the copy.
    virtual ValueType Process(const ValueType& input) = 0;
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnUpdated() = 0;
};

template <class T = void> class IProcessingPipeline;

// The named priorities of the usual stages.
template <> class IProcessingPipeline<void> {
public:
    static constexpr int32_t DefaultPriority = 0;
    static constexpr int32_t PreAdditiveMultiplyPriority = 100;
    static constexpr int32_t AdditivePriority = 200;
    static constexpr int32_t PostAdditiveMultiplyPriority = 300;
};

template <class T> class IProcessingPipeline : public virtual IReadOnlyProcessingPipeline<T> {
public:
    using typename IReadOnlyProcessingPipeline<T>::ValueType;
    using typename IReadOnlyProcessingPipeline<T>::ProcessDelegate;
    using ProcessFunction = std::function<ValueType(ValueType)>;

    // updateObservable signals that the processor's result may have changed; a processor that
    // never changes passes one that completes at once.
    virtual sys::Ref<rx::IDisposable> AddProcessor(sys::Ref<ProcessDelegate> processor,
                                                   sys::Ref<rx::IObservable<rx::Unit>> updateObservable,
                                                   int32_t priority) = 0;
    // Wraps the function in a new delegate each call, so one function may be added many times.
    virtual sys::Ref<rx::IDisposable> AddProcessor(ProcessFunction processor,
                                                   sys::Ref<rx::IObservable<rx::Unit>> updateObservable,
                                                   int32_t priority) = 0;
};

} // namespace Kavo::ProcessingPipelines
