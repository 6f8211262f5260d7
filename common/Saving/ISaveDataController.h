// The owner of one feature's save record: its change signal feeds the combined save.
#pragma once

#include "rx/Core.h"
#include "system/Object.h"

namespace Kavo::Saving {

class ISaveDataController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnSaveDataChangedAsObservable() = 0;
};

} // namespace Kavo::Saving
