// An object started in the container's first initialisation pass.
#pragma once

#include "system/Object.h"

namespace Kavo::Initializables {

class IEarlyInitializable : public virtual sys::Object {
public:
    virtual void EarlyInitialize() = 0;
};

} // namespace Kavo::Initializables

namespace Kavo {
// The module folder keeps its historical spelling; both names reach the same types.
namespace Initalizables = Initializables;
} // namespace Kavo
