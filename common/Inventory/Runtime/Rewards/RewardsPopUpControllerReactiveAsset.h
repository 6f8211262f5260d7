// The reactive asset through which the rewards pop-up's presenter reaches its controller.
#pragma once

#include "Inventory/Runtime/Rewards/IRewardsPopUpController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::Inventory {

class RewardsPopUpControllerReactiveAsset : public ReactiveAssets::ReactiveAsset<IRewardsPopUpController> {};

} // namespace Kavo::Inventory
