// What draws the icons of a flying-icons controller's bursts and counts them as they land.
#pragma once

#include "engine/math/Vector3.h"
#include "rx/Core.h"

#include <cstdint>

namespace Kavo::FlyingIcons {

class IFlyingIconsBurstConsumer : public virtual sys::Object {
public:
    virtual void Burst(engine::Vector3 source, std::int32_t count, std::int32_t overrideMaxParticleCount) = 0;
    // Counted units still in flight (or held back by IncreaseOutstandingCount).
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<float>> TotalOutstandingCount() const = 0;
    // Holds `count` more units back until the returned handle is disposed.
    virtual sys::Ref<rx::IDisposable> IncreaseOutstandingCount(std::int32_t count) = 0;
};

} // namespace Kavo::FlyingIcons
