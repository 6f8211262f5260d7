// An object started in the container's last initialisation pass, after every Initialize.
#pragma once

#include "system/Object.h"

namespace Kavo::Initializables {

class ILateInitializable : public virtual sys::Object {
public:
    virtual void LateInitialize() = 0;
};

} // namespace Kavo::Initializables

namespace Kavo {
namespace Initalizables = Initializables;
} // namespace Kavo
