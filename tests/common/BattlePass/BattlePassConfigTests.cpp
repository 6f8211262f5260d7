/*
 * Breaks a valid battle pass configuration in one way per case and compares the whole fault text.
 * Each case starts from a fresh MakeConfig, applies its change and asks twice: Validate must throw
 * the message and FindFault must return it, so the two have to agree.
 */
#include "BattlePassRig.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace battlepasstest;

TEST(BattlePassConfigTest, ValidationReportsTheFirstFaultWithItsTrackOrLevel) {
    struct Case {
        const char* name;
        std::function<void(BattlePassConfig&)> change;
        std::string message;
    };
    // The configuration has two tracks of four rewards and the ladder 0, 10, 20, 30. Pushing 40
    // gives five requirements for four rewards. Setting entry 3 to 20 makes it equal to entry 2,
    // which is already a fault.
    const std::vector<Case> cases = {
        {"a valid pass", [](BattlePassConfig&) {}, ""},
        {"no tracks", [](BattlePassConfig& c) { c.Tracks.clear(); },
         "BattlePassConfig: tracks is null or empty"},
        {"a track with another reward count",
         [](BattlePassConfig& c) {
             auto shorter = sys::MakeRef<BattlePassTrackConfig>();
             shorter->RewardsPerLevel = {SerializableInventoryItemCollection(), Gems(1)};
             c.Tracks.push_back(shorter);
         },
         "BattlePassConfig: track 2 has different number of rewards than the first track"},
        {"a ladder of another length", [](BattlePassConfig& c) { c.RequiredProgressPerLevel.push_back(40); },
         "BattlePassConfig: required progress per level has different length than the number of rewards"},
        {"a level not above the previous", [](BattlePassConfig& c) { c.RequiredProgressPerLevel[3] = 20; },
         "BattlePassConfig: level 3 has required progress less than or equal to the previous level"},
        // Level 0 is compared with -1, so a ladder may start at 0 but not below it.
        {"level 0 below zero", [](BattlePassConfig& c) { c.RequiredProgressPerLevel[0] = -1; },
         "BattlePassConfig: level 0 has required progress less than or equal to the previous level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = MakeConfig();
        c.change(*config);
        // Stays empty when Validate does not throw, which is what the valid pass expects.
        std::string message;
        try {
            config->Validate();
        } catch (const sys::InvalidOperationException& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
        const auto fault = config->FindFault();
        EXPECT_EQ(fault ? fault->Message() : "", c.message);
    }
}

} // namespace
