/*
 * Adds the two income buttons to a HUD that the caller has already built: the income boost with
 * its time bar on the left, the instant income on the right. Each function builds its controls,
 * gives them to a presenter and sets the presenter's model asset last, once there is something to
 * drive.
 */
#include "Bootstrapping/IncomeAdScenes.h"

#include "Ads/Placements/TimedAdPlacementManager.h"
#include "Bootstrapping/SceneKit.h"
#include "Domain/IncomeAdPlacements/IncomeBuffAdPlacement.h"
#include "Inventory/Presentation/InventoryItemPresentationProviderReactiveAsset.h"
#include "Presentation/AdPlacements/BoostIncomeButtonPresenter.h"
#include "Presentation/AdPlacements/InstantIncomeTimedAdPlacementButton.h"
#include "UI/Text/TextView.h"
#include "engine/AssetDatabase.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Kavo::Ringfort::Bootstrapping {

using namespace Kit;

namespace {

// Takes the place 0.015 to 0.215 across; the instant income mirrors it on the right, from 0.785 to
// 0.985, at the same height.
void BuildBoostIncome(engine::AssetDatabase& assets, const sys::Ref<engine::GameObject>& hud) {
    auto button = Button("BoostIncomeButton", hud, {{0.015f, 0.78f}, {0.215f, 0.86f}}, "Boost income",
                         Colors::Neutral, 30.0f);
    auto caption = CaptionOf(button)->GetGameObject()->GetComponent<engine::RectTransform>();
    // Lifts the caption to the upper part of the button, from 0.34, and so clears the strip from
    // 0.1 to 0.3 for the bar.
    caption->SetAnchors({0.0f, 0.34f}, {1.0f, 1.0f});
    // The time the boost has left, out of the most it can hold.
    auto bar = Panel("TimeLeft", button->GetGameObject(), {{0.08f, 0.1f}, {0.92f, 0.3f}}, Colors::BarBack);
    // The bar lies over the button, so it and its fill let touches through to it.
    bar->SetRaycastTarget(false);
    auto fill = Panel("Fill", bar->GetGameObject(), Stretch, Colors::BarFill);
    fill->SetRaycastTarget(false);
    auto slider = bar->GetGameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetGameObject()->GetComponent<engine::RectTransform>());
    // Shown, never dragged: no tint of a disabled control over the bar.
    slider->SetInteractable(false);
    slider->SetTransition(engine::Selectable::Transition::None);
    // Starts the bar empty without telling listeners of a change.
    slider->SetValueWithoutNotify(0.0f);
    auto presenter = button->GetGameObject()->AddComponent<Presentation::BoostIncomeButtonPresenter>();
    presenter->button = button;
    presenter->slider = slider;
    presenter->Model()->SetAsset(
        assets.Load<AdPlacements::IncomeBuffAdPlacementReactiveAsset>("Services/IncomeBuffAdPlacement"));
}

void BuildInstantIncome(engine::AssetDatabase& assets, const sys::Ref<engine::GameObject>& hud) {
    // The presenter stays on while its button comes and goes with the offer.
    auto place = Rect("InstantIncome", hud, {{0.785f, 0.78f}, {0.985f, 0.86f}});
    // Made without a caption, because the reward text is written into that same caption below.
    auto button = Button("InstantIncomeButton", place, Stretch, "", Colors::Accept, 32.0f);
    button->GetGameObject()->SetActive(false);
    auto presenter = place->AddComponent<Presentation::InstantIncomeTimedAdPlacementButton>();
    presenter->button = button;
    auto amount = CaptionOf(button)->GetGameObject()->AddComponent<UI::TextView>();
    amount->text = CaptionOf(button);
    // A reference, since this is the presenter's own member: a copy would take the settings and
    // leave the presenter without them.
    auto& reward = presenter->instantIncomeAmountPresenter;
    reward.presentationProvider->SetAsset(
        assets.Load<Inventory::InventoryItemPresentationProviderReactiveAsset>(
            "Services/InventoryItemPresentationProvider"));
    // An amount of 50 of an item named Coins reads "+50 Coins".
    reward.texts.push_back({"+{amount} {name}", amount, {}});
    presenter->Model()->SetAsset(
        assets.Load<Ads::TimedAdPlacementManagerReactiveAsset>("Services/TimedAdPlacementManager"));
}

} // namespace

void BuildIncomeAdButtons(engine::AssetDatabase& assets, const sys::Ref<engine::GameObject>& hud) {
    BuildBoostIncome(assets, hud);
    BuildInstantIncome(assets, hud);
}

} // namespace Kavo::Ringfort::Bootstrapping
