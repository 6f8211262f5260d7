/*
 * Ties the asset class name used in data to the C++ slot type, so the asset database must pass
 * through here before it loads assets of that class.
 */
#include "Domain/IncomeGenerators/IncomeGeneratorReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Ringfort::IncomeGenerators {

void RegisterIncomeGeneratorsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<IncomeGeneratorReactiveAsset>(db,
                                                                             "IncomeGeneratorReactiveAsset");
}

} // namespace Kavo::Ringfort::IncomeGenerators
