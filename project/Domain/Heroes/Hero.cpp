/*
 * Runs one hero: experience gains raise its level, each level gained starts a skill choice, and
 * the chosen skill comes back as an event that either levels up a skill the hero has or adds a new
 * one. Initialize opens both subscriptions and needs a Ref to own the hero already. Dispose ends
 * them and then releases the skills.
 */
#include "Domain/Heroes/Hero.h"

#include "Domain/Constants/ItemIds.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "rx/Operators.h"
#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::Ringfort::Heroes {

namespace {

void DisposeIfDisposable(const sys::Ref<sys::Object>& object) {
    if (auto disposable = std::dynamic_pointer_cast<rx::IDisposable>(object)) {
        disposable->Dispose();
    }
}

} // namespace

Hero::Hero(sys::Ref<HeroConfig> config, engine::Vector2 position, StatMap stats,
           sys::Ref<Inventory::IInventoryItemCollection> inventory,
           sys::Ref<Level::ILevelController> levelController, sys::Ref<SkillFactoryType> skillFactory,
           sys::Ref<SkillChoice::ISkillChoiceController> skillChoiceController)
    : config_(std::move(config)), position_(sys::MakeRef<rx::ReactiveProperty<engine::Vector2>>(position)),
      currentLevel_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1)), stats_(std::move(stats)),
      inventory_(std::move(inventory)), levelController_(std::move(levelController)),
      skillFactory_(std::move(skillFactory)), skillChoiceController_(std::move(skillChoiceController)),
      subscriptions_(sys::MakeRef<rx::CompositeDisposable>()) {}

// The subscribed callbacks hold a raw this, so they must end before the hero goes.
Hero::~Hero() {
    subscriptions_->Dispose();
}

void Hero::AddSkill(const std::string& id) {
    activeSkills_.push_back(
        skillFactory_->Create(Skills::SkillFactoryConstructionArgs{id, shared_from_this()}));
}

void Hero::Initialize() {
    if (!skillsCreated_) {
        skillsCreated_ = true;
        for (const auto& id : config_->DefaultEnabledSkillIds) {
            AddSkill(id);
        }
    }
    auto experience = inventory_->GetStackableItemAmount<std::int32_t>(Constants::ItemIds::HeroExperience);
    if (experience) {
        // Pairwise needs two amounts before it emits, so the first only sets the base: 10 then 25
        // gives a gain of 15.
        subscriptions_->Add(rx::Pairwise(experience)->Subscribe([this](const rx::Pair<std::int32_t>& change) {
            // An inventory change is the player's gain, not ours to fail: a fault here is logged.
            try {
                OnExperienceAdded(change.Current - change.Previous);
            } catch (const std::exception& e) {
                sys::Log::Exception(e);
            }
        }));
    }
    subscriptions_->Add(skillChoiceController_->OnChosen()->Subscribe(
        [this](const SkillChoice::SkillChosenEvent& chosen) { OnSkillChosen(chosen); }));
}

void Hero::OnExperienceAdded(std::int32_t amount) {
    // Gains outside a running level are dropped, not saved for later.
    if (!levelController_->IsLevelActive()->Value()) {
        return;
    }
    if (amount <= 0) {
        throw sys::InvalidOperationException("Experience must be positive");
    }
    experience_ += amount;
    // One gain can pass several levels. With ExpRequired 0, 10, 30, 60 the maximum level is 3; a
    // total of 35 at level 1 passes 10, then 30, and stops at level 3 with two choices started.
    while (currentLevel_->Value() < MaxLevel() &&
           static_cast<float>(experience_) >=
               config_->LevelConfigs[static_cast<std::size_t>(currentLevel_->Value())].ExpRequired) {
        currentLevel_->SetValue(currentLevel_->Value() + 1);
        skillChoiceController_->StartSkillChoice(shared_from_this());
    }
}

void Hero::OnSkillChosen(const SkillChoice::SkillChosenEvent& chosen) {
    if (chosen.Hero.get() != static_cast<IHero*>(this) || !chosen.Config) {
        return;
    }
    if (dynamic_cast<const Skills::ILevelableSkillConfig*>(chosen.Config.get())) {
        for (const auto& skill : activeSkills_) {
            if (skill->Config() && skill->Config()->Id == chosen.Config->Id) {
                skill->OnLevelUp();
                return;
            }
        }
    }
    // Reached for a skill of a kind that cannot level, and for a levelable one the hero does not
    // have yet.
    AddSkill(chosen.Config->Id);
}

void Hero::Dispose() {
    subscriptions_->Clear();
    // The list is emptied before any skill is disposed, so code run by a disposal finds no
    // half-released skills in it.
    auto skills = std::move(activeSkills_);
    activeSkills_.clear();
    for (const auto& skill : skills) {
        DisposeIfDisposable(skill);
    }
}

} // namespace Kavo::Ringfort::Heroes
