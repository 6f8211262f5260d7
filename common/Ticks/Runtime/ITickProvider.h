// The source of the game's scaled frame delta, once per frame after every tickable has run.
#pragma once

#include "rx/Core.h"

namespace Kavo::Ticks {

class ITickProvider : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IObservable<float>> OnTick() = 0;
};

} // namespace Kavo::Ticks
