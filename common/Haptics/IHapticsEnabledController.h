// The player's haptics on/off setting.
#pragma once

#include "rx/Core.h"

namespace Kavo::Haptics {

class IHapticsEnabledController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> HapticsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};

} // namespace Kavo::Haptics
