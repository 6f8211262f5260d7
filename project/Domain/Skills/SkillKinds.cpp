/*
 * Gives four skill kinds their effect, which starts in Initialize and not in the constructor. The
 * item reward and the heal act once and keep nothing running. The other two subscribe, one to
 * enemy hits and one to its own level, and hold what they started until Dispose, which their
 * destructors also call. The hero stat skill keeps its processors and its watch for new heroes in
 * one composite, so that a level change can drop them together.
 */
#include "Domain/Skills/SkillKinds.h"

#include "Domain/Enemies/IEnemy.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "system/Exceptions.h"

namespace Kavo::Ringfort::Skills {

// The base is initialised before the members, so it must take a copy of the config and only the
// member may move it; moving it into the base would leave config_ null. The constructors below do
// the same.
ItemRewardSkillController::ItemRewardSkillController(sys::Ref<ItemRewardSkillConfig> config,
                                                     sys::Ref<Inventory::IInventoryItemCollection> inventory)
    : SkillController(config), config_(std::move(config)), inventory_(std::move(inventory)) {}

void ItemRewardSkillController::Initialize() {
    inventory_->Add(config_->Reward.Items(), "");
}

HealBarrierSkillController::HealBarrierSkillController(sys::Ref<HealBarrierSkillConfig> config,
                                                       sys::Ref<Level::ILevelController> levelController)
    : SkillController(config), config_(std::move(config)), levelController_(std::move(levelController)) {}

void HealBarrierSkillController::Initialize() {
    auto health = levelController_->PlayerHealth();
    // A share of 0.3 with a maximum of 200 asks for a heal of 60.
    health->Heal(config_->HealAmountAsPercentageOfMaxHealth * health->MaxHealth()->Value());
}

AffectEnemyStatSkillController::AffectEnemyStatSkillController(
    sys::Ref<AffectEnemyStatSkillConfig> config, sys::Ref<Attacks::IAttacksController> attacksController)
    : SkillController(config), config_(std::move(config)), attacksController_(std::move(attacksController)) {}

AffectEnemyStatSkillController::~AffectEnemyStatSkillController() {
    // The hit handler captures a bare this, so the subscription must end before the object does.
    Dispose();
}

void AffectEnemyStatSkillController::Initialize() {
    // Ends an earlier subscription first; with two of them each hit would apply every stat twice.
    Dispose();
    subscription_ =
        attacksController_->OnEnemyAttacked()->Subscribe([this](const Attacks::EnemyAttackedEvent& hit) {
            // The null test has to come before the health is read. A target that is already dead
            // gets no effects.
            if (hit.Source != config_->DamageSourceIdToTrigger || !hit.Target ||
                hit.Target->Health()->IsDead()->Value()) {
                return;
            }
            // The level is read at the time of the hit, so a level-up counts from the next hit
            // without subscribing again.
            for (const auto& stat : config_->Level(Level()->Value()).StatConfigs) {
                hit.Target->ApplyStat(stat);
            }
        });
}

void AffectEnemyStatSkillController::Dispose() {
    // Moving the reference out empties the member before the call, so a second Dispose finds
    // nothing to do.
    if (auto subscription = std::move(subscription_)) {
        subscription->Dispose();
    }
}

HeroStatProcessingSkillController::HeroStatProcessingSkillController(
    sys::Ref<HeroStatProcessingSkillConfig> config, sys::Ref<Heroes::IHero> castingHero,
    sys::Ref<Heroes::IHeroSpawnController> heroSpawnController)
    : SkillController(config), config_(std::move(config)), castingHero_(castingHero),
      heroSpawnController_(std::move(heroSpawnController)),
      processors_(sys::MakeRef<rx::CompositeDisposable>()) {}

HeroStatProcessingSkillController::~HeroStatProcessingSkillController() {
    Dispose();
}

void HeroStatProcessingSkillController::Initialize() {
    if (levelSubscription_) {
        levelSubscription_->Dispose();
    }
    // Nothing else calls ApplyLevel, so level 1 takes effect only because the property sends its
    // current value on subscription.
    levelSubscription_ = Level()->Subscribe([this](const std::int32_t& level) { ApplyLevel(level); });
}

void HeroStatProcessingSkillController::Dispose() {
    // The level subscription goes first, so no level change can add processors after they are
    // cleared.
    if (auto subscription = std::move(levelSubscription_)) {
        subscription->Dispose();
    }
    processors_->Clear();
}

void HeroStatProcessingSkillController::ApplyLevel(std::int32_t level) {
    // Levels do not add up: with an additive 5 at level 1 and 8 at level 2, a hero at level 2 has
    // 8, not 13. Clear also ends the watch for new heroes, and unlike Dispose it leaves the
    // composite ready for new entries.
    processors_->Clear();
    for (const auto& stat : config_->Level(level).StatConfigs) {
        switch (stat.Target) {
        case TargetMode::All: {
            for (const auto& hero : heroSpawnController_->ActiveHeroes()->Items()) {
                ApplyTo(*hero, stat);
            }
            // Heroes spawned later get it too, until the next level replaces it.
            processors_->Add(heroSpawnController_->ActiveHeroes()->ObserveAdd()->Subscribe(
                [this, stat](const rx::CollectionAddEvent<sys::Ref<Heroes::IHero>>& added) {
                    if (added.Value) {
                        ApplyTo(*added.Value, stat);
                    }
                }));
            break;
        }
        case TargetMode::Self: {
            // The hero is held weakly, so the skill does not keep it alive. The lock fails both
            // when no hero was given and when the hero is gone.
            auto hero = castingHero_.lock();
            if (!hero) {
                throw sys::InvalidOperationException("The skill " + config_->Id + " has no casting hero");
            }
            ApplyTo(*hero, stat);
            break;
        }
        default:
            throw sys::ArgumentOutOfRangeException("Invalid target mode for skill " + config_->Id + ": " +
                                                   NameOf(stat.Target));
        }
    }
}

void HeroStatProcessingSkillController::ApplyTo(const Heroes::IHero& hero,
                                                const HeroStatProcessingSkillConfig::StatConfig& stat) {
    // Every hero reached must have the stat; with an All target a single hero lacking it makes the
    // whole call throw.
    const auto* pipeline = hero.Stats().find(stat.StatId);
    if (!pipeline) {
        throw sys::Exception("Stat not found for id " + stat.StatId + " | skill " + config_->Id + " | hero " +
                             (hero.Config() ? hero.Config()->Id : std::string()));
    }
    switch (stat.Mode) {
    case ValueMode::Multiplicative:
        // The returned handle is what takes the processor off the stat again, so it has to be kept
        // in processors_.
        processors_->Add((*pipeline)->Multiply(stat.Value));
        break;
    case ValueMode::Additive:
        processors_->Add((*pipeline)->Add(stat.Value));
        break;
    default:
        throw sys::ArgumentOutOfRangeException("Invalid value mode for skill " + config_->Id + ": " +
                                               NameOf(stat.Mode));
    }
}

} // namespace Kavo::Ringfort::Skills
