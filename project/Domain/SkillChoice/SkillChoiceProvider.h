// Builds the weighted candidates of each choice: the level's general skill ids (only the heroes
// while none is held) or the hero's level-up ids, leaving out maxed skills, the heal barrier
// above its health threshold and heroes already held. Nothing to offer gives an empty list.
#pragma once

#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "Domain/SkillChoice/ISkillChoiceProvider.h"
#include "Domain/Skills/SkillConfig.h"
#include "rx/Core.h"
#include "system/OrderedMap.h"
#include "system/Random.h"

#include <functional>

namespace Kavo::Inventory {
class IInventoryItemCollection;
}

namespace Kavo::Ringfort::SkillChoice {

class SkillChoiceProvider final : public ISkillChoiceProvider {
public:
    using Configs = sys::OrderedMap<std::string, sys::Ref<Skills::SkillConfig>>;
    using RandomSource = std::function<sys::Random&()>;
    static constexpr std::int32_t IterationLimit = 1001;

    SkillChoiceProvider(
        Configs configs, sys::Ref<Level::ILevelController> levelController,
        sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Level::ILevelWaveController>>> waveController,
        sys::Ref<Inventory::IInventoryItemCollection> inventory, RandomSource random = nullptr);

    std::vector<SkillCandidate> GetGeneralSkillChoices() override;
    std::vector<SkillCandidate> GetSkillChoicesForHero(const sys::Ref<Heroes::IHero>& hero) override;

private:
    const sys::Ref<Skills::SkillConfig>& ConfigOf(const std::string& id) const;
    // The weight for the next level of a skill held at `level` (0 when not held); 0 when maxed.
    std::int32_t NextWeight(const Skills::SkillConfig& config,
                            const sys::Ref<Skills::ISkillController>& held) const;
    bool HoldsHero() const;
    bool Holds(const std::string& heroId) const;
    std::vector<std::size_t> ShuffledOrder(std::size_t count);

    Configs configs_;
    sys::Ref<Level::ILevelController> levelController_;
    // The container's slot, held weakly: the wave controller holds the choice that holds this.
    sys::WeakRef<rx::IReadOnlyReactiveProperty<sys::Ref<Level::ILevelWaveController>>> waveController_;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    RandomSource random_;
};

} // namespace Kavo::Ringfort::SkillChoice
