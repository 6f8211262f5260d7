// The lucky draw's probabilities: every slot of the current reward set with its chance of being
// won by the next spin, highest first; won slots last with no chance. When the slots left weigh
// nothing, every chance reads 0.
#pragma once

#include "LuckyDraw/ILuckyDrawController.h"
#include "LuckyDraw/Presentation/LuckyDrawProbabilityEntry.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponents.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"

#include <vector>

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

class LuckyDrawProbabilitiesPopUpPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::LuckyDraw::ILuckyDrawController> {
public:
    std::vector<LuckyDrawProbabilityEntry> items;
    ReactiveAssets::PooledReactiveAssetReferenceComponents<LuckyDrawProbabilityEntry> itemPresenters;

    // The entries in slot order.
    static std::vector<LuckyDrawProbabilityEntry> BuildEntries(Kavo::LuckyDraw::ILuckyDrawController& model);

protected:
    void OnModelChanged(const sys::Ref<Kavo::LuckyDraw::ILuckyDrawController>& model) override;
    void OnModelChangedToNull() override { itemPresenters.Clear(); }
};

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
