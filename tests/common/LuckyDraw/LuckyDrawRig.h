// What the lucky draw tests share: an engine stepped by hand, a wall clock moved by hand, an
// inventory with 100 gems, a seeded draw that a test may pin, and events and reward sets built in
// a line each.
#pragma once

#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "LuckyDraw/LuckyDrawController.h"
#include "LuckyDraw/LuckyDrawRewardsGranter.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/Engine.h"
#include "system/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace luckydrawtest {

using namespace Kavo::LuckyDraw;
using Kavo::Inventory::SerializableInventoryItemCollection;

// Unix seconds at which the rig's clock starts. Event windows are written as offsets from it, so
// results do not depend on the real time.
inline constexpr std::int64_t T0 = 1'700'000'000;

// Parse wants the simple items first, but this helper takes the integer amounts first because most
// bundles need nothing else. In "gems:2" the colon parts the id from the amount.
inline SerializableInventoryItemCollection Bundle(const std::string& ints, const std::string& floats = "",
                                                  const std::string& simple = "") {
    return SerializableInventoryItemCollection::Parse(simple, ints, floats, "", ':', '|');
}

// Start, end and wait are in seconds. The default rewards id "set" is also the default id of
// RewardSet, so an event and a reward set built without naming one belong together.
inline sys::Ref<LuckyDrawEventConfig> Event(const std::string& id, std::int64_t start, std::int64_t end,
                                            bool isDefault = false, std::int64_t wait = 0,
                                            const std::string& rewards = "set") {
    auto event = sys::MakeRef<LuckyDrawEventConfig>();
    event->Id = id;
    event->StartTimestampInSeconds = start;
    event->EndTimestampInSeconds = end;
    event->IsDefault = isDefault;
    event->RestartWaitTimeInSeconds = wait;
    event->RewardConfigId = rewards;
    return event;
}

// Slot i pays i + 1 coins and weighs weights[i]; the prices are gems.
inline sys::Ref<LuckyDrawEventRewardConfig> RewardSet(const std::vector<float>& weights,
                                                      std::vector<SerializableInventoryItemCollection> prices,
                                                      const std::string& id = "set") {
    std::vector<sys::Ref<LuckyDrawItemConfig>> slots;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Four weights give coins:1 to coins:4, so the coins paid tell a test which slot was
        // drawn.
        slots.push_back(sys::MakeRef<LuckyDrawItemConfig>(Bundle("coins:" + std::to_string(i + 1)),
                                                          weights[i], LuckyDrawItemConfig::Rarity::Rare));
    }
    return sys::MakeRef<LuckyDrawEventRewardConfig>(id, std::move(slots), std::move(prices));
}

// The state a draw is restored from. The defaults stand for a player without a record; an absent
// lastEventId is not the same as an empty one.
struct Saved {
    std::vector<std::int32_t> claimed;
    std::optional<std::string> lastEventId;
    std::int32_t cycle = 0;
};

// Make gives the controller a callback that holds this rig's address, so a rig must stay where it
// was built and must outlive the draw.
struct Rig {
    engine::Engine engine;
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock = [] {
        auto c = sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
        c->SetFakeNow(sys::DateTimeOffset::FromUnixTimeSeconds(T0));
        return c;
    }();
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(
            std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>{
                sys::MakeRef<Kavo::Inventory::StackableInventoryItem<std::int32_t>>("gems", 100)});
    sys::Ref<rx::ReactiveProperty<bool>> startable = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    // Already open at T0 and ending 3600 seconds later, so a draw made with the defaults has a
    // current event, and Later(3600) lands exactly on its end.
    std::vector<sys::Ref<LuckyDrawEventConfig>> events = {Event("spring", T0 - 60, T0 + 3600)};
    // The three prices add up to 6 gems, well within the 100 in the inventory.
    std::vector<sys::Ref<LuckyDrawEventRewardConfig>> sets = {
        RewardSet({1, 1, 1, 1}, {Bundle("gems:1"), Bundle("gems:2"), Bundle("gems:3")})};
    // The fixed seed makes an unpinned draw repeat the same sequence in each run.
    sys::Random random{7};
    // While set, this replaces the random value. It is looked up at each draw, so a test may set
    // or clear it after Make.
    std::optional<float> pinned;
    sys::Ref<LuckyDrawController> draw;
    sys::Ref<LuckyDrawRewardsGranter> granter;

    // The granter was built on the draw, so it is disposed first. Both are null if a test never
    // called Make.
    ~Rig() {
        if (granter) {
            granter->Dispose();
        }
        if (draw) {
            draw->Dispose();
        }
    }
    // Built as the install step builds it, then initialised as the container does.
    LuckyDrawController& Make(const Saved& saved = {}, bool initialize = true) {
        // Events, sets and the other inputs are handed over here, so a test that wants different
        // ones must replace them before calling Make.
        draw = sys::MakeRef<LuckyDrawController>(
            saved.claimed, saved.lastEventId, events, sets, inventory, startable, clock, saved.cycle,
            [this](float min, float max) { return pinned ? *pinned : random.Range(min, max); });
        granter = sys::MakeRef<LuckyDrawRewardsGranter>(draw, inventory);
        // Passing false leaves both objects built but not started. The draw is initialised before
        // the granter that depends on it.
        if (initialize) {
            draw->Initialize();
            granter->Initialize();
        }
        return *draw;
    }
    // Sixty frames are one second of engine time; the fake clock does not move with them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    // The clock moved while no frame ran (the app suspended), then one frame.
    void Later(std::int64_t seconds) {
        // The whole jump happens before the frame, so the draw sees one large step: Later(61)
        // shows it T0 + 61 and none of the seconds between.
        clock->SetFakeNow(clock->GetNowUTC() +
                          sys::TimeSpan::FromTicks(seconds * sys::TimeSpan::TicksPerSecond));
        Frames(1);
    }
    int Amount(const std::string& id) {
        // An id the inventory does not hold reads as 0, so a test can ask for coins before the
        // first reward is paid.
        return inventory->Contains(id) ? inventory->GetStackableItemAmount<int>(id)->Value() : 0;
    }
    std::string CurrentId() {
        const auto& event = draw->CurrentEventConfig()->Value();
        return event ? event->Id : "none";
    }
    // A spin whose animation ends at once; its result.
    bool Spin() {
        auto task = draw->TrySpin([](std::int32_t) { return tasks::Task<>::CompletedTask(); });
        // False covers a refused spin as well as a failed or unfinished one. Result is read only
        // after the task is known to have succeeded.
        return task.IsCompletedSuccessfully() && task.Result();
    }
    std::vector<std::int32_t> Claimed() { return draw->ClaimedSlots()->Items(); }
};

} // namespace luckydrawtest
