// What the reward presenters share: the burst of icons when a reward is granted, and the whole
// number of units a fractional reward bursts.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Kavo::Shop::Presentation::detail {

using FlyingIconsReference = ReactiveAssets::ReactiveAssetReference<FlyingIcons::IFlyingIconsController>;

// Bursts `count` units from `source`; nothing when no controller is set or bound.
void BurstRewardIcons(const sys::Ref<FlyingIconsReference>& controller, engine::Vector3 source,
                      std::int32_t count, std::int32_t maxParticleCount);

// The amount rounded down and clamped to the int range; NaN gives 0.
std::int32_t WholeUnits(float amount);

} // namespace Kavo::Shop::Presentation::detail
