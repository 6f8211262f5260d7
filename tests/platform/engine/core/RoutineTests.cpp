/*
 * Checks when routines run and what ends them. A component hands a coroutine to StartRoutine,
 * which runs it to its first wait, and each Step then lets frames pass and resumes what is due.
 * Ticker's routines record their progress in its public fields, so a test can tell a routine that
 * finished from one that was stopped. The tests keep their own reference to the component where
 * they need to read those fields after the object is gone.
 */
#include "engine/Routine.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "tasks/Awaitables.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class Ticker : public Behaviour {
public:
    int steps = 0;
    bool finished = false;
    bool unwound = false;

    // Lives inside the coroutine's frame, so its destructor runs when the frame is destroyed,
    // whether the body finished or was stopped at a wait. That lets unwound show that locals were
    // released even when finished stays false.
    struct Guard {
        Ticker* owner;
        ~Guard() { owner->unwound = true; }
    };

    Routine CountFrames(int frames) {
        Guard guard{this};
        for (int i = 0; i < frames; ++i) {
            ++steps;
            co_await tasks::NextFrame();
        }
        finished = true;
    }
    Routine WaitSeconds(double seconds) {
        co_await tasks::Delay(seconds);
        finished = true;
    }
    Routine Throws() {
        co_await tasks::NextFrame();
        throw sys::InvalidOperationException("boom");
    }
    // Stopping from inside does not cut the body off at once: it goes on to the next co_await and
    // is not resumed from there, so steps ends at 1 and not 2.
    Routine StopsItself() {
        ++steps;
        StopAllRoutines();
        co_await tasks::NextFrame();
        ++steps;
    }
};

// A routine that destroys its own object, the last holder of this component, then goes on.
class SelfDestroyer : public Behaviour {
public:
    // The counter is passed in from outside because the component's own fields can't be read once
    // it is gone.
    Routine DestroyOwnObject(int* stepsAfter) {
        // Waiting first means the destruction happens while the frame loop is resuming the
        // routine, not inside StartRoutine.
        co_await tasks::NextFrame();
        DestroyImmediate(GetGameObject());
        if (!IsAlive()) { // `this` is still there until the body suspends
            ++*stepsAfter;
        }
        co_await tasks::NextFrame();
        ++*stepsAfter; // never: the routine ended with its object
    }
};

} // namespace

TEST_F(EngineTest, RoutineRunsAtOnceThenOneStepPerFrame) {
    auto go = GameObject::Create("A");
    auto t = go->AddComponent<Ticker>();
    auto handle = t->StartRoutine(t->CountFrames(3));
    EXPECT_EQ(t->steps, 1);
    Step();
    EXPECT_EQ(t->steps, 2);
    // The first of these frames takes steps to 3, the second leaves the loop and sets finished,
    // and the third finds nothing to resume.
    Step(3);
    EXPECT_EQ(t->steps, 3);
    EXPECT_TRUE(t->finished);
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_TRUE(handle->Completion().IsCompleted());
    EXPECT_EQ(t->RunningRoutineCount(), 0u);
}

TEST_F(EngineTest, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
    auto go = GameObject::Create("A");
    auto t = go->AddComponent<Ticker>();
    auto handle = t->StartRoutine(t->CountFrames(100));
    Step(2);
    // No Step follows before the checks, so deactivation has to stop the routine and destroy its
    // frame within this call.
    go->SetActive(false);
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_TRUE(t->unwound); // its frame (locals included) is gone
    int steps = t->steps;
    go->SetActive(true);
    Step(3);
    EXPECT_EQ(t->steps, steps); // not resumed by reactivation

    // The first routine already set the flag, so it is cleared to let the second one prove its own
    // unwinding.
    t->unwound = false;
    auto second = t->StartRoutine(t->CountFrames(100));
    Destroy(go);
    Step();
    EXPECT_FALSE(second->IsRunning());
    EXPECT_TRUE(t->unwound);
}

TEST_F(EngineTest, DisablingTheComponentAloneKeepsItsRoutines) {
    auto go = GameObject::Create("A");
    auto t = go->AddComponent<Ticker>();
    auto handle = t->StartRoutine(t->CountFrames(5));
    t->SetEnabled(false);
    Step();
    EXPECT_TRUE(handle->IsRunning());
    EXPECT_EQ(t->steps, 2);
}

TEST_F(EngineTest, RoutineWaitsScaledSecondsAndCanBeStopped) {
    auto go = GameObject::Create("A");
    auto t = go->AddComponent<Ticker>();
    t->StartRoutine(t->WaitSeconds(0.5));
    // The two checks bracket frame 30: 29 frames must be too few for half a second and 31 enough,
    // which leaves a frame of slack for rounding.
    Step(29);
    EXPECT_FALSE(t->finished);
    Step(2);
    EXPECT_TRUE(t->finished);

    t->finished = false;
    auto h = t->StartRoutine(t->WaitSeconds(0.1));
    t->StopRoutine(h);
    Step(20);
    EXPECT_FALSE(t->finished);
}

// An exception in a body must not escape from Step; it ends that routine and goes to the log.
TEST_F(EngineTest, RoutineFailureIsLoggedAndStopInsideABodyEndsIt) {
    auto go = GameObject::Create("A");
    auto t = go->AddComponent<Ticker>();
    auto h = t->StartRoutine(t->Throws());
    Step();
    EXPECT_FALSE(h->IsRunning());
    EXPECT_TRUE(log->Contains(sys::LogLevel::Exception, "InvalidOperationException: boom"));

    auto s = t->StartRoutine(t->StopsItself());
    Step(2);
    EXPECT_EQ(t->steps, 1);
    EXPECT_FALSE(s->IsRunning());
}

TEST_F(EngineTest, RoutineCannotStartOnAnInactiveObject) {
    auto go = GameObject::Create("Off");
    auto t = go->AddComponent<Ticker>();
    go->SetActive(false);
    // Calling CountFrames only creates the coroutine. Its body waits for StartRoutine, which is
    // why steps is still 0 after the refusal.
    EXPECT_EQ(t->StartRoutine(t->CountFrames(1)), nullptr);
    EXPECT_EQ(t->steps, 0);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Error,
                              "Coroutine couldn't be started because the game object 'Off' is inactive!"));
}

TEST_F(EngineTest, ARoutineMayDestroyItsOwnObject) {
    int stepsAfter = 0;
    std::weak_ptr<Component> weak;
    {
        // The strong reference ends with this block, leaving only the weak one, so the component
        // can really be freed while its routine is running.
        auto d = GameObject::Create("Doomed")->AddComponent<SelfDestroyer>();
        weak = d;
        d->StartRoutine(d->DestroyOwnObject(&stepsAfter));
    }
    Step(3);
    EXPECT_EQ(stepsAfter, 1);
    EXPECT_TRUE(weak.expired());
}
