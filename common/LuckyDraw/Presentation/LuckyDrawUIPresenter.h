// The lucky draw screen: the slots, the next spin's price and the time left, and the spin, whose
// roulette of highlights lands on the won slot, blinks it, scales it up, marks it won (bursting
// its gems) and pushes the other slots away. The spin always ends: its flag and the result's
// highlight are cleared on every path, a failure inside it is logged, and the screen can close.
#pragma once

#include "Inventory/Presentation/InventoryItemAmountPresenter.h"
#include "LuckyDraw/ILuckyDrawController.h"
#include "LuckyDraw/Presentation/LuckyDrawItemEntryPresenter.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "SceneManagement/ISceneLoader.h"
#include "UI/FlyingIcons/FlyingIconsPresenter.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "tasks/Task.h"
#include "tween/AnimationCurve.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

// A punch of a local position: its strength, length, vibrato and elasticity.
struct ShakeSettings {
    engine::Vector3 strength{10.0f, 10.0f, 0.0f};
    float duration = 0.3f;
    int vibrato = 10;
    float elasticity = 1.0f;
};

class LuckyDrawUIPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::LuckyDraw::ILuckyDrawController> {
public:
    static constexpr const char* HardCurrencyId = "hard-currency";
    // Draws a float in the closed range between its arguments.
    using RandomRange = std::function<float(float min, float max)>;

    template <class T> using Asset = sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<T>>;
    Asset<FlyingIcons::IFlyingIconsController> hardCurrencyFlyingIconsController;
    Asset<SceneManagement::ISceneLoader> sceneLoader;
    std::vector<sys::Ref<engine::Button>> closeButtons;
    sys::Ref<engine::Button> spinButton;
    sys::Ref<engine::Button> probabilityButton;
    Inventory::Presentation::InventoryItemAmountPresenter costView;
    sys::Ref<UI::TimeSpanView> timeRemainingView;
    sys::Ref<engine::GameObject> claimedAllRewardsView;
    ShakeSettings otherRewardsShakeSettings;
    sys::Ref<FlyingIcons::FlyingIconsPresenter> flyingIconsPresenter;
    sys::Ref<engine::Transform> flyingIconBounceTarget;
    ShakeSettings flyingIconShakeSettings;
    sys::Ref<engine::Button> debugAnimateButton;
    std::int32_t debugResultIndex = 0;
    tween::AnimationCurve selectionAnimationCurve = tween::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 16.0f);
    std::vector<sys::Ref<LuckyDrawItemEntryPresenter>> itemEntries;
    float highlightScale = 1.4f;
    float waitBeforeHighlight = 0.8f;
    float highlightHoldDuration = 0.75f;
    float highlightScaleTime = 0.5f;
    float highlightDescaleTime = 0.3f;
    float blinkFrequency = 0.3f;
    // The run's seeded source; the engine's when unset.
    RandomRange random;

    bool IsSpinning() const { return isSpinning_; }
    // Plays the spin's animation on the result slot; never fails (a failure is logged).
    tasks::Task<> PlaySelectionAnimation(std::int32_t resultSlot);
    // A random unclaimed slot other than `excludedIndex`; InvalidOperationException
    // "No valid slot found!" when there is none.
    std::int32_t GetRandomHighlightSlot(std::int32_t excludedIndex);

protected:
    void OnModelChanged(const sys::Ref<Kavo::LuckyDraw::ILuckyDrawController>& model) override;
    void OnDisable() override;

private:
    static tasks::Task<> Spin(std::weak_ptr<engine::Component> weak,
                              sys::Ref<Kavo::LuckyDraw::ILuckyDrawController> model);
    static tasks::Task<> Animate(sys::Ref<LuckyDrawUIPresenter> self, std::int32_t resultSlot);
    static tasks::Task<> Blink(std::weak_ptr<engine::Component> weak, std::int32_t resultSlot);
    void UpdateClaimedAll(std::int32_t claimedCount);
    void OnResultClaimed(std::int32_t resultSlot);
    void PushOtherSlots(std::int32_t resultSlot);
    float Draw(float min, float max) const;
    bool IsClaimed(std::int32_t slot) const;

    bool isSpinning_ = false;
    std::int32_t lifetime_ = 0;
    float previousOutstanding_ = 0.0f;
};

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
