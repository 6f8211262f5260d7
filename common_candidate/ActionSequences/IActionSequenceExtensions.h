// Chaining and grouping on any action sequence, by phase number or by an enumeration value that
// stands for it.
#pragma once

#include "ActionSequences/IActionSequence.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace Kavo::ActionSequences {

class IActionSequenceExtensions {
public:
    // The task becomes a new step after the phase's last one.
    static IActionSequence& Chain(IActionSequence& sequence, std::int32_t index, TaskFactory factory) {
        return sequence.Insert(index, sequence.Count(index), std::move(factory));
    }
    // The callback opens the step after the phase's last one; a task chained next joins that step and
    // starts right after it.
    static IActionSequence& ChainCallback(IActionSequence& sequence, std::int32_t index, Callback callback) {
        return sequence.InsertCallback(index, sequence.Count(index), std::move(callback));
    }
    // The task joins the phase's last step and runs beside its tasks.
    static IActionSequence& Group(IActionSequence& sequence, std::int32_t index, TaskFactory factory) {
        return sequence.Insert(index, std::max(sequence.Count(index) - 1, 0), std::move(factory));
    }
    static IActionSequence& GroupCallback(IActionSequence& sequence, std::int32_t index, Callback callback) {
        return sequence.InsertCallback(index, std::max(sequence.Count(index) - 1, 0), std::move(callback));
    }

    template <class E>
    requires std::is_enum_v<E>
    static IActionSequence& Chain(IActionSequence& sequence, E index, TaskFactory factory) {
        return Chain(sequence, ToIndex(index), std::move(factory));
    }
    template <class E>
    requires std::is_enum_v<E>
    static IActionSequence& ChainCallback(IActionSequence& sequence, E index, Callback callback) {
        return ChainCallback(sequence, ToIndex(index), std::move(callback));
    }
    template <class E>
    requires std::is_enum_v<E>
    static IActionSequence& Group(IActionSequence& sequence, E index, TaskFactory factory) {
        return Group(sequence, ToIndex(index), std::move(factory));
    }
    template <class E>
    requires std::is_enum_v<E>
    static IActionSequence& GroupCallback(IActionSequence& sequence, E index, Callback callback) {
        return GroupCallback(sequence, ToIndex(index), std::move(callback));
    }
    template <class E, class S>
    requires std::is_enum_v<E> && std::is_enum_v<S>
    static IActionSequence& Insert(IActionSequence& sequence, E index, S subIndex, TaskFactory factory) {
        return sequence.Insert(ToIndex(index), ToIndex(subIndex), std::move(factory));
    }
    template <class E, class S>
    requires std::is_enum_v<E> && std::is_enum_v<S>
    static IActionSequence& InsertCallback(IActionSequence& sequence, E index, S subIndex,
                                           Callback callback) {
        return sequence.InsertCallback(ToIndex(index), ToIndex(subIndex), std::move(callback));
    }
    // Step 0 of the phase.
    template <class E>
    requires std::is_enum_v<E>
    static IActionSequence& Insert(IActionSequence& sequence, E index, TaskFactory factory) {
        return sequence.Insert(ToIndex(index), 0, std::move(factory));
    }
    template <class E>
    requires std::is_enum_v<E>
    static IActionSequence& InsertCallback(IActionSequence& sequence, E index, Callback callback) {
        return sequence.InsertCallback(ToIndex(index), 0, std::move(callback));
    }

private:
    template <class E> static std::int32_t ToIndex(E value) {
        return static_cast<std::int32_t>(static_cast<std::underlying_type_t<E>>(value));
    }
};

} // namespace Kavo::ActionSequences
