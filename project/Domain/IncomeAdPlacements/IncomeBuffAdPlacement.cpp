/*
 * Adds a multiplying processor to the income pipeline when the buff becomes active and disposes it
 * when the buff ends. processor_ is set only while the buff contributes, and at most one is held.
 */
#include "Domain/IncomeAdPlacements/IncomeBuffAdPlacement.h"

#include "system/Exceptions.h"

namespace Kavo::Ringfort::AdPlacements {

IncomeBuffAdPlacement::IncomeBuffAdPlacement(sys::Ref<Ads::IRewardedAd> rewardedAd,
                                             sys::Ref<IncomeBuffAdPlacementConfig> config,
                                             sys::Ref<Pipeline> incomeProcessingPipeline)
    : ExtendableBuffAdPlacement(std::move(rewardedAd), config), config_(std::move(config)),
      incomeProcessingPipeline_(std::move(incomeProcessingPipeline)) {
    if (!incomeProcessingPipeline_) {
        throw sys::ArgumentNullException("incomeProcessingPipeline");
    }
}

IncomeBuffAdPlacement::~IncomeBuffAdPlacement() {
    if (processor_) {
        processor_->Dispose();
    }
}

void IncomeBuffAdPlacement::OnActive() {
    // Dropping an earlier processor keeps the multiplier from stacking: a second activation at 2
    // still doubles income and doesn't quadruple it.
    if (processor_) {
        processor_->Dispose();
    }
    processor_ = incomeProcessingPipeline_->AddProcessor(
        [config = config_](BigNumbers::BigNumber value) {
            return value * BigNumbers::BigNumber(config->IncomeMultiplier);
        },
        nullptr, ProcessingPipelines::IProcessingPipeline<>::PostAdditiveMultiplyPriority);
}

void IncomeBuffAdPlacement::OnInactive() {
    if (processor_) {
        // The member is emptied before Dispose runs, so a call that comes back here finds nothing
        // to dispose.
        auto processor = std::move(processor_);
        processor_ = nullptr;
        processor->Dispose();
    }
}

} // namespace Kavo::Ringfort::AdPlacements
