// Turns each increase of a hero item in the inventory into heroes on five fixed slots, from the
// level's start to the next.
#pragma once

#include "Domain/Heroes/HeroFactory.h"
#include "Domain/Heroes/IHeroSpawnController.h"
#include "Domain/Level/ILevelController.h"
#include "Factories/IFactory.h"
#include "Initalizables/IInitializable.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCollection.h"
#include "system/Random.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace Kavo::Inventory {
class IInventoryItemCollection;
}

namespace Kavo::Ringfort::Heroes {

// Owns the heroes it spawns: it disposes them at the next level start and in Dispose. Its
// callbacks hold a raw this, so the destructor ends the subscriptions too.
class HeroSpawnController final : public IHeroSpawnController,
                                  public virtual Initializables::IInitializable,
                                  public rx::IDisposable {
public:
    using HeroFactoryType = Factories::IFactory<HeroFactoryConstructionArgs, IHero>;
    using RandomSource = std::function<sys::Random&()>;

    // The index is the slot number shared with slots_; OnHeroItemChanged shuffles the same five
    // indices, so a change of count has to reach all three.
    static constexpr std::array<engine::Vector2, 5> SpawnSlots{
        engine::Vector2{-3.0f, -2.5f}, engine::Vector2{-1.5f, -2.5f}, engine::Vector2{0.0f, -2.5f},
        engine::Vector2{1.5f, -2.5f}, engine::Vector2{3.0f, -2.5f}};

    // No random source draws from the engine's global one, which is the run's.
    HeroSpawnController(sys::Ref<Inventory::IInventoryItemCollection> inventory,
                        sys::Ref<Level::ILevelController> levelController,
                        sys::Ref<HeroFactoryType> heroFactory, RandomSource random = nullptr);
    ~HeroSpawnController() override;

    sys::Ref<rx::IReadOnlyReactiveCollection<sys::Ref<IHero>>> ActiveHeroes() const override {
        return activeHeroes_;
    }

    void Initialize() override;
    void Dispose() override;

private:
    void OnLevelStarted();
    // Throws when the amount has fallen; does nothing while no level is active.
    void OnHeroItemChanged(const std::string& id);
    void ReleaseHeroes();

    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    sys::Ref<Level::ILevelController> levelController_;
    sys::Ref<HeroFactoryType> heroFactory_;
    RandomSource random_;
    sys::Ref<rx::ReactiveCollection<sys::Ref<IHero>>> activeHeroes_;
    // The hero on each slot, null when free. These Refs and those in activeHeroes_ both keep
    // heroes alive, so the two are cleared together.
    std::array<sys::Ref<IHero>, 5> slots_;
    // The amount last handled for each item id; a missing id counts as 0.
    std::map<std::string, std::int32_t> knownAmounts_;
    sys::Ref<rx::CompositeDisposable> levelSubscriptions_;
    // Outlives single levels, unlike levelSubscriptions_, which is refilled at each level start.
    sys::Ref<rx::IDisposable> levelStarted_;
};

} // namespace Kavo::Ringfort::Heroes
