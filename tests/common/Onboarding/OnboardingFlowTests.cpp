/*
 * Runs onboarding flows from start to completion, across disposal and failure, and checks what is
 * saved, called and logged. Start creates a run over the fixture's save data, the next frame
 * begins its flows, and Go lets the current step of a flow finish. The factory notes each step as
 * "id:index", and the recorder keeps the analytics events. Because the save data belongs to the
 * fixture, a second Start in the same test resumes where the first run stopped.
 */
#include "OnboardingRig.h"

#include <gtest/gtest.h>
#include <optional>

namespace onboardingtest {
namespace {

// The flow and the saved pair are the input; the fields after them are the state expected after
// the first frame.
struct StartCase {
    const char* name;
    // Id, number of steps, and whether the flow's auto-complete test answers yes.
    FlowSpec flow;
    // Without a value nothing is saved before the run, as for a new player.
    std::optional<std::pair<bool, std::int32_t>> saved; // completed, index
    int autoCompleteCalls;
    int started;
    bool completed;
    std::int32_t index;
    std::vector<std::string> events;
};

class FlowStartTest : public OnboardingTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FlowStartTest, TheFirstFrameOfARun) {
    const auto& c = GetParam();
    if (c.saved) {
        Save(c.flow.id, c.saved->first, c.saved->second);
    }
    auto run = Start({c.flow});
    EXPECT_EQ(run->started[c.flow.id], 0) << "nothing starts before the next frame";
    Step();
    EXPECT_EQ(run->factory->autoCompleteCalls[c.flow.id], c.autoCompleteCalls);
    EXPECT_EQ(run->started[c.flow.id], c.started);
    EXPECT_EQ(run->Completed(c.flow.id), c.completed);
    EXPECT_EQ(run->Index(c.flow.id), c.index);
    EXPECT_EQ(recorder->Names(), c.events);
    // Calls may be present only while the flow is unfinished: completing at the start must not go
    // through a step.
    EXPECT_TRUE(run->factory->calls.empty() || !c.completed) << "a completed flow runs no step";
}

// The first two flows both answer yes to the auto-complete test, but a flow saved as completed is
// not even asked, while an unfinished one is asked once; neither is started or logged. Index 3 of
// a flow with three steps lies one past its last step, so that flow starts and completes with an
// event but runs nothing. The events carry 7 for "intro" and 8 for "shop".
INSTANTIATE_TEST_SUITE_P(
    Cases, FlowStartTest,
    ::testing::Values(StartCase{"SavedCompletedIsNeitherTestedNorStarted",
                                {"intro", 3, true},
                                std::pair{true, 1},
                                0,
                                0,
                                true,
                                1,
                                {}},
                      StartCase{"AutoCompletedKeepsItsIndexAndLogsNothing",
                                {"intro", 3, true},
                                std::pair{false, 2},
                                1,
                                0,
                                true,
                                2,
                                {}},
                      StartCase{"NoStepsStartsOneFrameLaterAndCompletes",
                                {"shop", 0},
                                std::nullopt,
                                1,
                                1,
                                true,
                                0,
                                {"onboarding_8_completed"}},
                      StartCase{"SavedPastTheEndCompletesWithoutAStep",
                                {"intro", 3},
                                std::pair{false, 3},
                                1,
                                1,
                                true,
                                3,
                                {"onboarding_7_completed"}},
                      StartCase{"NewRunsItsFirstStep", {"intro", 3}, std::nullopt, 1, 1, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnboardingTest, DisposedDuringAStepTheFlowResumesThereInTheNextRun) {
    {
        auto run = Start();
        Step();
        // Two steps finish, so the run is ended while step 2 is waiting. "shop" is still in its
        // step 0.
        run->factory->Go("intro");
        run->factory->Go("intro");
        ASSERT_EQ(run->Index("intro"), 2);
        run->End();
        // Ending the run must not count as finishing the step: the index stays at 2 and the flow
        // stays open.
        EXPECT_EQ(run->Index("intro"), 2);
        EXPECT_FALSE(run->Completed("intro"));
        EXPECT_EQ(run->factory->calls, (std::vector<std::string>{"intro:0", "shop:0", "intro:1", "intro:2"}));
    }
    EXPECT_EQ(saveData->at("intro").CurrentStepIndex, 2);
    auto again = Start();
    Step();
    EXPECT_EQ(again->started["intro"], 1);
    // Step 2 runs again from its beginning, steps 0 and 1 do not. "shop" repeats step 0, which it
    // never finished.
    EXPECT_EQ(again->factory->calls, (std::vector<std::string>{"intro:2", "shop:0"}));
    again->factory->Go("intro");
    EXPECT_TRUE(again->Completed("intro"));
    // A completed flow's index equals its number of steps.
    EXPECT_EQ(again->Index("intro"), 3);
}

TEST_F(OnboardingTest, AFailingStepLeavesTheFlowAtThatStepAndIsLogged) {
    auto run = Start();
    run->factory->failing = "intro:1";
    Step();
    run->factory->Go("intro");
    // The first Go finishes step 0 and leads to the failing step 1; this one must not carry the
    // flow past it.
    run->factory->Go("intro");
    EXPECT_EQ(run->Index("intro"), 1);
    EXPECT_FALSE(run->Completed("intro"));
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    Step(3);
    EXPECT_EQ(run->factory->calls, (std::vector<std::string>{"intro:0", "shop:0", "intro:1"}))
        << "no further step until the next run";
}

TEST_F(OnboardingTest, TheCompletionEventIsLoggedOnceInTheRunThatCompletes) {
    {
        // This run finishes step 0 of "intro" and nothing else, so no completion may be logged
        // yet.
        auto run = Start();
        Step();
        run->factory->Go("intro");
        EXPECT_TRUE(recorder->calls.empty());
    }
    auto run = Start();
    Step();
    // Steps 1 and 2 of "intro" are what the first run left over.
    run->factory->Go("intro");
    run->factory->Go("intro");
    run->factory->Go("shop");
    // Two further frames would show an event logged a second time.
    Step(2);
    EXPECT_EQ(recorder->Names(),
              (std::vector<std::string>{"onboarding_7_completed", "onboarding_8_completed"}));
}

TEST_F(OnboardingTest, ASecondFlowWithTheSameIdIsRefused) {
    // Progress is saved under the id, so two flows sharing one would share a record; the differing
    // step counts do not make them distinct.
    EXPECT_THROW(Start({{"intro", 1}, {"intro", 2}}), sys::ArgumentException);
}

// A bad numeric id must not reach the flow's run: it would stop the flow before its first step.
TEST_F(OnboardingTest, AFlowWithoutAUsableNumericIdStillRunsAndIsNotReported) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> numeric;
    };
    for (const Case& c : {Case{"missing", std::nullopt}, Case{"negative", -3}}) {
        SCOPED_TRACE(c.name);
        // Both cases use the same fixture. Without clearing, "shop" would be saved as completed by
        // the first case and would not run in the second, and the log counts would add up.
        saveData->clear();
        recorder->calls.clear();
        log->Clear();
        sys::OrderedMap<std::string, std::int32_t> ids;
        // In the missing case the map stays empty; in the negative case it holds -3 for "shop".
        if (c.numeric) {
            ids.insert("shop", *c.numeric);
        }
        auto run = Start({{"shop", 2}}, ids);
        Step();
        run->factory->Go("shop");
        run->factory->Go("shop");
        EXPECT_EQ(run->factory->calls, (std::vector<std::string>{"shop:0", "shop:1"}));
        EXPECT_TRUE(run->Completed("shop"));
        EXPECT_TRUE(recorder->calls.empty());
        // One error is the only trace of the bad id. An exception entry would mean that it had
        // reached the flow's run.
        EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u);
        EXPECT_EQ(log->Count(sys::LogLevel::Exception), 0u);
    }
}

} // namespace
} // namespace onboardingtest
