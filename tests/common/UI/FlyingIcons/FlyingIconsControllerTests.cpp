/*
 * Checks how bursts of icons are counted and completed, using a fake consumer whose total the test
 * lowers by hand. A burst raises the consumer's total, the controller follows the total of its
 * first consumer, and a drop is credited to the pending bursts from the oldest on, completing
 * their tasks. The tests also cover consumers being removed, counts being held back and a burst
 * started from inside a completion.
 */
#include "UI/FlyingIcons/FlyingIconsController.h"
#include "rx/Disposable.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::FlyingIcons;

// A consumer whose total the test moves by hand, as landing icons would.
class FakeConsumer final : public IFlyingIconsBurstConsumer {
public:
    // The counts passed to Burst, in call order. Holds raise the total too but are not recorded
    // here.
    std::vector<std::int32_t> bursts;

    void Burst(engine::Vector3, std::int32_t count, std::int32_t) override {
        bursts.push_back(count);
        Add(static_cast<float>(count));
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> TotalOutstandingCount() const override { return total; }
    sys::Ref<rx::IDisposable> IncreaseOutstandingCount(std::int32_t count) override {
        Add(static_cast<float>(count));
        // The handle holds its own reference to the total, so it can still lower it after the
        // consumer itself is gone.
        auto self = total;
        return rx::Disposable::Create(
            [self, count] { self->SetValue(self->Value() - static_cast<float>(count)); });
    }
    // A negative number raises the total, which lets a test move a consumer's count without a
    // burst.
    void Land(std::int32_t icons) { Add(-static_cast<float>(icons)); }

private:
    void Add(float v) { total->SetValue(total->Value() + v); }
    sys::Ref<rx::ReactiveProperty<float>> total = sys::MakeRef<rx::ReactiveProperty<float>>(0.0f);
};

class FlyingIconsControllerTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    sys::Ref<FlyingIconsController> controller = sys::MakeRef<FlyingIconsController>();
    sys::Ref<FakeConsumer> consumer = sys::MakeRef<FakeConsumer>();

    std::int32_t Outstanding() const { return controller->OutstandingCount()->Value(); }
};

TEST_F(FlyingIconsControllerTest, WithoutAConsumerABurstCompletesAtOnceAndCountsNothing) {
    // With nobody to report landings the task could never be completed later, so it must be
    // finished on return and leave no pending entry.
    auto burst = controller->BurstAsync({}, 10);
    EXPECT_TRUE(burst.IsCompletedSuccessfully());
    EXPECT_EQ(Outstanding(), 0);
    EXPECT_EQ(controller->PendingBurstCount(), 0u);
}

TEST_F(FlyingIconsControllerTest, ABurstOfNothingCompletesAtOnceInsteadOfWaitingForIconsThatNeverCome) {
    controller->AddConsumer(consumer);
    // A consumer is present here, so the early completion can come from the count alone. The
    // consumer must not be called either.
    for (std::int32_t count : {0, -3}) {
        auto burst = controller->BurstAsync({}, count);
        EXPECT_TRUE(burst.IsCompletedSuccessfully()) << count;
    }
    EXPECT_TRUE(consumer->bursts.empty());
    EXPECT_EQ(controller->PendingBurstCount(), 0u);
}

TEST_F(FlyingIconsControllerTest, LandingIconsSettleTheBurstsInTheOrderTheyStartedAndCarryAnOvershoot) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> bursts;
        std::vector<std::int32_t> landings;
        std::vector<bool> completed;
        std::int32_t outstanding;
    };
    // Traced for 3, 3, 3 with 7 landing: 3 settle the first burst, 3 the second, and the last 1
    // goes to the third. That one stays 2 short, which is also the outstanding count.
    const std::vector<Case> cases = {
        {"10 and 10, 15 land: the first completes, the second waits for 5", {10, 10}, {15}, {true, false}, 5},
        {"10 and 10, landing one by one up to 10", {10, 10}, {1, 2, 3, 4}, {true, false}, 10},
        {"10 and 10 all land", {10, 10}, {15, 5}, {true, true}, 0},
        {"an overshoot runs through several bursts", {3, 3, 3}, {7}, {true, true, false}, 2},
        {"nothing lands", {4}, {}, {false}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair for each case: a burst left pending by one case would otherwise take the
        // landings of the next.
        auto ctrl = sys::MakeRef<FlyingIconsController>();
        auto fake = sys::MakeRef<FakeConsumer>();
        ctrl->AddConsumer(fake);
        std::vector<tasks::Task<>> tasks;
        for (auto b : c.bursts) {
            tasks.push_back(ctrl->BurstAsync({}, b));
        }
        for (auto l : c.landings) {
            fake->Land(l);
        }
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            EXPECT_EQ(tasks[i].IsCompleted(), c.completed[i]) << "burst " << i;
        }
        EXPECT_EQ(ctrl->OutstandingCount()->Value(), c.outstanding);
    }
}

TEST_F(FlyingIconsControllerTest, TheTwelfthPendingBurstJoinsTheEleventh) {
    controller->AddConsumer(consumer);
    std::vector<tasks::Task<>> tasks;
    for (int i = 0; i < 12; ++i) {
        tasks.push_back(controller->BurstAsync({}, 1));
    }
    // Twelve bursts give eleven entries, because the list stops growing there and the last burst
    // is added to the entry before it. The count still includes all twelve icons.
    EXPECT_EQ(controller->PendingBurstCount(), 11u);
    EXPECT_EQ(Outstanding(), 12);
    // The first ten take one icon each; the eleventh now waits for two.
    consumer->Land(11);
    // Ten of the eleven landings settle the first ten bursts. The eleventh leaves the shared entry
    // one short, so neither of its two tasks may complete yet.
    EXPECT_TRUE(tasks[9].IsCompleted());
    EXPECT_FALSE(tasks[10].IsCompleted());
    EXPECT_FALSE(tasks[11].IsCompleted());
    consumer->Land(1);
    EXPECT_TRUE(tasks[10].IsCompleted());
    EXPECT_TRUE(tasks[11].IsCompleted());
    EXPECT_EQ(controller->PendingBurstCount(), 0u);
}

TEST_F(FlyingIconsControllerTest, RemovingTheOnlyConsumerCompletesEveryPendingBurst) {
    controller->AddConsumer(consumer);
    auto a = controller->BurstAsync({}, 10);
    auto b = controller->BurstAsync({}, 20);
    // The 30 icons still out can no longer land, so the removal itself has to complete both tasks
    // and bring the count to 0.
    controller->RemoveConsumer(consumer);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompleted());
    EXPECT_EQ(Outstanding(), 0);
}

TEST_F(FlyingIconsControllerTest, OnlyTheFirstConsumerDrawsAndCountsAndTheNextTakesOver) {
    auto second = sys::MakeRef<FakeConsumer>();
    controller->AddConsumer(consumer);
    controller->AddConsumer(second);
    controller->Burst({}, 6);
    EXPECT_EQ(consumer->bursts, (std::vector<std::int32_t>{6}));
    EXPECT_TRUE(second->bursts.empty());
    second->Land(-2); // a later consumer's total is not followed
    EXPECT_EQ(Outstanding(), 6);

    controller->RemoveConsumer(consumer);
    // The new first consumer's total (2) is the count now.
    EXPECT_EQ(Outstanding(), 2);
}

TEST_F(FlyingIconsControllerTest, HoldingACountBackReachesEveryConsumerAndOneHandleReleasesAll) {
    auto second = sys::MakeRef<FakeConsumer>();
    controller->AddConsumer(consumer);
    controller->AddConsumer(second);
    // Both consumers go up by 7, yet the controller reports 7 and not 14, since it follows the
    // first one alone.
    auto hold = controller->IncreaseOutstandingCount(7);
    EXPECT_EQ(consumer->TotalOutstandingCount()->Value(), 7.0f);
    EXPECT_EQ(second->TotalOutstandingCount()->Value(), 7.0f);
    EXPECT_EQ(Outstanding(), 7);
    hold->Dispose();
    // Disposing again must change nothing; a second subtraction would take the totals to -7.
    hold->Dispose();
    EXPECT_EQ(consumer->TotalOutstandingCount()->Value(), 0.0f);
    EXPECT_EQ(second->TotalOutstandingCount()->Value(), 0.0f);
    EXPECT_EQ(Outstanding(), 0);
}

TEST_F(FlyingIconsControllerTest, AnAwaiterThatStartsTheNextBurstWhenResumedGetsItsOwnBurst) {
    controller->AddConsumer(consumer);
    auto first = controller->BurstAsync({}, 2);
    tasks::Task<> next;
    // The lambda captures nothing and gets what it needs as parameters: a coroutine copies its
    // parameters into its own frame, while captures would stay in the lambda object.
    auto chained = [](FlyingIconsController* c, tasks::Task<> wait, tasks::Task<>* out) -> tasks::Task<> {
        co_await wait;
        *out = c->BurstAsync({}, 3);
    };
    auto runner = chained(controller.get(), first, &next);
    // The awaiter resumes inside this call, so the next burst starts while the first is still
    // being settled. The 2 icons landing now must not count towards it, and it begins with its
    // full 3 outstanding.
    consumer->Land(2);
    ASSERT_TRUE(runner.IsCompleted());
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_EQ(Outstanding(), 3);
    consumer->Land(3);
    EXPECT_TRUE(next.IsCompleted());
}

} // namespace
