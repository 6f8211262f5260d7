/*
 * Builds the page for a controller and keeps it current. OnModelChanged fills the ladder and sets
 * up the subscriptions, then starts a task that waits one frame before placing the overlay and
 * scrolling. Both of those steps depend on measured layout heights, so they force a canvas update
 * before reading them. Later changes of the reached level resize the overlay again but do not move
 * the scroll position.
 */
#include "BattlePass/Presentation/BattlePassPagePresenter.h"

#include "BattlePass/Presentation/BattlePassLadderLayout.h"
#include "SceneManagement/SceneManagementExtensions.h"
#include "engine/ui/Canvas.h"
#include "system/Weakly.h"
#include "tasks/Awaitables.h"

namespace Kavo::Template::BattlePass::Presentation {

namespace {

using Kavo::BattlePass::IBattlePassController;

// Entry 0 of the requirements is level 0, which has no row in the ladder: four entries mean three
// levels. The empty case is handled separately so that the result is 0 and not -1.
std::int32_t LevelCount(const IBattlePassController& model) {
    const auto& required = model.Config()->RequiredProgressPerLevel;
    return required.empty() ? 0 : static_cast<std::int32_t>(required.size()) - 1;
}

} // namespace

void BattlePassPagePresenter::OnModelChanged(const sys::Ref<IBattlePassController>& model) {
    std::vector<std::int32_t> levels;
    for (std::int32_t level = 1; level <= LevelCount(*model); ++level) {
        levels.push_back(level);
    }
    levelEntryPresenters.Fill(levels, false);
    for (const auto& button : closeButtons) {
        if (!button) {
            continue;
        }
        // The scene loader is looked up when the click arrives, not when the button is bound, so a
        // click without a loader does nothing.
        ModelSubscriptions().Add(
            SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
                button->OnClickAsObservable(), *this,
                sys::Weakly(*this, [](BattlePassPagePresenter& self, const rx::Unit&) {
                    if (auto loader = self.sceneLoader ? self.sceneLoader->Value() : nullptr) {
                        loader->Unload();
                    }
                })));
    }
    if (timeUntilInactiveView) {
        timeUntilInactiveView->SetTimespan(model->GetTimeUntilInActive(), {});
    }
    ModelSubscriptions().Add(model->ReachedLevel()->Subscribe(sys::Weakly(
        *this, [](BattlePassPagePresenter& self, const std::int32_t&) { self.UpdateLevelOverlay(); })));
    std::weak_ptr<IBattlePassController> weakModel = model;
    // Track 1 is treated as the premium track. The buttons are hidden once it is unlocked, and
    // also if the controller is already gone when the callback runs.
    ModelSubscriptions().Add(model->UnlockedTracks()->ObserveCountChanged(true)->Subscribe(
        sys::Weakly(*this, [weakModel](BattlePassPagePresenter& self, const std::int32_t&) {
            auto held = weakModel.lock();
            const bool premiumLocked = held && !held->UnlockedTracks()->Contains(1);
            for (const auto& button : self.premiumPassOfferButtons) {
                if (button) {
                    button->SetActive(premiumLocked);
                }
            }
        })));
    // Entries filled a moment ago may not have their final layout yet, so the first scroll waits a
    // frame. The task is detached and gets a weak reference, leaving the page free to go away in
    // the meantime.
    AfterOneFrame(weak_from_this(), model).Forget();
}

void BattlePassPagePresenter::OnModelChangedToNull() {
    levelEntryPresenters.Clear();
}

// Static, with its parameters taken by value, because the coroutine resumes after the caller has
// returned: a reference parameter or a bare this could dangle by then.
tasks::Task<> BattlePassPagePresenter::AfterOneFrame(std::weak_ptr<engine::Component> weak,
                                                     sys::Ref<IBattlePassController> model) {
    co_await tasks::NextFrame();
    auto self = std::static_pointer_cast<BattlePassPagePresenter>(weak.lock());
    // The page may have been destroyed or given another controller during the wait. In the second
    // case the newer OnModelChanged has started its own task, so this one stops.
    if (!self || !self->IsAlive() || self->Model()->Value() != model) {
        co_return;
    }
    self->UpdateLevelOverlay();
    self->ScrollToPointOfInterest();
}

void BattlePassPagePresenter::UpdateLevelOverlay() {
    auto model = Model()->Value();
    if (!model || !scrollContentGroup || !levelOverlay || !progressBar) {
        return;
    }
    // Heights read below would otherwise come from the previous layout. This has to stay ahead of
    // building the metrics.
    engine::Canvas::ForceUpdateCanvases();
    auto content = std::dynamic_pointer_cast<engine::RectTransform>(scrollContentGroup->GetTransform());
    const auto& padding = scrollContentGroup->Padding();
    const LadderMetrics metrics{content ? content->Height() : 0.0f, static_cast<float>(padding.top),
                                static_cast<float>(padding.bottom), scrollContentGroup->Spacing(),
                                LevelCount(*model)};
    const auto heights = ComputeLevelOverlay(metrics, model->ReachedLevel()->Value());
    // A pass without a playable level shows its empty ladder bare.
    levelOverlay->GetGameObject()->SetActive(heights.has_value());
    if (!heights) {
        return;
    }
    levelOverlay->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, heights->levelOverlay);
    progressBar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, heights->progressBar);
}

// Searches levels from the lowest up and looks at all tracks of a level before moving on. With
// level 5 reached and a reward waiting at level 3 on any track, the answer is 3; with nothing to
// claim it is 5. Levels beyond the reached one are not considered.
std::int32_t BattlePassPagePresenter::PointOfInterest(IBattlePassController& model) const {
    const std::int32_t reached = model.ReachedLevel()->Value();
    const auto tracks = static_cast<std::int32_t>(model.Config()->Tracks.size());
    for (std::int32_t level = 1; level <= reached; ++level) {
        for (std::int32_t track = 0; track < tracks; ++track) {
            if (model.GetIsClaimable(track, level)->Value()) {
                return level;
            }
        }
    }
    return reached;
}

void BattlePassPagePresenter::ScrollToPointOfInterest() {
    if (auto model = Model()->Value()) {
        ScrollToLevel(PointOfInterest(*model));
    }
}

void BattlePassPagePresenter::ScrollToLevel(std::int32_t level) {
    if (!scrollRect || !scrollContentGroup || !scrollRect->Content()) {
        return;
    }
    engine::Canvas::ForceUpdateCanvases();
    float entryHeight = 0.0f;
    // The first active entry stands for all rows, so the position calculated for a level relies on
    // entries of equal height. With no active entry the height stays 0.
    for (const auto& entry : levelEntryPresenters.FilledActiveComponents()) {
        if (entry->GetGameObject()->ActiveInHierarchy()) {
            entryHeight = std::dynamic_pointer_cast<engine::RectTransform>(entry->GetTransform())->Height();
            break;
        }
    }
    const auto& content = scrollRect->Content();
    auto viewport = scrollRect->Viewport();
    // Without a separate viewport, the scroll rect's own height is taken as the visible height.
    const float viewportHeight =
        viewport ? viewport->Height()
                 : std::dynamic_pointer_cast<engine::RectTransform>(scrollRect->GetTransform())->Height();
    const float y = ComputeScrollPosition(static_cast<float>(scrollContentGroup->Padding().top), entryHeight,
                                          scrollContentGroup->Spacing(), level, scrollYOffset,
                                          content->Height(), viewportHeight);
    // Reads the position back and replaces y alone, which keeps the horizontal offset.
    auto position = content->AnchoredPosition();
    position.y = y;
    content->SetAnchoredPosition(position);
}

} // namespace Kavo::Template::BattlePass::Presentation
