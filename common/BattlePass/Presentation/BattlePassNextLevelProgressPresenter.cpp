/*
 * Turns the controller's progress into what the bar shows. A change of progress, or of the number
 * of icons in flight, triggers a fresh calculation in Compute, whose result Show writes to the
 * views. Compute is static and works from its arguments alone, so it holds no state between
 * updates.
 */
#include "BattlePass/Presentation/BattlePassNextLevelProgressPresenter.h"

#include "rx/Operators.h"
#include "system/Weakly.h"

#include <algorithm>

namespace Kavo::Template::BattlePass::Presentation {

// The vector is indexed by level and holds total progress, not steps. For {0, 10, 30} and progress
// 15, level 1 is reached, the next is level 2 at 30, and the fraction is (15 - 10) / (30 - 10) =
// 0.25. At 30 the last level is reached and the result is the maximum.
NextLevelProgress BattlePassNextLevelProgressPresenter::Compute(const std::vector<std::int32_t>& r,
                                                                std::int32_t progress) {
    NextLevelProgress shown;
    shown.progress = progress;
    const auto n = static_cast<std::int32_t>(r.size()) - 1;
    std::int32_t k = 0;
    // Runs to the end without stopping, so with equal requirements the highest such level wins:
    // {0, 10, 10, 20} at progress 10 gives level 2.
    for (std::int32_t level = 0; level <= n; ++level) {
        if (r[static_cast<std::size_t>(level)] <= progress) {
            k = level;
        }
    }
    // Also covers an empty vector: n is then -1 and k is 0, so the function returns before
    // indexing anything.
    if (k >= n) {
        shown.isMax = true;
        shown.fraction = 1.0f;
        return shown;
    }
    const std::int32_t from = r[static_cast<std::size_t>(k)];
    const std::int32_t to = r[static_cast<std::size_t>(k + 1)];
    shown.nextLevel = k + 1;
    shown.nextRequirement = to;
    // Progress below the first requirement leaves k at 0 and makes the difference negative; the
    // clamp turns that into 0. The equality test avoids dividing by zero when the first two
    // requirements are the same.
    shown.fraction =
        to == from
            ? 0.0f
            : std::clamp(static_cast<float>(progress - from) / static_cast<float>(to - from), 0.0f, 1.0f);
    return shown;
}

void BattlePassNextLevelProgressPresenter::OnModelChanged(
    const sys::Ref<Kavo::BattlePass::IBattlePassController>& model) {
    std::weak_ptr<Kavo::BattlePass::IBattlePassController> weakModel = model;
    auto show = sys::Weakly(*this, [weakModel](BattlePassNextLevelProgressPresenter& self, const rx::Unit&) {
        auto held = weakModel.lock();
        if (!held) {
            return;
        }
        std::int32_t progress = held->Progress()->Value();
        // Progress already granted is held back while its icons fly: 15 with 4 outstanding is
        // shown as 11. The cast drops any fraction of the count.
        if (self.flyingIconsPresenter) {
            progress -=
                static_cast<std::int32_t>(self.flyingIconsPresenter->TotalOutstandingCount()->Value());
        }
        self.Show(Compute(held->Config()->RequiredProgressPerLevel, progress));
    });
    std::vector<sys::Ref<rx::IObservable<rx::Unit>>> changes{rx::AsUnitObservable(model->Progress())};
    if (flyingIconsPresenter) {
        changes.push_back(rx::AsUnitObservable(flyingIconsPresenter->TotalOutstandingCount()));
    }
    ModelSubscriptions().Add(rx::Merge(changes)->Subscribe(show));
}

void BattlePassNextLevelProgressPresenter::Show(const NextLevelProgress& shown) {
    if (nextLevelView) {
        if (shown.isMax) {
            nextLevelView->Set(MaxText);
        } else {
            nextLevelView->Set(sys::Any(shown.nextLevel), 0);
        }
    }
    if (progressToNextLevelSlider) {
        progressToNextLevelSlider->SetValue(shown.fraction);
    }
    if (progressText) {
        // At the last level there is no next requirement, so the text is hidden and its arguments
        // are left alone.
        progressText->GetGameObject()->SetActive(!shown.isMax);
        if (!shown.isMax) {
            progressText->Set(sys::Any(shown.progress), 0);
            progressText->Set(sys::Any(shown.nextRequirement), 1);
        }
    }
}

} // namespace Kavo::Template::BattlePass::Presentation
