/*
 * Drives the action sequence manager one frame at a time and checks what runs in which frame.
 * Requests made through Get and GetNested collect steps, and nothing starts until the next frame
 * dispatches them. Two records carry the evidence: log holds the start and end of each step, and
 * running holds the values reported by IsAnySequenceRunning. Object identity matters as well,
 * since finished sequences are handed out again for later keys. The last test leaves dispatching
 * aside and checks the asset through which a manager is shared.
 */
#include "ActionSequences/ActionSequenceManager.h"
#include "ActionSequences/ActionSequenceManagerReactiveAsset.h"
#include "ActionSequences/IActionSequenceExtensions.h"
#include "engine/AssetDatabase.h"
#include "support/LoggedSteps.h"
#include "support/TestSupport.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Kavo::ActionSequences;
using X = IActionSequenceExtensions;
using Log = testsupport::StepLog;
using testsupport::LoggedStep;

// Member order matters. The loop exists before the manager is initialized, and log and running
// exist before anything writes to them. Destruction runs in reverse, so the subscription handle
// goes first.
struct ActionSequenceManagerTest : ::testing::Test {
    tasks::PlayerLoop loop;
    testsupport::LogCapture captured;
    sys::Ref<ActionSequenceManager> manager = [] {
        auto m = sys::MakeRef<ActionSequenceManager>(tasks::PlayerLoopTiming::PostLateUpdate);
        m->Initialize();
        return m;
    }();
    Log log;
    std::vector<bool> running;
    // Subscribing reports the current value at once, which is why expected lists begin with false.
    // The callback writes to running, so this member must stay declared after it.
    sys::Ref<rx::IDisposable> watch =
        manager->IsAnySequenceRunning()->Subscribe([this](const bool& r) { running.push_back(r); });

    void Frame() { loop.RunFrame(1.0 / 60); }
    // The returned factory runs later, during a dispatch, so name and frames are captured by
    // value. With frames 0 a step starts and ends in the same frame; with 1 it ends in a later
    // one.
    TaskFactory Task(std::string name, int frames = 1) {
        return [this, name, frames] { return LoggedStep(&log, name, frames); };
    }
};

TEST_F(ActionSequenceManagerTest, OneSequencePerKeyAndFrameCountedOnce) {
    auto first = manager->Get(sys::Any("k"));
    auto second = manager->Get(sys::Any("k"));
    EXPECT_EQ(first, second);
    X::Chain(*first, 0, Task("A"));
    X::Chain(*second, 0, Task("B"));
    X::Chain(*manager->Get(sys::Any(2)), 0, Task("other key", 0));
    EXPECT_EQ(running, (std::vector<bool>{false, true}));
    EXPECT_TRUE(log.empty()) << "nothing starts before the dispatch";

    Frame();
    EXPECT_EQ(log, (Log{"A start", "other key start", "other key end"}));
    // This request also opens a new, empty sequence, which the following frames dispatch too. No
    // extra true or false appears in running, because the first sequence is still active.
    EXPECT_NE(manager->Get(sys::Any("k")), first) << "a new frame, a new sequence";
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"A start", "other key start", "other key end", "A end", "B start", "B end"}));
    EXPECT_EQ(running, (std::vector<bool>{false, true, false}));
}

// Even an empty request counts as running from Get until its dispatch.
TEST_F(ActionSequenceManagerTest, AnEmptySequenceFinishesAtItsDispatchAndIsReused) {
    auto empty = manager->Get(sys::Any("empty"));
    Frame();
    EXPECT_EQ(running, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(manager->Get(sys::Any("next")), empty);
}

// The nested sequence runs beside the step chained before it, and the parent's next step waits for
// both. So "nested one" starts with "parent first", while "parent next" starts only after "nested
// two" ends.
TEST_F(ActionSequenceManagerTest, NestedSequencesRunInsideTheirParentsPhase) {
    auto parent = manager->Get(sys::Any("p"));
    X::Chain(*parent, 0, Task("parent first"));
    auto nested = manager->GetNested(sys::Any("x"), sys::Any("p"), 0);
    EXPECT_EQ(manager->GetNested(sys::Any("x"), sys::Any("p"), 0), nested);
    X::Chain(*nested, 0, Task("nested one"));
    X::Chain(*nested, 0, Task("nested two"));
    X::Chain(*parent, 0, Task("parent next", 0));
    EXPECT_EQ(running, (std::vector<bool>{false, true})) << "the nested sequence is not counted";

    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(log, (Log{"parent first start", "nested one start", "parent first end", "nested one end",
                        "nested two start", "nested two end", "parent next start", "parent next end"}));
    EXPECT_EQ(running.back(), false);
    // Both are back in the pool: the parent last.
    auto again = manager->Get(sys::Any("q"));
    EXPECT_TRUE(again == parent || again == nested);
}

TEST_F(ActionSequenceManagerTest, NestedKeys) {
    struct Case {
        sys::Any id;
        sys::Any parent;
        std::int32_t index;
        const char* key;
    };
    // The key is id, parent and index joined by underscores. A null parent adds no text, which
    // leaves two underscores in a row: "a__1".
    const std::vector<Case> cases = {{sys::Any("x"), sys::Any("p"), 2, "x_p_2"},
                                     {sys::Any(7), sys::Any("p"), 0, "7_p_0"},
                                     {sys::Any("a"), sys::Any(), 1, "a__1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ActionSequenceManager::NestedKey(c.id, c.parent, c.index), c.key);
    }
}

// The first frame starts the failing step and the second sees it fail. The final log proves that
// "never" was dropped and not carried into the reused sequence.
TEST_F(ActionSequenceManagerTest, AFailingSequenceIsLoggedAndStillReturned) {
    auto failing = manager->Get(sys::Any("f"));
    X::Chain(*failing, 0, [] { return testsupport::FailAfterFrames(1, "sequence failed"); });
    X::Chain(*failing, 0, Task("never"));
    Frame();
    Frame();
    EXPECT_TRUE(captured->Contains(sys::LogLevel::Exception, "InvalidOperationException: sequence failed"));
    EXPECT_EQ(running, (std::vector<bool>{false, true, false}));
    auto reused = manager->Get(sys::Any("g"));
    EXPECT_EQ(reused, failing);
    EXPECT_EQ(reused->Count(0), 0) << "reset before reuse";
    X::Chain(*reused, 0, Task("reused", 0));
    Frame();
    EXPECT_EQ(log, (Log{"reused start", "reused end"}));
}

TEST_F(ActionSequenceManagerTest, AFailingNestedSequenceFailsItsParentAndBothReturn) {
    auto parent = manager->Get(sys::Any("p"));
    auto nested = manager->GetNested(sys::Any("n"), sys::Any("p"), 0);
    X::Chain(*nested, 0, [] { return testsupport::FailAfterFrames(1, "sequence failed"); });
    X::Chain(*parent, 0, Task("after the nested"));
    Frame();
    Frame();
    // Exactly one entry: the failure passes through nested and parent but is logged once.
    EXPECT_EQ(captured->Count(sys::LogLevel::Exception), 1u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(running.back(), false);
    auto a = manager->Get(sys::Any("a"));
    auto b = manager->Get(sys::Any("b"));
    EXPECT_EQ(a, parent);
    EXPECT_EQ(b, nested);
}

// The new key stays out of the current dispatch, yet running remains true because it is pending.
// The step added to phase 1 of the running sequence still executes in this frame, after phase 0.
TEST_F(ActionSequenceManagerTest, AKeyFirstRequestedDuringTheDispatchWaitsForTheNextFrame) {
    auto first = manager->Get(sys::Any("first"));
    X::ChainCallback(*first, 0, [this] {
        X::Chain(*manager->Get(sys::Any("late")), 0, Task("late", 0));
        manager->GetNested(sys::Any("n"), sys::Any("late"), 0);
        // The running sequence's own key still gives it.
        X::Chain(*manager->Get(sys::Any("first")), 1, Task("first again", 0));
    });
    Frame();
    EXPECT_EQ(log, (Log{"first again start", "first again end"}));
    EXPECT_EQ(running, (std::vector<bool>{false, true}));
    Frame();
    EXPECT_EQ(log, (Log{"first again start", "first again end", "late start", "late end"}));
    EXPECT_EQ(running, (std::vector<bool>{false, true, false}));
}

// "done" has already finished when the callback of "later" asks for it, so the request gets a
// fresh sequence that waits for the next frame.
TEST_F(ActionSequenceManagerTest, ARequestForAFinishedKeyDuringTheDispatchBuildsANewOne) {
    X::Chain(*manager->Get(sys::Any("done")), 0, Task("done", 0));
    X::ChainCallback(*manager->Get(sys::Any("later")), 0,
                     [this] { X::Chain(*manager->Get(sys::Any("done")), 0, Task("done again", 0)); });
    Frame();
    EXPECT_EQ(log, (Log{"done start", "done end"}));
    Frame();
    EXPECT_EQ(log, (Log{"done start", "done end", "done again start", "done again end"}));
    EXPECT_EQ(running.back(), false);
}

// Get still accepts work after Dispose, and that work is kept: initializing again lets the next
// frame run it.
TEST_F(ActionSequenceManagerTest, DisposeStopsTheDispatch) {
    manager->Dispose();
    X::Chain(*manager->Get(sys::Any("k")), 0, Task("k", 0));
    Frame();
    EXPECT_TRUE(log.empty());
    manager->Initialize();
    Frame();
    EXPECT_EQ(log, (Log{"k start", "k end"}));
}

TEST(ActionSequenceManagerReactiveAssetTest, ALoadedAssetHandsOutTheBoundManager) {
    tasks::PlayerLoop loop;
    tasks::PlayerLoop::SetCurrent(&loop);
    testsupport::TempDir dir;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the database reads it.
    std::ofstream(dir.File("Sequences.json")) << R"({"class": "ActionSequenceManagerReactiveAsset"})";
    engine::AssetDatabase db(dir.Path());
    RegisterActionSequencesAssetClasses(db);
    auto asset = db.Load<ActionSequenceManagerReactiveAsset>("Sequences");
    EXPECT_EQ(asset->Value(), nullptr);
    EXPECT_EQ(asset->GetValueType(), sys::TypeOf<IActionSequenceManager>());
    auto manager = sys::MakeRef<ActionSequenceManager>(tasks::PlayerLoopTiming::Update);
    asset->SetValue(manager);
    EXPECT_EQ(asset->Value(), manager);
    // The loop is a local variable, so the global pointer to it must be cleared before it goes out
    // of scope.
    tasks::PlayerLoop::SetCurrent(nullptr);
}

} // namespace
