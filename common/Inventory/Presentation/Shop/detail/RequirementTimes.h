// What the requirement presenters share: following a requirement's flag, reading the time
// provider through its asset, and writing a time left that never goes below zero.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/IReadOnlyPurchaseOptionRequirement.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "TimeProvider/ITimeProvider.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/Behaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace Kavo::Shop::Presentation::detail {

// Calls `onChanged` on the presenter with the flag now and on each change, while the presenter lives.
sys::Ref<rx::IDisposable> FollowIsFulfilled(const IReadOnlyPurchaseOptionRequirement& requirement,
                                            const std::weak_ptr<engine::Component>& presenter,
                                            std::function<void(engine::Component&, bool)> onChanged);

// The bound time provider, or null with an error naming the presenter.
sys::Ref<TimeProviders::ITimeProvider> RequireTimeProvider(
    const sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>>& asset,
    const std::string& presenter);

void ShowTimeLeft(UI::TimeSpanView& view, sys::TimeSpan timeLeft);

void SetActive(const sys::Ref<engine::GameObject>& object, bool active);

} // namespace Kavo::Shop::Presentation::detail
