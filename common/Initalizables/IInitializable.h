// An object started in the container's normal initialisation pass, once everything is bound.
#pragma once

#include "system/Object.h"

namespace Kavo::Initializables {

class IInitializable : public virtual sys::Object {
public:
    virtual void Initialize() = 0;
};

} // namespace Kavo::Initializables

namespace Kavo {
namespace Initalizables = Initializables;
} // namespace Kavo
