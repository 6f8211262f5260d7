// A product that announces when it leaves play.
#pragma once

#include "rx/Core.h"
#include "system/Object.h"

namespace Kavo::Factories {

template <class T> class IDespawnable : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IObservable<sys::Held<T>>> OnDespawn() = 0;
};

} // namespace Kavo::Factories
