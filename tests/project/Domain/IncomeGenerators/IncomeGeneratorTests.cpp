/*
 * Checks how an income generator turns frame time into soft currency. One pipeline yields the
 * income per tick, another the ticks per second, and a global pipeline is joined to the first so
 * that its processors work on top. Ticking the generator gathers time, pays the ticks that fell
 * due into the inventory and announces the amount. The tests shape the pipelines through Rig, then
 * read the inventory, the observables derived from the generator and the pipeline keys.
 */
#include "Domain/IncomeGenerators/IncomeGenerator.h"
#include "Domain/IncomeGenerators/IncomeGeneratorExtensions.h"
#include "Domain/IncomeGenerators/IncomeGeneratorIds.h"
#include "Domain/IncomeGenerators/ProcessingPipelineIds.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "ProcessingPipelines/ProcessingPipeline.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Kavo::BigNumbers::BigNumber;
using namespace Kavo::Ringfort::IncomeGenerators;
using Pipeline = Kavo::ProcessingPipelines::ProcessingPipeline<BigNumber>;

struct Rig {
    sys::Ref<Pipeline> global = sys::MakeRef<Pipeline>();
    sys::Ref<Pipeline> income = sys::MakeRef<Pipeline>();
    sys::Ref<Pipeline> frequency = sys::MakeRef<Pipeline>();
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>();
    // Joins the global pipeline to the income pipeline before the generator below is built from
    // it; member order matters here.
    sys::Ref<rx::IDisposable> globalHandle = ProcessingPipelineIds::AddGlobalIncomeProcessor(*income, global);
    sys::Ref<IncomeGenerator> generator = sys::MakeRef<IncomeGenerator>(
        IncomeGeneratorIds::LemonadeStand, nullptr, income, frequency, inventory);
    std::vector<sys::Ref<rx::IDisposable>> handles;

    // Adds a constant on top of what the pipeline already gives, so calls add up: 10 and then 5
    // make 15. The value is captured by copy because the processor outlives this call.
    void Add(Pipeline& pipeline, float value) {
        handles.push_back(
            pipeline.AddProcessor([value](BigNumber v) { return v + BigNumber(value); }, nullptr, 0));
    }
    BigNumber Soft() { return inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(); }
};

// At 2 per second a tick takes half a second, which is 30 frames. At 100 per second a tick takes
// 10 ms and a frame 16.7 ms, so the second frame has 23.3 ms gathered and owes two ticks. It still
// appears once in the list, since a frame's ticks are paid and announced as one amount.
TEST(IncomeGeneratorTest, PaysEveryTickThatFellDueAtTheRateItShows) {
    struct Case {
        const char* name;
        float ticksPerSecond;
        int frames;
        std::vector<int> payingFrames; // the first few frames that pay
        int paid;                      // after `frames` frames at 60 per second, 1 per tick
    };
    const Case cases[] = {
        {"2 per second pays once every 30 frames", 2, 60, {30, 60}, 2},
        {"1 per second pays at the 60th frame", 1, 120, {60, 120}, 2},
        {"100 per second pays 100 a second", 100, 60, {1, 2, 3, 4}, 100},
        {"100 per second for a minute", 100, 3600, {1, 2, 3, 4}, 6000},
        {"60 per second pays each frame", 60, 60, {1, 2, 3, 4}, 60},
        {"nothing at 0 per second", 0, 600, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.Add(*rig.income, 1);
        // At 0 nothing is added, which tests the pipeline's own starting value.
        if (c.ticksPerSecond > 0) {
            rig.Add(*rig.frequency, c.ticksPerSecond);
        }
        std::vector<int> paying;
        // Declared outside the loop because the subscriber reads it by reference to learn which
        // frame is paying.
        int frame = 0;
        int announced = 0;
        auto subscription = rig.generator->OnIncomeTick()->Subscribe([&](const BigNumber& amount) {
            paying.push_back(frame);
            announced += amount.RoundToInt();
        });
        for (frame = 1; frame <= c.frames; ++frame) {
            rig.generator->Tick(1.0f / 60.0f);
        }
        // Only the first few payments are compared by frame. Later or surplus ones show up in the
        // announced sum, which also covers the case that expects none.
        paying.resize(std::min(paying.size(), c.payingFrames.size()));
        EXPECT_EQ(paying, c.payingFrames);
        EXPECT_EQ(announced, c.paid) << "each payment is announced with its amount";
        // Big numbers add in single precision.
        EXPECT_NEAR(rig.Soft().ToFloat(), static_cast<float>(c.paid), 0.01f + 1e-4f * c.paid);
    }
}

TEST(IncomeGeneratorTest, NoTimeGathersWhileGameTimeOrTheFrequencyIsZero) {
    Rig rig;
    rig.Add(*rig.income, 5);
    // 25 seconds pass at frequency 0. Had they been gathered, the first tick after a frequency is
    // set would pay 25 times over.
    for (int i = 0; i < 100; ++i) {
        rig.generator->Tick(0.25f);
    }
    EXPECT_EQ(rig.generator->TimeSinceLastIncomeTick(), sys::TimeSpan::Zero()) << "frequency 0";
    rig.Add(*rig.frequency, 1);
    for (int i = 0; i < 100; ++i) {
        rig.generator->Tick(0.0f);
    }
    EXPECT_EQ(rig.Soft(), BigNumber(0));
    // A quarter and three quarters are exact in binary, so together they reach one second with
    // nothing left over, and the remainder can be compared with zero.
    rig.generator->Tick(0.25f);
    EXPECT_EQ(rig.generator->TimeSinceLastIncomeTick(), sys::TimeSpan::FromMilliseconds(250));
    rig.generator->Tick(0.75f);
    EXPECT_EQ(rig.Soft(), BigNumber(5));
    EXPECT_EQ(rig.generator->TimeSinceLastIncomeTick(), sys::TimeSpan::Zero());
}

TEST(IncomeGeneratorTest, GlobalIncomeAndTheLevelsChangeTheIncomeAtOnce) {
    Rig rig;
    rig.Add(*rig.income, 10);
    rig.Add(*rig.frequency, 2);
    EXPECT_EQ(rig.generator->IncomePerTick()->Value(), BigNumber(10));
    auto doubled = rig.global->AddProcessor([](BigNumber v) { return v * BigNumber(2); }, nullptr, 300);
    EXPECT_EQ(rig.generator->IncomePerTick()->Value(), BigNumber(20));
    // Added after the doubling but run before it: (10 + 5) x 2 is 30, where the order of adding
    // would give 25.
    rig.Add(*rig.income, 5);
    EXPECT_EQ(rig.generator->IncomePerTick()->Value(), BigNumber(30)) << "global income runs after the rest";

    std::vector<BigNumber> perSecond;
    std::vector<BigNumber> perMinute;
    auto a = IncomeGeneratorExtensions::GetIncomeGeneratedPerSecond(rig.generator)
                 ->Subscribe([&](const BigNumber& v) { perSecond.push_back(v); });
    auto b = IncomeGeneratorExtensions::GetIncomeGeneratedPerMinute(rig.generator)
                 ->Subscribe([&](const BigNumber& v) { perMinute.push_back(v); });
    // Income falls from 30 to 15 a tick. At 2 ticks a second that is 60, then 30, and 1800 a
    // minute.
    doubled->Dispose();
    ASSERT_FALSE(perSecond.empty());
    // The first value is the one current at subscription, before the doubling was removed.
    EXPECT_EQ(perSecond.front(), BigNumber(60));
    EXPECT_EQ(perSecond.back(), BigNumber(30));
    EXPECT_EQ(perMinute.back(), BigNumber(1800));
}

TEST(IncomeGeneratorTest, TimeBetweenTicksIsZeroWithoutAFrequency) {
    Rig rig;
    std::vector<float> seconds;
    auto subscription =
        IncomeGeneratorExtensions::GetTimeBetweenIncomeTicks(rig.generator)->Subscribe([&](const float& v) {
            seconds.push_back(v);
        });
    rig.Add(*rig.frequency, 4);
    // The first entry comes on subscribing, when the frequency is 0 and a plain division would
    // have no answer; then 1 / 4 gives 0.25.
    EXPECT_EQ(seconds, (std::vector<float>{0.0f, 0.25f}));
}

// The keys are spelled out here so that a change to an id or prefix fails the test instead of
// quietly separating the code that shares a key.
TEST(IncomeGeneratorTest, TheKeysOfTheIncomePipelines) {
    EXPECT_EQ(IncomeGeneratorIds::All(), std::vector<std::string>{"LemonadeStand"});
    EXPECT_EQ(ProcessingPipelineIds::GlobalIncome, "GlobalIncome");
    EXPECT_EQ(ProcessingPipelineIds::GetIncomeFromIncomeSourceId("LemonadeStand"), "Income-LemonadeStand");
    EXPECT_EQ(ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId("LemonadeStand"),
              "IncomeFrequency-LemonadeStand");
}

} // namespace
