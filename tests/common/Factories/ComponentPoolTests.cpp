/*
 * Exercises a pool that copies a template component, hands copies out and takes them back. Filling
 * is spread over frames: the first batch is made inside the call, and each engine step lets the
 * fill continue until the free count reaches the default size. The tests follow two numbers, the
 * free count and the total ever instantiated, to tell reuse from new copies. They also cover
 * destroyed and doubly returned instances and a pool dropped during its fill. A small factory test
 * at the end checks the argument order of the factory contract.
 */
#include "Factories/ComponentPool.h"
#include "Factories/IFactory.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Kavo::Factories::ComponentPool;

class Source : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(Source)
};

struct ComponentPoolTest : ::testing::Test {
    engine::Engine engine;
    sys::Ref<engine::Scene> scene = engine.Scenes().CreateScene("Test");
    // Member order matters here: the initializer uses the scene, which in turn comes from the
    // engine, so both must be declared first.
    sys::Ref<Source> templ = [this] {
        auto object = engine::GameObject::Create("AudioSource", *scene);
        return object->AddComponent<Source>();
    }();

    void Frame() { engine.Step(1.0 / 60.0); }
};

TEST_F(ComponentPoolTest, InitializePoolSpreadsCreationOverFrames) {
    struct Case {
        std::int32_t defaultSize;
        std::int32_t frames;
        std::int32_t prefilled;
        std::vector<std::int32_t> freeAfterEachFrame; // the free count after the call, then after each frame
        int completesAfterFrames;
    };
    // The batch is size divided by frames, rounded down but at least 1. For 21 over 5 it is 4, so
    // the free count runs 4, 8, 12, 16, 20, then 21, and the task completes one frame later, after
    // frame 6. For 3 over 10 the batch is 1. Zero frames makes all five at once, and a pool that
    // is already full completes inside the call.
    const std::vector<Case> cases = {
        {20, 5, 0, {4, 8, 12, 16, 20, 20}, 5},
        {21, 5, 0, {4, 8, 12, 16, 20, 21, 21}, 6},
        {3, 10, 0, {1, 2, 3, 3}, 3},
        {4, 2, 4, {4}, 0},
        {5, 0, 0, {5, 5}, 1},
        {0, 5, 0, {0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.defaultSize) + " over " + std::to_string(c.frames));
        ComponentPool<Source> pool(templ, c.defaultSize);
        std::vector<sys::Ref<Source>> prefill;
        // All instances are taken before any is returned; returning each at once would only hand
        // the same one out again.
        for (std::int32_t i = 0; i < c.prefilled; ++i) {
            prefill.push_back(pool.Create());
        }
        for (const auto& instance : prefill) {
            pool.Return(instance);
        }
        // Prefilled copies are already in the total, so it is noted here and only the growth is
        // compared.
        const std::int32_t made = pool.InstantiatedCount();
        auto task = pool.InitializePool(c.frames);
        // Index 0 looks at the state straight after the call, before any frame has run.
        for (std::size_t f = 0; f < c.freeAfterEachFrame.size(); ++f) {
            EXPECT_EQ(pool.FreeCount(), c.freeAfterEachFrame[f]) << "after frame " << f;
            EXPECT_EQ(task.IsCompleted(), static_cast<int>(f) >= c.completesAfterFrames)
                << "after frame " << f;
            Frame();
        }
        EXPECT_EQ(pool.InstantiatedCount() - made, c.defaultSize - c.prefilled);
    }
}

TEST_F(ComponentPoolTest, InstancesTakenDuringTheFillAreMadeUpFor) {
    ComponentPool<Source> pool(templ, 4);
    auto task = pool.InitializePool(2);
    // The first batch is 2, and taking one leaves 1 free. The next frame brings that to 3 and the
    // one after adds just 1 to reach 4, so 2 + 2 + 1 = 5 copies exist.
    auto taken = pool.Create();
    Frame();
    Frame();
    EXPECT_EQ(pool.FreeCount(), 4);
    EXPECT_EQ(pool.InstantiatedCount(), 5);
    Frame();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(ComponentPoolTest, ReturnedInstancesComeBackLastInFirstOut) {
    ComponentPool<Source> pool(templ, 2);
    EXPECT_EQ(pool.PoolParent()->GetGameObject()->Name(), "AudioSource Pool");
    auto a = pool.Create();
    auto b = pool.Create();
    EXPECT_EQ(a->GetTransform()->Parent(), pool.PoolParent());
    pool.Return(a);
    pool.Return(b);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    // b went back last, so it is on top and comes out first.
    EXPECT_EQ(pool.Create(), b);
    auto again = pool.Create();
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->GetGameObject()->ActiveSelf()) << "the caller activates it";
    EXPECT_EQ(pool.InstantiatedCount(), 2) << "returns never lower the count";
}

TEST_F(ComponentPoolTest, ADespawnPositionMovesInsteadOfDeactivating) {
    ComponentPool<Source> pool(templ, 1, engine::Vector3(0, -100, 0));
    auto a = pool.Create();
    pool.Return(a);
    // With a despawn position the object stays active and is only moved away, unlike the default,
    // which deactivates it on return.
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    EXPECT_EQ(a->GetTransform()->Position().y, -100.0f);
    EXPECT_EQ(pool.Create(), a);
}

// Returning an instance twice must not let two later users share it.
TEST_F(ComponentPoolTest, AnInstanceReturnedTwiceIsFreeOnce) {
    ComponentPool<Source> pool(templ, 2);
    auto a = pool.Create();
    pool.Return(a);
    pool.Return(a);
    // The second return is ignored. The first Create below then reuses a and the second has to
    // make a new copy.
    EXPECT_EQ(pool.FreeCount(), 1);
    auto first = pool.Create();
    auto second = pool.Create();
    EXPECT_NE(first, second);
}

TEST_F(ComponentPoolTest, ADestroyedInstanceIsNeverHandedOutOrTakenBack) {
    ComponentPool<Source> pool(templ, 2);
    auto kept = pool.Create();
    auto lost = pool.Create();
    pool.Return(kept);
    pool.Return(lost);
    engine::DestroyImmediate(lost->GetGameObject());
    EXPECT_EQ(pool.Create(), kept); // the destroyed one, on top, is dropped
    auto fresh = pool.Create();
    EXPECT_TRUE(engine::Alive(fresh));
    // Two copies were made at the start and fresh is the third; destroying an instance does not
    // lower the total.
    EXPECT_EQ(pool.InstantiatedCount(), 3);
    engine::DestroyImmediate(fresh->GetGameObject());
    // Returning a destroyed instance is accepted without an error but does not add it to the free
    // ones.
    pool.Return(fresh);
    EXPECT_EQ(pool.FreeCount(), 0);
}

class SelfDestroying : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(SelfDestroying)
    static inline bool armed = false; // set once the template itself is awake

protected:
    // When armed, a copy destroys its own object as it wakes, so it is already dead when the pool
    // would store it.
    void Awake() override {
        if (armed) {
            engine::DestroyImmediate(GetGameObject());
        }
    }
};

TEST_F(ComponentPoolTest, AFillWhoseCopiesDieAtOnceStopsWithAWarning) {
    testsupport::LogCapture log;
    // The template must be made before the flag is set, or it would destroy itself as well.
    auto doomed = engine::GameObject::Create("Doomed", *scene)->AddComponent<SelfDestroying>();
    SelfDestroying::armed = true;
    ComponentPool<SelfDestroying> pool(doomed, 4);
    auto fill = pool.InitializePool(2);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    // The flag is static and would outlast this test, so it is cleared before the checks.
    SelfDestroying::armed = false;
    EXPECT_TRUE(fill.IsCompleted());
    EXPECT_EQ(pool.FreeCount(), 0);
    // One batch of 4 / 2 = 2 was tried. With nothing alive to show for it the fill gives up,
    // instead of making copies for ever to reach 4.
    EXPECT_EQ(pool.InstantiatedCount(), 2);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning,
                              "The pool of Doomed cannot fill: its copies are destroyed as they are made"));
}

// The fill outlives nothing: a pool dropped mid-fill makes no more instances.
TEST_F(ComponentPoolTest, APoolDroppedMidFillEndsTheFill) {
    auto pool = std::make_unique<ComponentPool<Source>>(templ, 20);
    auto task = pool->InitializePool(5);
    // Holding the parent separately lets its children be counted after the pool is gone. The first
    // batch is 20 / 5 = 4, and that number must not grow.
    auto parent = pool->PoolParent();
    ASSERT_EQ(parent->ChildCount(), 4u);
    pool.reset();
    Frame();
    Frame();
    EXPECT_EQ(parent->ChildCount(), 4u);
}

class Enemy : public virtual sys::Object {};
class EnemyFactory : public Kavo::Factories::IFactory<std::string, int, Enemy> {
public:
    // Forwards to the overload with a disposable and drops that result, so both forms record the
    // call in the same place.
    sys::Ref<Enemy> Create(const std::string& id, const int& level) override {
        sys::Ref<rx::IDisposable> discarded;
        return Create(id, level, discarded);
    }
    sys::Ref<Enemy> Create(const std::string& id, const int& level,
                           sys::Ref<rx::IDisposable>& disposable) override {
        made.push_back(id + std::to_string(level));
        disposable = nullptr;
        return sys::MakeRef<Enemy>();
    }
    std::vector<std::string> made;
};

TEST(FactoryTest, ArgumentsComeFirstAndTheProductLast) {
    EnemyFactory factory;
    // Calling through the interface checks the order of the contract's type parameters, not just
    // that of the concrete class.
    Kavo::Factories::IFactory<std::string, int, Enemy>& contract = factory;
    EXPECT_NE(contract.Create("orc", 2), nullptr);
    EXPECT_EQ(factory.made, (std::vector<std::string>{"orc2"}));
}

} // namespace
