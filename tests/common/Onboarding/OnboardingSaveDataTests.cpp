/*
 * Checks what the save-data controller writes into the shared dictionary as flows start, advance
 * and complete, and how those records are serialized. The flow tests start a run and read the
 * dictionary directly, while the last two tests use the serializer alone.
 */
#include "OnboardingRig.h"
#include "serialization/Serializer.h"

#include <gtest/gtest.h>

namespace onboardingtest {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST_F(OnboardingTest, AFlowWithoutARecordGetsOneWithNoIdThatEncodesInThirteenBytes) {
    auto run = Start({{"intro", 3}});
    ASSERT_TRUE(saveData->contains("intro"));
    const auto& record = saveData->at("intro");
    EXPECT_FALSE(record.Id.has_value());
    EXPECT_EQ(serialization::Serialize(record),
              (Bytes{0x03, 0x04, 0x01, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The counter was subscribed before initialisation, so this is the total for the whole start.
    EXPECT_EQ(run->changes, 1) << "the one signal of becoming initialised";
}

TEST_F(OnboardingTest, FinishingAStepStoresTheNextIndexWithOneChangeSignal) {
    auto run = Start({{"intro", 3}});
    Step();
    // Taken after the start has settled, so that only the signal of the finished step is counted.
    const int before = run->changes;
    run->factory->Go("intro");
    // Read without another step, so the record must be updated within Go itself.
    EXPECT_EQ(saveData->at("intro").CurrentStepIndex, 1);
    EXPECT_EQ(run->changes, before + 1);
}

// The flow completes without any go-ahead. The index stays at the stored 2 and is not moved on to
// the step count of 3.
TEST_F(OnboardingTest, AnAutoCompletedFlowStoresItsCompletionWithItsOldIndex) {
    Save("intro", false, 2);
    auto run = Start({{"intro", 3, true}});
    EXPECT_TRUE(saveData->at("intro").IsCompleted);
    EXPECT_EQ(saveData->at("intro").CurrentStepIndex, 2);
    EXPECT_EQ(saveData->at("intro").Id, std::optional<std::string>("intro"))
        << "a stored record keeps its id";
}

// A record with fewer members reads with the missing index at its default 0, and one with an
// additional member still gives its known values, here completed at index 5.
TEST(OnboardingFlowSaveDataTest, FewerOrMoreMembersReadByTheRecordRules) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool completed;
        std::int32_t index;
    };
    const Case cases[] = {
        {"TwoMembers",
         {0x02, 0x09, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 'a', 0x01},
         true,
         0},
        {"FourMembers",
         {0x04, 0x04, 0x01, 0x04, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x05, 0x00, 0x00, 0x00, 0x09, 0x09},
         true,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = serialization::Deserialize<OnboardingFlowSaveData>(c.bytes);
        EXPECT_EQ(read.IsCompleted, c.completed);
        EXPECT_EQ(read.CurrentStepIndex, c.index);
    }
}

// The two records differ, one filled and one default, and the key comparison also checks that
// their insertion order survives.
TEST(OnboardingFlowSaveDataTest, TheDictionaryRoundTrips) {
    OnboardingFlowSaveDataDictionary records;
    OnboardingFlowSaveData done;
    done.IsCompleted = true;
    done.CurrentStepIndex = 3;
    records.insert("intro", done);
    records.insert("shop", OnboardingFlowSaveData{});
    const auto read =
        serialization::Deserialize<OnboardingFlowSaveDataDictionary>(serialization::Serialize(records));
    // Ends the test on a mismatch, because the lookups below need the key to exist.
    ASSERT_EQ(read.keys(), (std::vector<std::string>{"intro", "shop"}));
    EXPECT_TRUE(read.at("intro").IsCompleted);
    EXPECT_EQ(read.at("intro").CurrentStepIndex, 3);
}

} // namespace
} // namespace onboardingtest
