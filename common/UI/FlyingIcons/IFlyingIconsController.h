// Bursts of reward icons flying to their counter: start one (and await its arrival), and read how
// many counted units are still in flight, so a counter can show the owned amount minus those.
#pragma once

#include "UI/FlyingIcons/IFlyingIconsBurstConsumer.h"
#include "tasks/Task.h"

namespace Kavo::FlyingIcons {

class IFlyingIconsController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> OutstandingCount() const = 0;
    virtual void AddConsumer(const sys::Ref<IFlyingIconsBurstConsumer>& consumer) = 0;
    virtual void RemoveConsumer(const sys::Ref<IFlyingIconsBurstConsumer>& consumer) = 0;
    // `source` is a world position; an override of 0 or less keeps the consumer's own limit.
    virtual void Burst(engine::Vector3 source, std::int32_t count,
                       std::int32_t overrideMaxParticleCount = 0) = 0;
    // Completes when this burst's icons have all been counted.
    virtual tasks::Task<> BurstAsync(engine::Vector3 source, std::int32_t count,
                                     std::int32_t overrideMaxParticleCount = 0) = 0;
    virtual sys::Ref<rx::IDisposable> IncreaseOutstandingCount(std::int32_t count) = 0;
};

} // namespace Kavo::FlyingIcons
