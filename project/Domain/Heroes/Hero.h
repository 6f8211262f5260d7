// A hero on its slot: it owns its skills and stats, levels up from the shared experience item and
// asks for a hero skill choice at each level gained.
#pragma once

#include "Domain/Heroes/IHero.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "Domain/Skills/SkillFactoryConstructionArgs.h"
#include "Factories/IFactory.h"
#include "Initalizables/IInitializable.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <memory>

namespace Kavo::Inventory {
class IInventoryItemCollection;
}

namespace Kavo::Ringfort::Heroes {

class Hero final : public IHero,
                   public virtual Initializables::IInitializable,
                   public rx::IDisposable,
                   public std::enable_shared_from_this<Hero> {
public:
    using SkillFactoryType =
        Factories::IFactory<Skills::SkillFactoryConstructionArgs, Skills::ISkillController>;

    Hero(sys::Ref<HeroConfig> config, engine::Vector2 position, StatMap stats,
         sys::Ref<Inventory::IInventoryItemCollection> inventory,
         sys::Ref<Level::ILevelController> levelController, sys::Ref<SkillFactoryType> skillFactory,
         sys::Ref<SkillChoice::ISkillChoiceController> skillChoiceController);
    ~Hero() override;

    const sys::Ref<HeroConfig>& Config() const override { return config_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<engine::Vector2>> Position() const override { return position_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const override {
        return currentLevel_;
    }
    const std::vector<sys::Ref<Skills::ISkillController>>& ActiveSkills() const override {
        return activeSkills_;
    }
    const StatMap& Stats() const override { return stats_; }
    std::int32_t MaxLevel() const { return config_->MaxLevel(); }
    std::int32_t Experience() const { return experience_; }

    // Creates the default skills (the hero must be held by a Ref), then follows the experience
    // item and the skill choices.
    void Initialize() override;
    void Dispose() override;

    // Fails with "Experience must be positive" for n <= 0 while the level runs.
    void OnExperienceAdded(std::int32_t amount);

private:
    void OnSkillChosen(const SkillChoice::SkillChosenEvent& chosen);
    void AddSkill(const std::string& id);

    sys::Ref<HeroConfig> config_;
    sys::Ref<rx::ReactiveProperty<engine::Vector2>> position_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> currentLevel_;
    StatMap stats_;
    std::vector<sys::Ref<Skills::ISkillController>> activeSkills_;
    std::int32_t experience_ = 0;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    sys::Ref<Level::ILevelController> levelController_;
    sys::Ref<SkillFactoryType> skillFactory_;
    sys::Ref<SkillChoice::ISkillChoiceController> skillChoiceController_;
    sys::Ref<rx::CompositeDisposable> subscriptions_;
    bool skillsCreated_ = false;
};

} // namespace Kavo::Ringfort::Heroes
