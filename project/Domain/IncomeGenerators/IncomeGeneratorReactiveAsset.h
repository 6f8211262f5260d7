// The slot through which presenters find an income generator.
#pragma once

#include "Domain/IncomeGenerators/IIncomeGenerator.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Ringfort::IncomeGenerators {

class IncomeGeneratorReactiveAsset final : public ReactiveAssets::ReactiveAsset<IIncomeGenerator> {};

// Registers "IncomeGeneratorReactiveAsset".
void RegisterIncomeGeneratorsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ringfort::IncomeGenerators
