// Designer limits of idle income: the shortest time away that is offered and the longest paid.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "system/Object.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Ringfort::IdleIncome {

class IdleIncomeConfig final : public sys::Object {
public:
    float MaxIdleTimeSeconds = 0.0f;
    float MinIdleTimeSeconds = 0.0f;
};

class IdleIncomeConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<IdleIncomeConfig> {};

// Registers "IdleIncomeConfigReactiveAsset" ({"MaxIdleTimeSeconds": 28800, "MinIdleTimeSeconds": 60})
// and "IdleIncomeControllerReactiveAsset".
void RegisterIdleIncomeAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ringfort::IdleIncome
