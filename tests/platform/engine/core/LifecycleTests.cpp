/*
 * Pins down the order in which the engine calls Behaviour callbacks as objects are created,
 * switched, destroyed and changed in mid-frame. Recorders append to one shared list, and comparing
 * the whole list catches an extra callback as well as a missing one. Creation and activation call
 * back at once, while Start, Update and LateUpdate run inside Step. Many tests clear the list
 * first to keep their set-up out of the comparison. The table-driven part makes a change from
 * inside an Update, then checks that frame and the next.
 */
#include "engine/Behaviour.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <functional>
#include <ostream>

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using Calls = std::vector<std::string>;

namespace {

class LifecycleTest : public EngineTest {};

// Deactivates its own object from OnEnable.
class DisablesItself : public Recorder {
public:
    using Recorder::Recorder;

protected:
    // The call is noted before the object is switched off, because SetActive(false) calls
    // OnDisable at once, inside this function. The other order would list OnDisable first.
    void OnEnable() override {
        Recorder::OnEnable();
        GetGameObject()->SetActive(false);
    }
};

// Throws from Update, as a faulty game script would.
class ThrowsInUpdate : public Recorder {
public:
    using Recorder::Recorder;

protected:
    // Noted before the throw, so the list shows that the update began.
    void Update() override {
        Recorder::Update();
        throw sys::InvalidOperationException("update failed");
    }
};

// Destroys objects at once from its Update: `victim` (another object) and, when asked, its own.
class Destroyer : public Recorder {
public:
    using Recorder::Recorder;
    sys::Ref<GameObject> victim;
    bool destroySelf = false;

protected:
    void Update() override {
        Recorder::Update();
        // The victim goes first: after its own object is destroyed, this component should no
        // longer read its members.
        DestroyImmediate(victim);
        if (destroySelf) {
            // This may drop the last owner of the running component, so nothing after it should
            // touch a member.
            DestroyImmediate(GetGameObject());
        }
    }
};

} // namespace

TEST_F(LifecycleTest, FullLifeRunsInTheOriginalOrder) {
    auto go = GameObject::Create("A");
    go->AddComponent<Recorder>(&calls);
    // On an active object both callbacks run inside AddComponent. Start waits for the first Step
    // and comes once.
    EXPECT_EQ(calls, (Calls{"A.Awake", "A.OnEnable"}));
    Step();
    Step();
    EXPECT_EQ(calls, (Calls{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update",
                            "A.LateUpdate"}));
    calls.clear();
    // The frame spent inactive adds nothing, and switching back on brings OnEnable again but no
    // second Awake or Start.
    go->SetActive(false);
    Step();
    go->SetActive(true);
    Step();
    // Destroy only schedules: the object still gets Update and LateUpdate in the next Step, then
    // OnDisable and OnDestroy.
    Destroy(go);
    EXPECT_EQ(calls, (Calls{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
    EXPECT_TRUE(Alive(go)); // destruction waits for the end of the frame
    Step();
    EXPECT_FALSE(Alive(go));
    EXPECT_EQ(calls, (Calls{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate", "A.Update",
                            "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, NothingRunsInsideAnInactiveParent) {
    auto parent = GameObject::Create("P");
    parent->SetActive(false);
    auto child = GameObject::Create("C", parent->GetTransform());
    auto recorder = child->AddComponent<Recorder>(&calls);
    // On an active object these toggles would call OnDisable and OnEnable. Under an inactive
    // parent they change flags and nothing else.
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    child->SetActive(false);
    child->SetActive(true);
    Step();
    EXPECT_TRUE(calls.empty());
    // ActiveSelf is the child's own flag, while ActiveInHierarchy also depends on its parents,
    // hence true and false.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    Step();
    EXPECT_EQ(calls, (Calls{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnableOrStart) {
    auto go = GameObject::Create("A");
    go->SetActive(false);
    auto recorder = go->AddComponent<Recorder>(&calls);
    recorder->SetEnabled(false);
    go->SetActive(true);
    Step();
    // Awake needs just an active object; OnEnable and Start also need an enabled component.
    EXPECT_EQ(calls, (Calls{"A.Awake"}));
    recorder->SetEnabled(true);
    Step();
    EXPECT_EQ(calls, (Calls{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DisablingFromWithinOnEnableWorks) {
    auto go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<DisablesItself>(&calls);
    go->SetActive(true);
    Step();
    // The object is already off again when Step runs, so there is no Start or Update.
    EXPECT_EQ(calls, (Calls{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndSkipsOnDestroyOfNeverActiveObjects) {
    auto root = GameObject::Create("R");
    root->AddComponent<Recorder>(&calls);
    auto child = GameObject::Create("C", root->GetTransform());
    child->AddComponent<Recorder>(&calls);
    auto sleeper = GameObject::Create("S", root->GetTransform());
    // Switched off before the component is added, so this recorder never gets Awake. That is why
    // destroying it calls neither OnDisable nor OnDestroy.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>(&calls);
    calls.clear();
    DestroyImmediate(root);
    // The parent comes before the child, and each object gets both callbacks before the next one
    // starts.
    EXPECT_EQ(calls, (Calls{"R.OnDisable", "R.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
    EXPECT_FALSE(Alive(child));
    EXPECT_FALSE(Alive(sleeper));
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    auto go = GameObject::Create("A");
    auto recorder = go->AddComponent<Recorder>(&calls);
    // Destroys the component alone. It can still be found until the frame ends, then leaves while
    // its object lives on.
    Destroy(std::static_pointer_cast<Component>(recorder));
    EXPECT_NE(go->GetComponent<Recorder>(), nullptr);
    Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(Alive(recorder));
    EXPECT_TRUE(Alive(go));
    EXPECT_EQ(calls.back(), "A.OnDestroy");
}

TEST_F(LifecycleTest, QuitReachesActiveBehaviours) {
    auto go = GameObject::Create("A");
    go->AddComponent<Recorder>(&calls);
    auto off = GameObject::Create("B");
    off->AddComponent<Recorder>(&calls);
    off->SetActive(false);
    calls.clear();
    engine.Shutdown();
    // B is inactive and hears nothing. A gets no OnDisable or OnDestroy from Shutdown either.
    EXPECT_EQ(calls, (Calls{"A.OnApplicationQuit"}));
}

TEST_F(LifecycleTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("A")->AddComponent<ThrowsInUpdate>(&calls);
    GameObject::Create("B")->AddComponent<Recorder>(&calls);
    calls.clear();
    Step(2);
    // Each phase goes through all objects before the next phase begins, and A's throw costs
    // neither B's Update nor A's own LateUpdate.
    EXPECT_EQ(calls, (Calls{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                            "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    // One exception per frame: throwing doesn't disable the behaviour, so it runs and throws
    // again.
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 2u);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Exception, "InvalidOperationException: update failed"));
}

TEST_F(LifecycleTest, ObjectsDestroyedDuringUpdateAreSkippedForTheRestOfTheFrame) {
    // Only the scene holds these objects: destroying them frees them while the frame runs.
    auto first = GameObject::Create("A")->AddComponent<Destroyer>(&calls);
    GameObject::Create("B")->AddComponent<Recorder>(&calls);
    GameObject::Create("C")->AddComponent<Recorder>(&calls);
    // Roots are listed in creation order, so index 1 is B.
    first->victim = SceneManager::GetActiveScene()->GetRootGameObjects()[1];
    first->destroySelf = true;
    std::weak_ptr<Component> weakFirst = first;
    // A strong reference here would keep the component alive and the expired() check below could
    // not hold. The weak pointer watches it without owning it.
    first.reset();
    calls.clear();
    Step(2);
    // B is destroyed before its turn and gets no Update. A gets no LateUpdate after destroying
    // itself, and C carries on in both frames.
    EXPECT_EQ(calls,
              (Calls{"A.Start", "B.Start", "C.Start", "A.Update", "B.OnDisable", "B.OnDestroy", "A.OnDisable",
                     "A.OnDestroy", "C.Update", "C.LateUpdate", "C.Update", "C.LateUpdate"}));
    EXPECT_TRUE(weakFirst.expired());
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 1u);
}

namespace {

// Records only its Update, as "<object>".
class UpdateNamer : public Behaviour {
public:
    explicit UpdateNamer(Calls* out) : out_(out) {}
    // Optional hook, empty unless a test sets it.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // Noted before the hook runs, so a change made there can't affect this entry.
        out_->push_back(Name());
        if (onUpdate) {
            onUpdate();
        }
    }

private:
    // Not owned: the list must outlive the component.
    Calls* out_;
};

} // namespace

TEST_F(LifecycleTest, UpdatesFollowTheHierarchyAsItChangesBetweenFrames) {
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    auto c = GameObject::Create("C");
    for (const auto& o : {a, b, c}) {
        o->AddComponent<UpdateNamer>(&calls);
    }
    // Runs one frame and returns a copy of its updates, since the next call clears the shared
    // list.
    auto frame = [&] {
        calls.clear();
        Step();
        return calls;
    };
    EXPECT_EQ(frame(), (Calls{"A", "B", "C"}));
    c->SetSiblingIndex(0);
    EXPECT_EQ(frame(), (Calls{"C", "A", "B"}));
    // A is now visited after its parent B, although it was created first.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(frame(), (Calls{"C", "B", "A"}));
    b->SetActive(false);
    EXPECT_EQ(frame(), (Calls{"C"}));
    b->SetActive(true);
    c->GetComponent<UpdateNamer>()->SetEnabled(false);
    EXPECT_EQ(frame(), (Calls{"B", "A"}));
    auto extra = GameObject::Create("D", b->GetTransform());
    extra->AddComponent<UpdateNamer>(&calls);
    frame(); // D starts
    EXPECT_EQ(frame(), (Calls{"B", "A", "D"}));
    // Takes the children A and D along. C is still disabled, so the next frame is empty.
    Destroy(b);
    Step();
    EXPECT_EQ(frame(), (Calls{}));
}

namespace {

// Objects A, B and C, each with an UpdateNamer, all started. A's Update makes the row's change
// once, in the frame after `before`.
struct UpdateWorld {
    sys::Ref<GameObject> a;
    sys::Ref<GameObject> b;
    sys::Ref<GameObject> c;
    // Lets a row add another UpdateNamer that writes to the same list.
    Calls* calls;
};

// One table row: before runs between frames, during runs inside A's next Update, and the two lists
// are the names expected in that frame and in the one after.
struct ChangeDuringUpdateCase {
    const char* name;
    std::function<void(UpdateWorld&)> before;
    std::function<void(UpdateWorld&)> during;
    Calls thisFrame;
    Calls nextFrame;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Without it a failure would print the row as raw bytes.
void PrintTo(const ChangeDuringUpdateCase& row, std::ostream* os) {
    *os << row.name;
}

// A real function, since the test calls before unchecked and an empty std::function would throw.
void NoChange(UpdateWorld&) {}
void MoveCFirst(UpdateWorld& w) {
    w.c->SetSiblingIndex(0);
}
void DisableB(UpdateWorld& w) {
    w.b->GetComponent<UpdateNamer>()->SetEnabled(false);
}
void EnableB(UpdateWorld& w) {
    w.b->GetComponent<UpdateNamer>()->SetEnabled(true);
}
void AddToA(UpdateWorld& w) {
    w.a->AddComponent<UpdateNamer>(w.calls);
}

// A updates first, so a change to B or C made there comes before their turn. B can rejoin the same
// walk because it was already started in the set-up frame.
const ChangeDuringUpdateCase ChangeDuringUpdateCases[] = {
    // The walk in progress keeps its order; the next one follows the hierarchy.
    {"MovedObjectKeepsItsPlaceUntilTheNextWalk", NoChange, MoveCFirst, {"A", "B", "C"}, {"C", "A", "B"}},
    {"DisabledBehaviourIsSkippedAtOnce", NoChange, DisableB, {"A", "C"}, {"A", "C"}},
    {"AddedBehaviourFirstUpdatesNextFrame", NoChange, AddToA, {"A", "B", "C"}, {"A", "A", "B", "C"}},
    {"ReenabledStartedBehaviourUpdatesInTheSameWalk", DisableB, EnableB, {"A", "B", "C"}, {"A", "B", "C"}},
    {"AllThreeInOneUpdate",
     NoChange,
     [](UpdateWorld& w) {
         // B drops out at once, giving A, C. The move and the second component on A wait for the
         // next walk, giving C, A, A.
         MoveCFirst(w);
         DisableB(w);
         AddToA(w);
     },
     {"A", "C"},
     {"C", "A", "A"}},
};

class ChangeDuringUpdateTest : public LifecycleTest,
                               public testing::WithParamInterface<ChangeDuringUpdateCase> {};

} // namespace

TEST_P(ChangeDuringUpdateTest, TakesEffectAsTheWalkAllows) {
    const ChangeDuringUpdateCase& row = GetParam();
    UpdateWorld world{GameObject::Create("A"), GameObject::Create("B"), GameObject::Create("C"), &calls};
    auto first = world.a->AddComponent<UpdateNamer>(&calls);
    world.b->AddComponent<UpdateNamer>(&calls);
    world.c->AddComponent<UpdateNamer>(&calls);
    // Starts all three, so no first-time Start affects the frames compared below.
    Step();
    row.before(world);
    bool changed = false;
    // A updates in both compared frames, so the flag limits the change to the first. The hook
    // captures locals by reference and must not run once this body has returned.
    first->onUpdate = [&] {
        if (!changed) {
            changed = true;
            row.during(world);
        }
    };
    calls.clear();
    Step();
    // Keeps a row from passing when its change never ran.
    ASSERT_TRUE(changed);
    EXPECT_EQ(calls, row.thisFrame);
    calls.clear();
    Step();
    EXPECT_EQ(calls, row.nextFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeDuringUpdateTest, testing::ValuesIn(ChangeDuringUpdateCases),
                         [](const testing::TestParamInfo<ChangeDuringUpdateCase>& info) {
                             // googletest allows letters, digits and underscores in these names
                             // and needs them unique, which binds the row names.
                             return info.param.name;
                         });
