/*
 * Starts a reward's icon burst through a reactive asset reference and turns a fractional amount
 * into a whole one.
 */
#include "Inventory/Presentation/Shop/detail/RewardIcons.h"

#include <cmath>
#include <limits>

namespace Kavo::Shop::Presentation::detail {

void BurstRewardIcons(const sys::Ref<FlyingIconsReference>& controller, engine::Vector3 source,
                      std::int32_t count, std::int32_t maxParticleCount) {
    if (!controller || !controller->HasValue()) {
        return;
    }
    if (auto icons = controller->Value()) {
        icons->Burst(source, count, maxParticleCount);
    }
}

std::int32_t WholeUnits(float amount) {
    // NaN compares false with both bounds below, so it would reach the cast.
    if (std::isnan(amount)) {
        return 0;
    }
    // In double the int bounds are exact; float would round the upper one. For example, 2.7 gives
    // 2 and -0.5 gives -1.
    const double units = std::floor(static_cast<double>(amount));
    if (units >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (units <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(units);
}

} // namespace Kavo::Shop::Presentation::detail
