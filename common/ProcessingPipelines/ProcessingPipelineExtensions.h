// Turns a pipeline into a reactive value that is processed again whenever the pipeline (or the
// reactive input) announces a change.
#pragma once

#include "ProcessingPipelines/IProcessingPipeline.h"
#include "rx/Operators.h"
#include "rx/ReactiveProperty.h"

#include <memory>

namespace Kavo::ProcessingPipelines {

class ProcessingPipelineExtensions {
public:
    // The input is captured once (a reference type is passed as the same object every time).
    template <class T>
    static sys::Ref<rx::IReadOnlyReactiveProperty<sys::Held<T>>>
    GetReadOnlyReactiveProperty(const sys::Ref<IReadOnlyProcessingPipeline<T>>& pipeline,
                                sys::Held<T> input) {
        using V = sys::Held<T>;
        std::weak_ptr<IReadOnlyProcessingPipeline<T>> weak = pipeline;
        auto updates = rx::Select(pipeline->OnUpdated(), [weak, input](const rx::Unit&) {
            auto alive = weak.lock();
            return alive ? alive->Process(static_cast<const V&>(input)) : input;
        });
        V initial = pipeline->Process(static_cast<const V&>(input));
        return rx::ToReadOnlyReactiveProperty(updates, std::move(initial));
    }

    template <class T>
    static sys::Ref<rx::IReadOnlyReactiveProperty<sys::Held<T>>>
    GetReadOnlyReactiveProperty(const sys::Ref<IReadOnlyProcessingPipeline<T>>& pipeline,
                                const sys::Ref<rx::IReadOnlyReactiveProperty<sys::Held<T>>>& input) {
        using V = sys::Held<T>;
        std::weak_ptr<IReadOnlyProcessingPipeline<T>> weak = pipeline;
        // The input is held for as long as the property's subscription lives: a caller that drops
        // its own reference still gets its later values processed.
        auto updates = rx::Select(rx::Merge(pipeline->OnUpdated(), rx::AsUnitObservable(input)),
                                  [weak, input](const rx::Unit&) {
                                      auto alive = weak.lock();
                                      V value = input->Value();
                                      return alive ? alive->Process(static_cast<const V&>(value)) : value;
                                  });
        V initial = pipeline->Process(static_cast<const V&>(input->Value()));
        return rx::ToReadOnlyReactiveProperty(updates, std::move(initial));
    }
};

} // namespace Kavo::ProcessingPipelines
