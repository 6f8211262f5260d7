/*
 * Checks the order in which a sequence of phases and steps runs its tasks and callbacks, and how
 * many frames that takes. The tests fill the fixture's sequence, start it with Run and drive the
 * player loop by hand. Tasks write a start and an end line to the shared log and callbacks write a
 * single line, so work that overlaps within a step shows up as interleaved lines. Comparing that
 * log with an expected list checks order, overlap and omissions at once.
 */
#include "ActionSequences/ActionSequence.h"
#include "ActionSequences/IActionSequenceExtensions.h"
#include "support/LoggedSteps.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Kavo::ActionSequences;
using X = IActionSequenceExtensions;
using Log = testsupport::StepLog;
using testsupport::LoggedStep;

struct ActionSequenceTest : ::testing::Test {
    tasks::PlayerLoop loop;
    ActionSequence sequence;
    Log log;

    // Builds a factory and starts nothing: the log stays untouched until the sequence calls it.
    // With 0 frames the step finishes in the same call that starts it. The lambda holds the
    // fixture's pointer, so it must not outlive the test.
    TaskFactory Task(std::string name, int frames = 1) {
        return [this, name, frames] { return LoggedStep(&log, name, frames); };
    }
    Callback Note(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    // Runs the sequence to its end, frame by frame; returns the frames it took.
    int RunToEnd() {
        // Run already starts the first step, so work that needs no waiting is complete before the
        // loop below and counts as 0 frames. The limit of 20 keeps a run that never completes from
        // hanging the test.
        auto run = sequence.Run();
        int frames = 0;
        while (!run.IsCompleted() && frames < 20) {
            loop.RunFrame(1.0 / 60);
            ++frames;
        }
        // Asking for the result brings a failure inside the run out into the test instead of
        // letting it pass as a normal end.
        run.GetResult();
        return frames;
    }
};

TEST_F(ActionSequenceTest, ChainsRunOneAfterTheOtherAndGroupsTogether) {
    struct Case {
        const char* name;
        std::function<void(ActionSequenceTest&)> build;
        Log expected;
        int frames;
    };
    const std::vector<Case> cases = {
        {"three chains",
         [](ActionSequenceTest& t) {
             // Chain hands the sequence back, which is what lets the calls nest; the innermost one
             // is applied first, so A comes before B and C.
             X::Chain(X::Chain(X::Chain(t.sequence, 0, t.Task("A")), 0, t.Task("B")), 0, t.Task("C"));
         },
         {"A start", "A end", "B start", "B end", "C start", "C end"},
         3},
        {"a group joins the last step; a chain waits for both",
         [](ActionSequenceTest& t) {
             // A and B share step 0, which lasts as long as its slower task: 2 frames for B plus 1
             // for C makes 3.
             X::Chain(t.sequence, 0, t.Task("A", 1));
             X::Group(t.sequence, 0, t.Task("B", 2));
             X::Chain(t.sequence, 0, t.Task("C", 1));
         },
         {"A start", "B start", "A end", "B end", "C start", "C end"},
         3},
        {"a group on an empty sequence lands in step 0 of its phase",
         [](ActionSequenceTest& t) { X::Group(t.sequence, 1, t.Task("A", 0)); },
         {"A start", "A end"},
         0},
        {"a chained callback follows the task before it; the next task shares its step",
         [](ActionSequenceTest& t) {
             // A takes step 0 and the callback lands in step 1. A callback does not raise the step
             // count, so B is chained into step 1 as well, after f, and C goes to step 2.
             X::Chain(t.sequence, 0, t.Task("A"));
             X::ChainCallback(t.sequence, 0, t.Note("f"));
             X::Chain(t.sequence, 0, t.Task("B"));
             X::Chain(t.sequence, 0, t.Task("C"));
         },
         {"A start", "A end", "f", "B start", "B end", "C start", "C end"},
         3},
        {"phases run in order, callbacks before the tasks of their step",
         [](ActionSequenceTest& t) {
             // Phase 1 is filled before phase 0, and its callback after its task, to show that
             // neither order of insertion decides the order of running.
             X::Chain(t.sequence, 1, t.Task("second phase"));
             X::GroupCallback(t.sequence, 1, t.Note("second phase callback"));
             X::Chain(t.sequence, 0, t.Task("first phase"));
         },
         {"first phase start", "first phase end", "second phase callback", "second phase start",
          "second phase end"},
         2},
    };
    for (const auto& c : cases) {
        // One fixture serves all the cases, so the work and the log lines of the case before must
        // be gone first.
        sequence.Reset();
        log.clear();
        c.build(*this);
        EXPECT_EQ(RunToEnd(), c.frames) << c.name;
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

// Count is the highest step holding a task plus one, not the number of tasks: a task in step 3
// gives 4, and one added later in the gap at step 1 leaves it at 4.
TEST_F(ActionSequenceTest, CountsAndShapes) {
    X::Group(sequence, 1, Task("A"));
    EXPECT_EQ(sequence.Count(1), 1);
    EXPECT_EQ(sequence.Count(0), 0);
    sequence.InsertCallback(2, 4, Note("late"));
    EXPECT_EQ(sequence.Count(2), 0) << "a callback leaves the step count";
    sequence.Insert(2, 3, Task("B"));
    EXPECT_EQ(sequence.Count(2), 4);
    sequence.Insert(2, 1, Task("C"));
    EXPECT_EQ(sequence.Count(2), 4);

    sequence.Reset();
    for (int phase : {0, 1, 2}) {
        EXPECT_EQ(sequence.Count(phase), 0);
    }
    // A sequence without work completes inside Run, without needing a frame.
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_TRUE(log.empty());

    EXPECT_THROW(sequence.Count(-1), sys::ArgumentOutOfRangeException);
    EXPECT_THROW(sequence.Insert(0, -1, Task("D")), sys::ArgumentOutOfRangeException);
    EXPECT_THROW(sequence.Insert(0, 0, nullptr), sys::ArgumentNullException);
}

TEST_F(ActionSequenceTest, EnumerationValuesStandForPhasesAndSteps) {
    enum class Phase { Intro = 0, Main = 1 };
    enum class Slot : std::uint8_t { First = 0, Second = 1 };
    X::Chain(sequence, Phase::Main, Task("main"));
    // The slot's value is the step, here 1. The next call leaves the slot out and lands in step 0,
    // so it runs first although it was inserted later.
    X::Insert(sequence, Phase::Intro, Slot::Second, Task("intro second"));
    X::Insert(sequence, Phase::Intro, Task("intro first"));
    X::InsertCallback(sequence, Phase::Intro, Slot::Second, Note("before intro second"));
    RunToEnd();
    EXPECT_EQ(log, (Log{"intro first start", "intro first end", "before intro second", "intro second start",
                        "intro second end", "main start", "main end"}));
}

TEST_F(ActionSequenceTest, WorkAddedWhileRunningToALaterStepStillRuns) {
    // Phase 3 holds nothing when the run starts and gets its task from inside a callback. It is
    // still reached, so the extent of the sequence must be read while running and not fixed at the
    // start.
    X::ChainCallback(sequence, 0, [this] {
        X::Chain(sequence, 0, Task("added to this phase"));
        X::Chain(sequence, 3, Task("added to a later phase", 0));
    });
    RunToEnd();
    EXPECT_EQ(log, (Log{"added to this phase start", "added to this phase end",
                        "added to a later phase start", "added to a later phase end"}));
}

TEST_F(ActionSequenceTest, AFailureEndsTheRun) {
    X::Chain(sequence, 0, Task("slow", 2));
    // Fails after 1 frame while its neighbour in the step needs 2. The run is faulted at once, yet
    // the slow task is not cut off and logs its end in the second frame; the next step does not
    // start.
    X::Group(sequence, 0, [] { return testsupport::FailAfterFrames(1, "step failed"); });
    X::Chain(sequence, 0, Task("never"));
    auto run = sequence.Run();
    loop.RunFrame(1.0 / 60);
    EXPECT_TRUE(run.IsFaulted());
    loop.RunFrame(1.0 / 60);
    EXPECT_EQ(log, (Log{"slow start", "slow end"}));

    ActionSequence throwing;
    X::ChainCallback(throwing, 0, [] { throw std::runtime_error("callback failed"); });
    X::Chain(throwing, 0, Task("after the callback"));
    // The exception is thrown while Run is still starting the work, but it is kept in the returned
    // run and does not leave the call. The unchanged log shows that the task in the same step was
    // not started.
    EXPECT_TRUE(throwing.Run().IsFaulted());
    EXPECT_EQ(log, (Log{"slow start", "slow end"}));
}

} // namespace
