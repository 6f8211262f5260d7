// The button that buys a battle pass track: the store's price until the track is unlocked (shown
// again once the store becomes available), then its active text; a bought track celebrates.
#pragma once

#include "BattlePass/IBattlePassController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "ScreenEffects/IScreenEffect.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Button.h"
#include "tasks/Task.h"

#include <cstdint>
#include <string>

namespace Kavo::Template::BattlePass::Presentation {

class BattlePassUnlockTrackButton final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::BattlePass::IBattlePassController> {
public:
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<ScreenEffects::IScreenEffect>> celebrateEffect;
    std::int32_t trackIndex = 1;
    sys::Ref<engine::Button> button;
    sys::Ref<UI::TextView> textView;
    std::string activeText = "Active";

protected:
    void OnModelChanged(const sys::Ref<Kavo::BattlePass::IBattlePassController>& model) override;

private:
    void UpdateText(Kavo::BattlePass::IBattlePassController& model);
    static tasks::Task<> Unlock(std::weak_ptr<engine::Component> weak,
                                sys::Ref<Kavo::BattlePass::IBattlePassController> model,
                                std::int32_t trackIndex);
};

} // namespace Kavo::Template::BattlePass::Presentation
