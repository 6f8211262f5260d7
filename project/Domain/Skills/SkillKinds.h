// The skill kinds that are not projectiles: an item reward, a heal, timed effects on enemies hit
// by a given source, and processors on hero stats that follow the skill's level.
#pragma once

#include "Domain/Attacks/IAttacksController.h"
#include "Domain/Heroes/IHero.h"
#include "Domain/Heroes/IHeroSpawnController.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Skills/SkillController.h"
#include "Initalizables/IInitializable.h"
#include "rx/Disposable.h"

#include <vector>

namespace Kavo::Inventory {
class IInventoryItemCollection;
}

namespace Kavo::Ringfort::Skills {

// Pays its reward into the inventory when initialised (this is how heroes are won).
class ItemRewardSkillController final : public SkillController,
                                        public virtual Initializables::IInitializable {
public:
    ItemRewardSkillController(sys::Ref<ItemRewardSkillConfig> config,
                              sys::Ref<Inventory::IInventoryItemCollection> inventory);
    void Initialize() override;

private:
    sys::Ref<ItemRewardSkillConfig> config_;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
};

// Heals a share of the player's maximum health when initialised.
class HealBarrierSkillController final : public SkillController,
                                         public virtual Initializables::IInitializable {
public:
    HealBarrierSkillController(sys::Ref<HealBarrierSkillConfig> config,
                               sys::Ref<Level::ILevelController> levelController);
    void Initialize() override;

private:
    sys::Ref<HealBarrierSkillConfig> config_;
    sys::Ref<Level::ILevelController> levelController_;
};

// Puts the current level's stat effects on every living enemy hit by its trigger source.
class AffectEnemyStatSkillController final : public SkillController,
                                             public virtual Initializables::IInitializable,
                                             public rx::IDisposable {
public:
    AffectEnemyStatSkillController(sys::Ref<AffectEnemyStatSkillConfig> config,
                                   sys::Ref<Attacks::IAttacksController> attacksController);
    ~AffectEnemyStatSkillController() override;
    void Initialize() override;
    void Dispose() override;

private:
    sys::Ref<AffectEnemyStatSkillConfig> config_;
    sys::Ref<Attacks::IAttacksController> attacksController_;
    sys::Ref<rx::IDisposable> subscription_;
};

// Adds the current level's processors to its own hero's stats or to every hero's, present and
// later; a new level replaces them.
class HeroStatProcessingSkillController final : public SkillController,
                                                public virtual Initializables::IInitializable,
                                                public rx::IDisposable {
public:
    HeroStatProcessingSkillController(sys::Ref<HeroStatProcessingSkillConfig> config,
                                      sys::Ref<Heroes::IHero> castingHero,
                                      sys::Ref<Heroes::IHeroSpawnController> heroSpawnController);
    ~HeroStatProcessingSkillController() override;
    void Initialize() override;
    void Dispose() override;

private:
    void ApplyLevel(std::int32_t level);
    void ApplyTo(const Heroes::IHero& hero, const HeroStatProcessingSkillConfig::StatConfig& stat);

    sys::Ref<HeroStatProcessingSkillConfig> config_;
    sys::WeakRef<Heroes::IHero> castingHero_;
    sys::Ref<Heroes::IHeroSpawnController> heroSpawnController_;
    sys::Ref<rx::IDisposable> levelSubscription_;
    sys::Ref<rx::CompositeDisposable> processors_;
};

} // namespace Kavo::Ringfort::Skills
