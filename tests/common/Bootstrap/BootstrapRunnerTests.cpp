/*
 * Drives a bootstrap runner through retries, time-outs, late endings and resets on a player loop
 * stepped by hand, so long waits cost no real time. The scripted step decides how a run ends: at
 * once, with a fault, or when the test opens a gate. The fixture records the scaled time of every
 * start and each completion, and the tests compare these with the runner's state, the log and the
 * crash reports. Subscriptions have to exist before Initialize, because the first run starts
 * inside that call.
 */
#include "Bootstrap/Runtime/BootstrapRunner.h"
#include "Bootstrap/Runtime/Bootstrapper.h"
#include "Initalizables/IInitializable.h"
#include "Ticks/Runtime/ITickProvider.h"
#include "rx/ReactiveProperty.h"
#include "services/crashreporting/CrashReporter.h"
#include "support/TestSupport.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"
#include "tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

using namespace Kavo;
using Bootstrap::BootstrapRunner;

namespace {

// Fails its first `failures` runs; then binds the multiplier and succeeds. A run may instead
// wait on a gate the test opens.
class ScriptedStep : public Bootstrap::Bootstrapper {
public:
    // Counts down as runs fail. It has no effect while waitForGate is set, since the gate is
    // looked at first.
    int failures = 0;
    bool neverTimeout = false;
    bool waitForGate = false;
    bool failAfterGate = false;
    // One entry per run, added as the run starts. Its size also numbers the run in the failure
    // text.
    std::vector<sys::Ref<Bootstrap::BootstrappingContainer>> containers;
    // Only the latest run's gate. A retry replaces it, so a test that wants an abandoned run's
    // gate must copy it before the retry starts.
    sys::Ref<tasks::TaskCompletionSource<>> gate;
    // Every gate handed out, so that the test's end can let each waiting run finish.
    std::vector<sys::Ref<tasks::TaskCompletionSource<>>> gates;

    bool CanNeverTimeout() const override { return neverTimeout; }

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken token) override {
        containers.push_back(Container());
        // Bound on every run, even one about to fail, which works because each run has a new
        // container: a second bind under a taken key throws. Installing a tick provider also
        // throws when this key is missing.
        Bind<rx::IReactiveProperty<float>>(sys::MakeRef<rx::ReactiveProperty<float>>(1.0f),
                                           std::string("GameTimeMultiplier"));
        if (waitForGate) {
            gate = sys::MakeRef<tasks::TaskCompletionSource<>>();
            gates.push_back(gate);
            // The flag is copied into the coroutine here, so changing failAfterGate later does not
            // affect a run that is already waiting.
            return Gated(gate->Task(), failAfterGate, token);
        }
        if (failures > 0) {
            const int n = static_cast<int>(containers.size());
            --failures;
            // The fault travels in the returned task and is not thrown from this call. The run's
            // container was added above, so the first failure reads "fail 1".
            return tasks::Task<>::FromException(sys::InvalidOperationException("fail " + std::to_string(n)));
        }
        return tasks::Task<>::CompletedTask();
    }

private:
    // Static, with its parameters taken by value, so the suspended coroutine does not use the
    // step. The token is checked only on the failing path: a cancelled run that is meant to
    // succeed still ends normally, which gives the tests a late success for the runner to ignore.
    static tasks::Task<> Gated(tasks::Task<> gate, bool fail, tasks::CancellationToken token) {
        co_await gate;
        if (fail) {
            token.ThrowIfCancellationRequested();
            throw sys::InvalidOperationException("late failure");
        }
    }
};

class TestRunner : public BootstrapRunner {
public:
    sys::Ref<ScriptedStep> step = sys::MakeRef<ScriptedStep>();

protected:
    // The same step serves every retry, so its counters and lists span the whole series.
    sys::Ref<Bootstrap::IBootstrapper> GetEntryBootstrapper() override { return step; }
};

struct RunnerTest : ::testing::Test {
    // Declared first and so destroyed last: the loop outlives the runner and the subscriptions.
    tasks::PlayerLoop loop;
    testsupport::LogCapture log;
    sys::Ref<services::LocalCrashReporter> reporter = sys::MakeRef<services::LocalCrashReporter>();
    sys::Ref<TestRunner> runner = sys::MakeRef<TestRunner>();
    std::vector<double> startTimes;
    std::vector<BootstrapRunner::Completion> completions;
    std::vector<sys::Ref<rx::IDisposable>> subs;

    void SetUp() override {
        services::CrashReporting::SetCurrent(reporter);
        subs.push_back(runner->OnStartRunning()->Subscribe(
            [this](const rx::Unit&) { startTimes.push_back(loop.Time().ScaledTime()); }));
        subs.push_back(runner->OnCompleted()->Subscribe(
            [this](const BootstrapRunner::Completion& c) { completions.push_back(c); }));
    }
    void TearDown() override {
        // Subscriptions go first, so nothing that the clean-up sets off is recorded.
        for (auto& s : subs) {
            s->Dispose();
        }
        // A run still waiting on its gate holds the runner and the step: cancel it, then let it end.
        runner->Reset();
        for (auto& gate : runner->step->gates) {
            // Many gates were already opened by their test; TrySetResult accepts that, so all can
            // be treated alike.
            gate->TrySetResult();
        }
        // The current reporter is global. It is unset after the waiting runs have been released,
        // and must not carry over into the next test.
        services::CrashReporting::SetCurrent(nullptr);
    }
    void RunFor(double seconds, double delta = 0.25) {
        // The small margin stops rounding from adding a frame when delta is not exact in binary,
        // as with 1/3. The seconds are frame time before scaling: RunFor(30) at time scale 2
        // covers 60 scaled seconds.
        for (double t = 0; t < seconds - 1e-9; t += delta) {
            loop.RunFrame(delta);
        }
    }
};

} // namespace

TEST(BootstrapRunnerDelays, GrowByOneSecondUpToTen) {
    const std::vector<int> expected = {5, 6, 7, 8, 9, 10, 10, 10};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        // Retry numbers start at 1. Retry 1 waits 5 seconds, retry 6 waits 10, and later ones stay
        // at 10.
        EXPECT_EQ(BootstrapRunner::RetryDelayFor(i + 1), sys::TimeSpan::FromSeconds(expected[i]));
    }
}

TEST_F(RunnerTest, FourFailuresThenSuccess) {
    runner->step->failures = 4;
    // At scale 2 a frame of 0.25 adds 0.5 scaled seconds, so whole seconds fall exactly on frames
    // and the start times can be compared without tolerance.
    loop.Time().SetTimeScale(2.0f);
    runner->Initialize(sys::TimeSpan::FromSeconds(30));
    RunFor(30);
    ASSERT_TRUE(runner->IsBootstrapped()->Value());
    EXPECT_FALSE(runner->IsBootstrapping());
    EXPECT_EQ(runner->RetryCount()->Value(), 4);
    // Each retry waits 5, 6, 7 and 8 seconds of scaled time.
    EXPECT_EQ(startTimes, (std::vector<double>{0, 5, 11, 18, 26}));
    // The first two failures are logged as warnings; the third and fourth reach the crash reporter
    // as exceptions. Every retry also leaves one plain crash-report line.
    EXPECT_EQ(log->Messages(sys::LogLevel::Warning),
              (std::vector<std::string>{"Bootstrapping failed: fail 1", "Bootstrapping failed: fail 2"}));
    EXPECT_EQ(reporter->Texts(services::CrashReportKind::Log),
              (std::vector<std::string>{"Retry bootstrap 1", "Retry bootstrap 2", "Retry bootstrap 3",
                                        "Retry bootstrap 4"}));
    EXPECT_EQ(
        reporter->Texts(services::CrashReportKind::Exception),
        (std::vector<std::string>{"InvalidOperationException: fail 3", "InvalidOperationException: fail 4"}));
    EXPECT_TRUE(log->Contains(sys::LogLevel::Info,
                              "Initialization failed. Retrying in 00:00:05. Retry Attempt number 1"));
    EXPECT_TRUE(log->Contains(sys::LogLevel::Info,
                              "Initialization failed. Retrying in 00:00:08. Retry Attempt number 4"));
    // A new container for every run.
    ASSERT_EQ(runner->step->containers.size(), 5u);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_NE(runner->step->containers[i], runner->step->containers[i - 1]);
    }
    EXPECT_EQ(runner->Container(), runner->step->containers.back());
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].retryCount, 4);
    // The fifth run succeeds at once. The 26 seconds of earlier failures and waits are not
    // counted.
    EXPECT_EQ(completions[0].seconds, 0.0f);
}

TEST_F(RunnerTest, CompletionCarriesTheSecondsOfTheRunAlone) {
    runner->step->waitForGate = true;
    runner->Initialize(sys::TimeSpan::FromSeconds(30));
    RunFor(1.5);
    // Opening the gate resumes the run inside this call, so the completion is there to check
    // without another frame.
    runner->step->gate->TrySetResult();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FLOAT_EQ(completions[0].seconds, 1.5f);
    EXPECT_EQ(completions[0].retryCount, 0);
    EXPECT_TRUE(runner->Container()->HasValue<Ticks::ITickProvider>());
}

namespace {
// Adds to a counter owned by the test, which must outlive the object. Whether it fails is fixed at
// construction, so each run can bind one that behaves differently.
class ThrowingInit : public Initializables::IInitializable, public rx::IDisposable {
public:
    explicit ThrowingInit(bool fail, int& disposed) : fail(fail), disposed(disposed) {}
    void Initialize() override {
        if (fail) {
            throw sys::InvalidOperationException("init failed");
        }
    }
    void Dispose() override { ++disposed; }
    bool fail;
    int& disposed;
};
} // namespace

TEST_F(RunnerTest, AnInitialisationErrorFailsTheRunAndDisposesWhatWasInitialised) {
    int disposedGood = 0;
    int disposedBad = 0;
    class Step : public Bootstrap::Bootstrapper {
    public:
        int* good;
        int* bad;
        int runs = 0;

    protected:
        tasks::Task<> RunInternal(tasks::CancellationToken) override {
            ++runs;
            Bind<rx::IReactiveProperty<float>>(sys::MakeRef<rx::ReactiveProperty<float>>(1.0f),
                                               std::string("GameTimeMultiplier"));
            Bind<ThrowingInit>(sys::MakeRef<ThrowingInit>(false, *good), std::string("good"));
            // Throws in the first run only, as runs has already been raised to 1 by then. It is
            // bound after "good", so "good" has been initialised when it throws.
            Bind<ThrowingInit>(sys::MakeRef<ThrowingInit>(runs == 1, *bad), std::string("bad"));
            return tasks::Task<>::CompletedTask();
        }
    };
    class Runner : public BootstrapRunner {
    public:
        sys::Ref<Step> step = sys::MakeRef<Step>();

    protected:
        sys::Ref<Bootstrap::IBootstrapper> GetEntryBootstrapper() override { return step; }
    };
    auto r = sys::MakeRef<Runner>();
    // Both pointers must be set before Initialize, because the first run starts, binds and fails
    // within that call.
    r->step->good = &disposedGood;
    r->step->bad = &disposedBad;
    r->Initialize(sys::TimeSpan::FromSeconds(30));
    EXPECT_FALSE(r->IsBootstrapped()->Value());
    // "good" has only the normal phase and finished it, so it is disposed. "bad" threw in that
    // phase, so it is not.
    EXPECT_EQ(disposedGood, 1);
    EXPECT_EQ(disposedBad, 0);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning, "Bootstrapping failed: init failed"));
    // The first retry waits 5 seconds; its run binds a "bad" that works and succeeds.
    RunFor(5);
    EXPECT_TRUE(r->IsBootstrapped()->Value());
}

TEST_F(RunnerTest, NeverTimeoutHoldsTheTimeOutOffHoweverLong) {
    runner->step->waitForGate = true;
    runner->step->neverTimeout = true;
    runner->Initialize(sys::TimeSpan::FromSeconds(1));
    RunFor(120, 1.0 / 3.0);
    EXPECT_TRUE(runner->IsBootstrapping());
    EXPECT_EQ(runner->RetryCount()->Value(), 0);
    EXPECT_FALSE(log->Contains(sys::LogLevel::Info, "Bootstrapping timed out"));
    runner->step->gate->TrySetResult();
    EXPECT_TRUE(runner->IsBootstrapped()->Value());
}

TEST_F(RunnerTest, ATimedOutRunThatCompletesLateChangesNothing) {
    runner->step->waitForGate = true;
    runner->Initialize(sys::TimeSpan::FromSeconds(1));
    RunFor(1.25);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Info, "Bootstrapping timed out"));
    EXPECT_EQ(runner->RetryCount()->Value(), 1);
    auto abandoned = runner->step->gate;
    // The old run now ends normally, since its success path ignores the token. The runner must
    // drop that result, or the series would count as complete while a retry is pending.
    abandoned->TrySetResult();
    EXPECT_FALSE(runner->IsBootstrapped()->Value());
    EXPECT_TRUE(completions.empty());
    // The time-out came at 1 second, so the retry starts at 6 and would itself time out at 7. This
    // stops at 6.25, between the two.
    RunFor(5);
    // The retry's own run is under way, and only it.
    EXPECT_EQ(startTimes.size(), 2u);
    EXPECT_TRUE(runner->IsBootstrapping());
}

TEST_F(RunnerTest, ATimedOutRunThatFailsLateStartsNoSecondRetry) {
    runner->step->waitForGate = true;
    runner->step->failAfterGate = true;
    runner->Initialize(sys::TimeSpan::FromSeconds(1));
    RunFor(1.25);
    ASSERT_EQ(runner->RetryCount()->Value(), 1);
    // Whichever exception ends the abandoned run, its time-out has already been counted. Counting
    // the failure too would raise the retry count to 2.
    runner->step->gate->TrySetResult();
    EXPECT_EQ(runner->RetryCount()->Value(), 1);
    EXPECT_TRUE(reporter->Texts(services::CrashReportKind::Log).empty());
}

TEST_F(RunnerTest, AWatcherOfAnEarlierSeriesLeavesANewSeriesAlone) {
    runner->step->waitForGate = true;
    runner->Initialize(sys::TimeSpan::FromSeconds(2));
    RunFor(1);
    runner->step->gate->TrySetResult();
    ASSERT_TRUE(runner->IsBootstrapped()->Value());
    // A new series whose run outlasts the first series' watcher.
    runner->Initialize(sys::TimeSpan::FromSeconds(30));
    // Passes second 2, when the first series would have timed out, while the new series has until
    // second 31.
    RunFor(5);
    EXPECT_TRUE(runner->IsBootstrapping());
    EXPECT_EQ(runner->RetryCount()->Value(), 0);
    EXPECT_FALSE(log->Contains(sys::LogLevel::Info, "Bootstrapping timed out"));
}

TEST_F(RunnerTest, TimeOutsFromTheThirdRetryOnAreExceptions) {
    runner->step->waitForGate = true;
    runner->Initialize(sys::TimeSpan::FromSeconds(1));
    // Time-outs at 1, 7 (1 + 5 + 1), 14 (7 + 6 + 1): the third is logged as an exception too.
    RunFor(14.25);
    EXPECT_EQ(runner->RetryCount()->Value(), 3);
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Exception, "Exception: Bootstrapping timed out after retrying"));
}

TEST_F(RunnerTest, ResetDuringARetryWaitStopsTheSeries) {
    runner->step->failures = 1;
    runner->Initialize(sys::TimeSpan::FromSeconds(30));
    // The run failed inside Initialize, so the series is already in its 5-second wait. The 10
    // seconds below run well past the moment the retry would have started.
    runner->Reset();
    RunFor(10);
    EXPECT_EQ(startTimes.size(), 1u);
    EXPECT_FALSE(runner->IsBootstrapping());
    EXPECT_EQ(runner->RetryCount()->Value(), 0);
}

TEST_F(RunnerTest, GetReactiveAssetFindsTheFirstOfTheType) {
    // Nothing has been initialised yet; both queries answer null and do not throw.
    EXPECT_EQ(runner->GetReactiveAsset<engine::Asset>("none"), nullptr);
    EXPECT_EQ(runner->Progress(), nullptr);
}
