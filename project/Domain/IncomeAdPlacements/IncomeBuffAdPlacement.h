// The income buff: while an advert-bought buff runs, the income pipeline it was given (the global
// income) is multiplied by the config's multiplier.
#pragma once

#include "Ads/Placements/ExtendableBuffAdPlacement.h"
#include "BigNumbers/BigNumber.h"
#include "ProcessingPipelines/IProcessingPipeline.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Ringfort::AdPlacements {

class IncomeBuffAdPlacementConfig final : public Ads::ExtendableBuffAdPlacementConfig {
public:
    float IncomeMultiplier = 1.0f;
};

class IIncomeBuffAdPlacement : public virtual Ads::IExtendableBuffAdPlacement {};

class IncomeBuffAdPlacement final : public Ads::ExtendableBuffAdPlacement, public IIncomeBuffAdPlacement {
public:
    using Pipeline = ProcessingPipelines::IProcessingPipeline<BigNumbers::BigNumber>;

    IncomeBuffAdPlacement(sys::Ref<Ads::IRewardedAd> rewardedAd, sys::Ref<IncomeBuffAdPlacementConfig> config,
                          sys::Ref<Pipeline> incomeProcessingPipeline);
    ~IncomeBuffAdPlacement() override;

protected:
    // Multiplies at the post-additive stage, reading the multiplier at each run.
    void OnActive() override;
    void OnInactive() override;

private:
    sys::Ref<IncomeBuffAdPlacementConfig> config_;
    sys::Ref<Pipeline> incomeProcessingPipeline_;
    sys::Ref<rx::IDisposable> processor_;
};

class IncomeBuffAdPlacementConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IncomeBuffAdPlacementConfig> {};
class IncomeBuffAdPlacementReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IIncomeBuffAdPlacement> {};

// Registers the income buff's two classes (a config is {"AddedTimePerAdInSeconds": 300,
// "MaxActiveTimeInSeconds": 900, "IncomeMultiplier": 2}) and "InstantIncomeTimedAdPlacementReactiveAsset".
void RegisterIncomeAdPlacementsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ringfort::AdPlacements
