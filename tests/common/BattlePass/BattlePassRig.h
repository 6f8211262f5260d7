// What the battle pass tests share: an engine stepped by hand, a wall clock moved by hand, an
// inventory, and a pass of three levels (10, 20, 30) over a free track and a premium one.
#pragma once

#include "BattlePass/BattlePassController.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/Engine.h"

#include <string>

namespace battlepasstest {

using namespace Kavo::BattlePass;
using Kavo::Inventory::SerializableInventoryItemCollection;

// MakeConfig repeats this number of seconds, so with offset 0 the clock starts exactly when the
// window opens. Change both together.
inline const sys::DateTimeOffset T0 = sys::DateTimeOffset::FromUnixTimeSeconds(1'700'000'000);

// The item name has to match the one that Rig::Gems reads back.
inline SerializableInventoryItemCollection Gems(int amount) {
    return SerializableInventoryItemCollection::Parse("", "gems:" + std::to_string(amount), "", "", ':', '|');
}

// Track t gives n + t gems at level n: level 2 is worth 2 on track 0 and 3 on track 1. Level 0
// needs no progress and has an empty reward. The end moves along with the start.
inline sys::Ref<BattlePassConfig> MakeConfig(std::int64_t startOffset = 0, std::int64_t length = 3600) {
    auto config = sys::MakeRef<BattlePassConfig>();
    config->Id = "season";
    config->StartTimeTimestampUTCSeconds = 1'700'000'000 + startOffset;
    config->EndTimeTimestampUTCSeconds = config->StartTimeTimestampUTCSeconds + length;
    config->RequiredProgressPerLevel = {0, 10, 20, 30};
    for (int t = 0; t < 2; ++t) {
        auto track = sys::MakeRef<BattlePassTrackConfig>();
        track->IsUnlockedByDefault = t == 0;
        track->RewardsPerLevel = {SerializableInventoryItemCollection(), Gems(1 + t), Gems(2 + t),
                                  Gems(3 + t)};
        config->Tracks.push_back(track);
    }
    return config;
}

struct Rig {
    engine::Engine engine;
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock = [] {
        auto c = sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
        c->SetFakeNow(T0);
        return c;
    }();
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>();
    sys::Ref<BattlePassConfig> config = MakeConfig();
    sys::Ref<BattlePassController> pass;

    // Members are destroyed after this body, so the pass is disposed while engine, clock and
    // inventory are still alive.
    ~Rig() {
        if (pass) {
            pass->Dispose();
        }
    }
    // Call it once per rig, as ~Rig disposes just the pass held at the end, and after config and
    // clock are set. Initialize is left to the test.
    BattlePassController& Make(std::vector<ClaimedItem> claimed = {}, std::vector<std::int32_t> tracks = {},
                               std::int32_t progress = 0, std::int32_t cycle = 0) {
        pass = sys::MakeRef<BattlePassController>(config, inventory, clock, claimed, tracks, progress, cycle);
        return *pass;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    // Frames do not move the wall clock. The single frame here lets the pass see the new time.
    void Later(std::int64_t seconds) {
        clock->SetFakeNow(clock->GetNowUTC() +
                          sys::TimeSpan::FromTicks(seconds * sys::TimeSpan::TicksPerSecond));
        Frames(1);
    }
    int Gems() { return inventory->GetStackableItemAmount<int>("gems")->Value(); }
};

} // namespace battlepasstest
