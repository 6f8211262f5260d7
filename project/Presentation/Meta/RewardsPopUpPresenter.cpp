/*
 * Fills the rewards pop-up once per model and hands its close clicks to the controller.
 * OnModelChanged picks one of two item views by the number of rewards and fills only that view's
 * pool; OnModelChangedToNull empties both.
 */
#include "Presentation/Meta/RewardsPopUpPresenter.h"

#include "SceneManagement/SceneManagementExtensions.h"

namespace Kavo::Ringfort::Presentation {

void RewardsPopUpPresenter::OnModelChanged(const sys::Ref<Inventory::IRewardsPopUpController>& model) {
    std::weak_ptr<Inventory::IRewardsPopUpController> weak = model;
    for (const auto& button : closeButtons) {
        if (!button) {
            continue;
        }
        ModelSubscriptions().Add(
            SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
                button->OnClickAsObservable(), *this, [weak](const rx::Unit&) {
                    if (auto controller = weak.lock()) {
                        controller->ClosePopUp();
                    }
                }));
    }
    // Without a title the view keeps the text it already has.
    if (titleView && model->Title() && !model->Title()->empty()) {
        titleView->Set(*model->Title(), 0);
    }
    const auto& rewards = model->Rewards();
    // Eight rewards use the plain list and nine the scrolling one; with none, both views are
    // hidden.
    const bool scrolling = rewards.size() > MaxDefaultItems;
    const bool plain = !rewards.empty() && !scrolling;
    if (defaultItemView) {
        defaultItemView->SetActive(plain);
    }
    if (scrollableDefaultItemView) {
        scrollableDefaultItemView->SetActive(scrolling);
    }
    if (scrolling) {
        scrollableDefaultItemPresenters.Fill(rewards, false);
    } else if (plain) {
        defaultItemPresenters.Fill(rewards, false);
    }
}

void RewardsPopUpPresenter::OnModelChangedToNull() {
    // Either pool may have been filled, so both are cleared.
    defaultItemPresenters.Clear();
    scrollableDefaultItemPresenters.Clear();
}

} // namespace Kavo::Ringfort::Presentation
