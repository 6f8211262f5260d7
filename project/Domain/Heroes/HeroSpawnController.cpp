/*
 * Keeps the heroes on the field in step with the hero items in the inventory. Initialize waits for
 * level starts; each start drops the previous heroes and subscribes anew to the items' amounts. A
 * changed amount is compared with the last one recorded, and each unit gained becomes a hero on a
 * random free slot while slots last. Exceptions from that work are logged inside the callback and
 * do not reach the inventory.
 */
#include "Domain/Heroes/HeroSpawnController.h"

#include "Domain/Constants/HeroIds.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "engine/Random.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <algorithm>
#include <numeric>

namespace Kavo::Ringfort::Heroes {

HeroSpawnController::HeroSpawnController(sys::Ref<Inventory::IInventoryItemCollection> inventory,
                                         sys::Ref<Level::ILevelController> levelController,
                                         sys::Ref<HeroFactoryType> heroFactory, RandomSource random)
    : inventory_(std::move(inventory)), levelController_(std::move(levelController)),
      heroFactory_(std::move(heroFactory)), random_(std::move(random)),
      activeHeroes_(sys::MakeRef<rx::ReactiveCollection<sys::Ref<IHero>>>()),
      levelSubscriptions_(sys::MakeRef<rx::CompositeDisposable>()) {
    if (!random_) {
        random_ = []() -> sys::Random& { return engine::Random::Source(); };
    }
}

HeroSpawnController::~HeroSpawnController() {
    Dispose();
}

void HeroSpawnController::Initialize() {
    // A repeated call replaces the subscription, since two would handle each level start twice.
    if (levelStarted_) {
        levelStarted_->Dispose();
    }
    levelStarted_ =
        levelController_->OnLevelStarted()->Subscribe([this](const rx::Unit&) { OnLevelStarted(); });
}

void HeroSpawnController::Dispose() {
    // The move leaves levelStarted_ null, so the destructor can call Dispose again after an
    // explicit one.
    if (auto subscription = std::move(levelStarted_)) {
        subscription->Dispose();
    }
    levelSubscriptions_->Clear();
    // The heroes' skills hold this controller: the heroes go with it.
    slots_.fill(nullptr);
    ReleaseHeroes();
}

void HeroSpawnController::ReleaseHeroes() {
    // A copy, so the loop stays valid if a disposal changes the collection.
    auto heroes = activeHeroes_->Items();
    for (const auto& hero : heroes) {
        if (auto disposable = std::dynamic_pointer_cast<rx::IDisposable>(hero)) {
            disposable->Dispose();
        }
    }
    activeHeroes_->Clear();
}

void HeroSpawnController::OnLevelStarted() {
    slots_.fill(nullptr);
    ReleaseHeroes();
    // Forgetting the amounts before subscribing makes stock carried into the level count as new:
    // with 2 in the inventory the first notification gives 2 - 0 = 2 heroes.
    knownAmounts_.clear();
    levelSubscriptions_->Clear();
    for (const char* id : Constants::HeroIds::All) {
        auto amount = inventory_->GetStackableItemAmount<std::int32_t>(id);
        if (!amount) {
            sys::Log::Warning(std::string("The hero item ") + id +
                              " is not a whole-number stack: no hero follows it");
            continue;
        }
        std::string heroId = id;
        levelSubscriptions_->Add(amount->Subscribe([this, heroId](const std::int32_t&) {
            // The inventory's change is the player's gain: a fault in spawning is ours to log.
            try {
                OnHeroItemChanged(heroId);
            } catch (const std::exception& e) {
                sys::Log::Exception(e);
            }
        }));
    }
}

void HeroSpawnController::OnHeroItemChanged(const std::string& id) {
    if (!levelController_->IsLevelActive()->Value()) {
        return;
    }
    const std::int32_t now = inventory_->GetStackableItemAmount<std::int32_t>(id)->Value();
    const auto known = knownAmounts_.find(id);
    // From 3 to 5 adds 2 heroes. A fall from 3 to 1 gives -2 and throws with 3 still recorded, so
    // a later rise to 4 adds 1.
    const std::int32_t added = now - (known == knownAmounts_.end() ? 0 : known->second);
    if (added < 0) {
        throw sys::InvalidOperationException("Cannot remove heroes from spawn controller over inventory");
    }
    knownAmounts_[id] = now;
    auto& random = random_();
    for (std::int32_t n = 0; n < added; ++n) {
        // The slots in a random order, the first free one.
        std::array<std::size_t, 5> order{};
        std::iota(order.begin(), order.end(), 0);
        // Each position from the last down swaps with one at or below it, which costs four draws
        // per hero even when no slot is free.
        for (std::size_t i = order.size() - 1; i > 0; --i) {
            std::swap(order[i],
                      order[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(i) + 1))]);
        }
        const auto free =
            std::find_if(order.begin(), order.end(), [this](std::size_t s) { return !slots_[s]; });
        // Ends the whole batch; the amount is already recorded, so these heroes are not tried
        // again at the next change.
        if (free == order.end()) {
            sys::Log::Warning("No available spawn positions: the " + id + " stays off the battlefield");
            return;
        }
        auto hero = heroFactory_->Create(HeroFactoryConstructionArgs{id, SpawnSlots[*free]});
        activeHeroes_->Add(hero);
        slots_[*free] = hero;
    }
}

} // namespace Kavo::Ringfort::Heroes
