// A timed effect on one of an enemy's stats. Disposing it removes the effect and hands the
// record back to its enemy's pool.
#pragma once

#include "rx/Core.h"

#include <functional>
#include <memory>
#include <string>

namespace Kavo::Ringfort::Enemies {

class ActiveStat final : public rx::IDisposable, public std::enable_shared_from_this<ActiveStat> {
public:
    std::string StatId;
    // Engine seconds at which it ends; -1 ends it at the enemy's next tick.
    float DisableTimestamp = -1.0f;
    sys::Ref<rx::IDisposable> ProcessorSubscription;
    std::function<void(sys::Ref<ActiveStat>)> ReturnToPool;

    void Dispose() override;
};

} // namespace Kavo::Ringfort::Enemies
