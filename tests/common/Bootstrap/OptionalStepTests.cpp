/*
 * Runs AwaitOptionalStep on a simulated player loop and checks its result, its warning and the
 * waits it leaves behind. Time passes only when the fixture's loop is stepped, so the ten-second
 * limit costs no real time. An unanswered or failing step ends the wait with false and one
 * warning, while a cancelled start-up ends it as cancelled.
 */
#include "Bootstrap/Runtime/OptionalStep.h"
#include "support/PendingWaits.h"
#include "support/TestSupport.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/PlayerLoop.h"
#include "tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

namespace {

struct OptionalStepTest : ::testing::Test {
    // Steps in quarter seconds, which add up exactly in binary; Seconds(9.5) runs 38 frames.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.25) {
            loop.RunFrame(0.25);
        }
    }
    std::size_t PendingWaits() const { return testsupport::PendingWaits(loop); }
    testsupport::LogCapture log;
    tasks::PlayerLoop loop;
    tasks::TaskCompletionSource<> step;
};

} // namespace

TEST_F(OptionalStepTest, EachOutcomeOfTheStep) {
    enum class Outcome { Succeeds, Fails, NeverAnswers, AnswersLate };
    struct Case {
        const char* name;
        Outcome outcome;
        bool expected;
        const char* warning;
    };
    const std::vector<Case> cases{
        {"in time", Outcome::Succeeds, true, nullptr},
        {"failing", Outcome::Fails, false, "The store failed: no network; going on without it"},
        {"silent", Outcome::NeverAnswers, false,
         "The store did not answer within 10 seconds; going on without it"},
        {"late", Outcome::AnswersLate, false,
         "The store did not answer within 10 seconds; going on without it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's log serves all four cases, so a warning left from the case before would be
        // counted again.
        log->Clear();
        tasks::TaskCompletionSource<> source;
        auto waited = Kavo::Bootstrap::AwaitOptionalStep(source.Task(), "The store", {});
        Seconds(9.5);
        EXPECT_FALSE(waited.IsCompleted());
        if (c.outcome == Outcome::Succeeds) {
            source.TrySetResult();
        } else if (c.outcome == Outcome::Fails) {
            source.TrySetException(sys::InvalidOperationException("no network"));
        }
        // The clock now stands at 10.5 seconds, past the limit, so the late answer below arrives
        // after the wait has already ended with false.
        Seconds(1.0);
        if (c.outcome == Outcome::AnswersLate) {
            source.TrySetResult();
        }
        ASSERT_TRUE(waited.IsCompletedSuccessfully());
        EXPECT_EQ(waited.Result(), c.expected);
        if (c.warning) {
            EXPECT_EQ(log->Messages(sys::LogLevel::Warning), std::vector<std::string>{c.warning});
        } else {
            EXPECT_EQ(log->Count(sys::LogLevel::Warning), 0u);
        }
        // One further frame lets finished waits leave the loop before they are counted.
        loop.RunFrame(0.25);
        EXPECT_EQ(PendingWaits(), 0u);
    }
}

TEST_F(OptionalStepTest, CancellingTheStartUpEndsTheWait) {
    tasks::CancellationTokenSource cancellation;
    auto waited = Kavo::Bootstrap::AwaitOptionalStep(step.Task(), "The store", cancellation.Token());
    Seconds(2);
    cancellation.Cancel();
    Seconds(0.5);
    EXPECT_TRUE(waited.IsCanceled());
    EXPECT_EQ(PendingWaits(), 0u);
}
