/*
 * Fills the offer's ladder from the pass configuration and unloads the pop-up's scene when a track
 * is unlocked.
 */
#include "BattlePass/Presentation/PremiumBattlePassOfferPopUpPresenter.h"

#include "system/Weakly.h"

namespace Kavo::Template::BattlePass::Presentation {

void PremiumBattlePassOfferPopUpPresenter::OnModelChanged(
    const sys::Ref<Kavo::BattlePass::IBattlePassController>& model) {
    std::vector<std::int32_t> levels;
    const auto& required = model->Config()->RequiredProgressPerLevel;
    // Starts at 1 because index 0 is level 0: requirements {0, 10, 30} give entries 1 and 2, and
    // an empty list gives none.
    for (std::int32_t level = 1; level < static_cast<std::int32_t>(required.size()); ++level) {
        levels.push_back(level);
    }
    entries.Fill(levels, false);
    // Reacts to additions, not to the current contents, so tracks unlocked before the pop-up
    // opened do not close it.
    ModelSubscriptions().Add(model->UnlockedTracks()->ObserveAdd()->Subscribe(sys::Weakly(
        *this, [](PremiumBattlePassOfferPopUpPresenter& self, const rx::CollectionAddEvent<std::int32_t>&) {
            if (auto loader = self.sceneLoader ? self.sceneLoader->Value() : nullptr) {
                loader->Unload();
            }
        })));
}

} // namespace Kavo::Template::BattlePass::Presentation
