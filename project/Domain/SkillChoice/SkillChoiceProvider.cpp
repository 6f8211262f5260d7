/*
 * Builds the weighted candidates for a general choice or for a hero's level-up. Both ways look up
 * each listed id, weigh it with NextWeight by the level it would reach, and then make weighted
 * passes in random order until at least three entries are gathered. A general choice also depends
 * on whether the player holds a hero: without one, hero ids alone are offered. An empty result
 * means that nothing can be offered, and ids may repeat in a result.
 */
#include "Domain/SkillChoice/SkillChoiceProvider.h"

#include "Domain/Constants/BattleErrors.h"
#include "Domain/Constants/HeroIds.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "engine/Random.h"
#include "system/Exceptions.h"

#include <algorithm>
#include <numeric>

namespace Kavo::Ringfort::SkillChoice {

using Constants::HeroIds;

namespace {

// Returns null when no skill has the id, which NextWeight takes as not held yet.
sys::Ref<Skills::ISkillController> Find(const std::vector<sys::Ref<Skills::ISkillController>>& skills,
                                        const std::string& id) {
    for (const auto& skill : skills) {
        if (skill && skill->Config() && skill->Config()->Id == id) {
            return skill;
        }
    }
    return nullptr;
}

} // namespace

SkillChoiceProvider::SkillChoiceProvider(
    Configs configs, sys::Ref<Level::ILevelController> levelController,
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Level::ILevelWaveController>>> waveController,
    sys::Ref<Inventory::IInventoryItemCollection> inventory, RandomSource random)
    : configs_(std::move(configs)), levelController_(std::move(levelController)),
      waveController_(waveController), inventory_(std::move(inventory)), random_(std::move(random)) {
    if (!random_) {
        random_ = []() -> sys::Random& { return engine::Random::Source(); };
    }
}

// The reference points into configs_, so it holds only as long as that entry does. An unknown id
// or a null config throws.
const sys::Ref<Skills::SkillConfig>& SkillChoiceProvider::ConfigOf(const std::string& id) const {
    const auto* config = configs_.find(id);
    if (!config || !*config) {
        throw sys::KeyNotFoundException("The given key '" + id + "' was not present in the dictionary.");
    }
    return *config;
}

// Gives the weight of the level the skill would reach next, or 0 when it can go no higher. With a
// maximum of 3, a skill held at level 2 gets GetWeight(3), one at level 3 gets 0, and one not held
// counts as level 0 and gets GetWeight(1). A config without levels keeps its plain weight even
// when held.
std::int32_t SkillChoiceProvider::NextWeight(const Skills::SkillConfig& config,
                                             const sys::Ref<Skills::ISkillController>& held) const {
    const auto* levelable = dynamic_cast<const Skills::ILevelableSkillConfig*>(&config);
    if (!levelable) {
        return config.Weight;
    }
    const std::int32_t level = held ? held->Level()->Value() : 0;
    if (held && level >= held->MaxLevel()) {
        return 0;
    }
    // The config's own maximum is checked as well, which also covers a skill that is not held.
    if (level + 1 > levelable->MaxLevel()) {
        return 0;
    }
    return levelable->GetWeight(level + 1);
}

bool SkillChoiceProvider::Holds(const std::string& heroId) const {
    auto amount = inventory_->GetStackableItemAmount<std::int32_t>(heroId);
    return amount && amount->Value() > 0;
}

// These two ids alone decide which branch GetGeneralSkillChoices takes.
bool SkillChoiceProvider::HoldsHero() const {
    return Holds(HeroIds::Gunner) || Holds(HeroIds::Flamer);
}

std::vector<std::size_t> SkillChoiceProvider::ShuffledOrder(std::size_t count) {
    // Each candidate gets a random key and the pass goes by key.
    auto& random = random_();
    std::vector<std::pair<std::uint32_t, std::size_t>> keyed;
    keyed.reserve(count);
    // One number is drawn per candidate, excluded ones included, so the count affects what the
    // random source yields afterwards.
    for (std::size_t i = 0; i < count; ++i) {
        keyed.emplace_back(random.NextUInt32(), i);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> order;
    order.reserve(count);
    for (const auto& [key, index] : keyed) {
        order.push_back(index);
    }
    return order;
}

std::vector<SkillCandidate> SkillChoiceProvider::GetGeneralSkillChoices() {
    const auto level = levelController_->CurrentLevelConfig()->Value();
    if (!level) {
        return {};
    }
    const bool heroHeld = HoldsHero();
    // The slot is held weakly and may be gone or empty; every skill then counts as not held.
    const auto slot = waveController_.lock();
    const auto wave = slot ? slot->Value() : nullptr;
    // The weight steers the draw here, while baseWeight is the config's plain weight that is
    // handed to the caller.
    struct Taking {
        std::string id;
        std::int32_t weight;
        std::int32_t baseWeight;
    };
    std::vector<Taking> taking;
    std::int64_t total = 0;
    for (const auto& id : level->GeneralSkillChoiceIds) {
        const auto& config = ConfigOf(id);
        std::int32_t weight = 0;
        if (heroHeld) {
            weight = NextWeight(*config, wave ? Find(wave->ActiveGeneralSkills(), id) : nullptr);
            if (const auto* barrier = dynamic_cast<const Skills::HealBarrierSkillConfig*>(config.get())) {
                const auto health = levelController_->PlayerHealth();
                const float max = health->MaxHealth()->Value();
                // A maximum of 0 counts as full health and avoids a division by zero. With a
                // threshold of 0.5, health of 60 out of 100 gives 0.6 and excludes the barrier,
                // while 40 out of 100 leaves its weight alone.
                const float share = max > 0.0f ? health->CurrentHealth()->Value() / max : 1.0f;
                if (share > barrier->HealthPercentageToBeAvailable) {
                    weight = 0;
                }
            }
            // A hero already held is not offered again.
            if (HeroIds::IsHeroId(id) && Holds(id)) {
                weight = 0;
            }
        } else {
            // Without a hero, other skills are left out entirely and heroes go by their plain
            // weight.
            if (!HeroIds::IsHeroId(id)) {
                continue;
            }
            weight = config->Weight;
        }
        taking.push_back({id, std::max(weight, 0), config->Weight});
        total += std::max(weight, 0);
    }
    // Nothing can be offered: the caller skips this choice.
    if (total <= 0) {
        return {};
    }
    std::vector<SkillCandidate> candidates;
    for (std::int32_t counter = 0; candidates.size() < 3; ++counter) {
        if (counter >= IterationLimit) {
            throw Constants::StackOverflowException(
                heroHeld
                    ? "Skill choice iteration limit reached while trying to find general skill choices!"
                    : "Skill choice iteration limit reached while trying to find skill choices for player "
                      "without any heroes");
        }
        // The sum is kept in 64 bits and capped here to fit the 32-bit range call.
        std::int64_t r =
            random_().Range(0, static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)));
        bool taken = false;
        for (std::size_t index : ShuffledOrder(taking.size())) {
            const auto& each = taking[index];
            if (each.weight <= 0) {
                continue; // excluded (a held hero, a maxed skill, the barrier above its threshold)
            }
            // Once set, taken stays set for the rest of the pass, so the candidates after the
            // winner are added too. With A 2, B 3, C 5 in this order and r = 3, A leaves 1, B
            // leaves -2, and both B and C are added. A result can therefore hold more than three
            // entries.
            if (!taken) {
                r -= each.weight;
                // The first where r falls below 0 wins, so a weight of 0 never does.
                taken = r < 0;
            }
            if (taken) {
                candidates.emplace_back(each.id, each.baseWeight);
            }
        }
    }
    return candidates;
}

std::vector<SkillCandidate> SkillChoiceProvider::GetSkillChoicesForHero(const sys::Ref<Heroes::IHero>& hero) {
    if (!hero || !hero->Config()) {
        return {};
    }
    std::vector<SkillCandidate> weighted;
    std::int64_t total = 0;
    for (const auto& id : hero->Config()->LevelUpSkillIds) {
        const auto& config = ConfigOf(id);
        const auto weight = std::max(NextWeight(*config, Find(hero->ActiveSkills(), id)), 0);
        weighted.emplace_back(id, weight);
        total += weight;
    }
    // With a total of 0 no pass below could add anything, and the loop would run into its limit
    // and throw.
    if (total <= 0) {
        return {};
    }
    std::vector<SkillCandidate> candidates;
    for (std::int32_t counter = 0; candidates.size() < 3; ++counter) {
        if (counter >= IterationLimit) {
            throw Constants::StackOverflowException(
                "Skill choice iteration limit reached while trying to find skill choices for hero " +
                hero->Config()->Id);
        }
        std::int64_t r =
            random_().Range(0, static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)));
        for (std::size_t index : ShuffledOrder(weighted.size())) {
            const auto& [id, weight] = weighted[index];
            if (weight <= 0) {
                continue;
            }
            r -= weight;
            if (r < 0) {
                // Unlike the general choice, a pass adds just its winner, with the weight of the
                // next level. A hero with a single skill left gets that skill three times.
                candidates.emplace_back(id, weight);
                break;
            }
        }
    }
    return candidates;
}

} // namespace Kavo::Ringfort::SkillChoice
