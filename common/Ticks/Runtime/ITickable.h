// Per-frame updates of domain objects, with a delta already scaled by the game-time multiplier.
#pragma once

#include "system/Object.h"

namespace Kavo::Ticks {

class ITickable : public virtual sys::Object {
public:
    virtual void Tick(float deltaTimeInSeconds) = 0;
};

// A member of a composite that also implements this runs before every member's Tick.
class IPreTickable : public virtual sys::Object {
public:
    virtual void PreTick(float deltaTimeInSeconds) = 0;
};

// A member of a composite that also implements this runs after every member's Tick.
class IPostTickable : public virtual sys::Object {
public:
    virtual void PostTick(float deltaTimeInSeconds) = 0;
};

} // namespace Kavo::Ticks
