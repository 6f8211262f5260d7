// Hands out the action sequence being built under a key this frame, so that every contributor
// asking for the same key adds to the same sequence; the sequences start together once per frame.
#pragma once

#include "ActionSequences/IActionSequence.h"
#include "rx/Core.h"
#include "system/Any.h"

namespace Kavo::ActionSequences {

class IActionSequenceManager : public virtual sys::Object {
public:
    // The first request for a key since the last dispatch takes a sequence (and counts it as running);
    // later ones return the same sequence. Keys compare by value.
    virtual sys::Ref<IActionSequence> Get(const sys::Any& key) = 0;
    // True from the first request of a sequence until every requested sequence has finished.
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAnySequenceRunning() const = 0;
};

} // namespace Kavo::ActionSequences
