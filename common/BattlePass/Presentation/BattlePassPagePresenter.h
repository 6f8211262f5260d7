// The battle pass page: the ladder of level entries, the close buttons, the time left, the
// premium offer buttons while the premium track is locked, the overlay over the levels not yet
// reached, and a scroll to the first reward waiting to be claimed.
#pragma once

#include "BattlePass/IBattlePassController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponents.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "SceneManagement/ISceneLoader.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tasks/Task.h"

#include <cstdint>
#include <vector>

namespace Kavo::Template::BattlePass::Presentation {

class BattlePassPagePresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::BattlePass::IBattlePassController> {
public:
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<SceneManagement::ISceneLoader>> sceneLoader;
    // Models are level numbers.
    ReactiveAssets::PooledReactiveAssetReferenceComponents<std::int32_t> levelEntryPresenters;
    std::vector<sys::Ref<engine::Button>> closeButtons;
    sys::Ref<UI::TimeSpanView> timeUntilInactiveView;
    std::vector<sys::Ref<engine::GameObject>> premiumPassOfferButtons;
    sys::Ref<engine::RectTransform> levelOverlay;
    sys::Ref<engine::RectTransform> progressBar;
    sys::Ref<engine::VerticalLayoutGroup> scrollContentGroup;
    sys::Ref<engine::ScrollRect> scrollRect;
    float scrollYOffset = 0.0f;

    void UpdateLevelOverlay();
    void ScrollToPointOfInterest();

protected:
    void OnModelChanged(const sys::Ref<Kavo::BattlePass::IBattlePassController>& model) override;
    void OnModelChangedToNull() override;

private:
    static tasks::Task<> AfterOneFrame(std::weak_ptr<engine::Component> weak,
                                       sys::Ref<Kavo::BattlePass::IBattlePassController> model);
    std::int32_t PointOfInterest(Kavo::BattlePass::IBattlePassController& model) const;
    void ScrollToLevel(std::int32_t level);
};

} // namespace Kavo::Template::BattlePass::Presentation
