/*
 * Drives 2D rigidbodies, colliders and trigger messages through the engine loop and checks them
 * against the default physics world. The fixture sets the layer matrix, and its helpers build
 * enemies (kinematic trigger boxes) and projectiles (dynamic trigger circles) whose logs append to
 * the shared vector calls. A test places objects, advances time with engine.Step or
 * Physics2D::Simulate, then compares transform, component and underlying body, or reads the logged
 * messages. The world is reached through Physics2D and not owned by a test, so several tests also
 * count its bodies to show that nothing stays behind.
 */
#include "../core/EngineTestSupport.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

using namespace engine;
using physics2d::BodyType;

namespace {

// Layers are bit indices, not masks: layer 8 becomes 1u << 8 = 0x100 wherever a mask is needed.
constexpr int EnemyLayer = 8;
constexpr int ProjectileLayer = 9;

// Marks an enemy, as the battle's enemy presenter does.
class EnemyTag : public Behaviour {
public:
    // Declaring the copy constructor suppresses the implicit default one, which
    // AddComponent<EnemyTag>() needs.
    EnemyTag() = default;
    EnemyTag(const EnemyTag&) = default;
    ENGINE_CLONEABLE(EnemyTag)
};

// Records the trigger messages its object receives, naming the other collider's object and whether
// that object carries an enemy tag.
class TriggerLog : public Behaviour, public ITriggerEnter2DHandler, public ITriggerExit2DHandler {
public:
    // Holds a raw pointer, so the vector must outlive the component. A copied log writes to the
    // same vector.
    explicit TriggerLog(std::vector<std::string>* out) : out_(out) {}
    TriggerLog(const TriggerLog&) = default;
    ENGINE_CLONEABLE(TriggerLog)
    void OnTriggerEnter2D(const sys::Ref<Collider2D>& other) override { Note("enter", other); }
    void OnTriggerExit2D(const sys::Ref<Collider2D>& other) override { Note("exit", other); }
    // Run on the next enter, once.
    std::function<void()> onEnter;

private:
    // Builds entries such as "bullet enter enemy (enemy)": the receiver, the event, the other
    // object, then the tag if that object carries one. The entry is stored before onEnter runs, so
    // it survives a handler that destroys or deactivates an object.
    void Note(const char* what, const sys::Ref<Collider2D>& other) {
        std::string tag = other->GetComponent<EnemyTag>() ? " (enemy)" : "";
        out_->push_back(Name() + " " + what + " " + other->Name() + tag);
        if (std::string(what) == "enter" && onEnter) {
            // The callable is moved to a local first, so it stays alive while it runs and a nested
            // enter cannot start it again. A moved-from std::function has an unspecified value,
            // hence the explicit nullptr.
            auto run = std::move(onEnter);
            onEnter = nullptr;
            run();
        }
    }
    std::vector<std::string>* out_;
};

// Gives the tests a world where enemies and projectiles see each other but not their own kind.
// Both helpers attach a TriggerLog to the same vector, so the order of messages across objects can
// be compared.
class Physics2DComponentTest : public enginetest::EngineTest {
protected:
    Physics2DComponentTest() {
        LayerMask::SetLayerName(EnemyLayer, "Enemy");
        LayerMask::SetLayerName(ProjectileLayer, "Projectile");
        // Only projectile-enemy pairs touch.
        Physics2D::SetLayerCollisionMask(EnemyLayer, 1u << ProjectileLayer);
        // The pair is written from both sides: enemies get mask 0x200, projectiles 0x100. Neither
        // mask holds its own layer's bit, so two overlapping projectiles stay silent.
        Physics2D::SetLayerCollisionMask(ProjectileLayer, 1u << EnemyLayer);
    }

    // Kinematic, so gravity and contacts do not move it; tests move it by MovePosition or its
    // transform. The 1 x 1 box reaches half a unit from the given point: an enemy at y 1 covers y
    // 0.5 to 1.5.
    sys::Ref<GameObject> Enemy(const std::string& name, Vector2 at) {
        auto go = GameObject::Create(name);
        go->SetLayer(EnemyLayer);
        go->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        auto rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(BodyType::Kinematic);
        auto box = go->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1.0f, 1.0f});
        go->AddComponent<EnemyTag>();
        go->AddComponent<TriggerLog>(&calls);
        return go;
    }

    // A dynamic body with gravity and rotation switched off, so its path is just velocity times
    // time: 5 units per second for 0.1 s gives 0.5.
    sys::Ref<GameObject> Projectile(const std::string& name, Vector2 at, Vector2 velocity) {
        auto go = GameObject::Create(name);
        go->SetLayer(ProjectileLayer);
        go->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        // The collider first: it waits for the body that wakes after it.
        auto circle = go->AddComponent<CircleCollider2D>();
        circle->SetIsTrigger(true);
        circle->SetRadius(0.1f);
        auto rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetFreezeRotation(true);
        rb->SetVelocity(velocity);
        go->AddComponent<TriggerLog>(&calls);
        return go;
    }

    static sys::Ref<Rigidbody2D> Body(const sys::Ref<GameObject>& go) {
        return go->GetComponent<Rigidbody2D>();
    }
    // Drops z, so that a transform can be compared with the 2D position of its body.
    static Vector2 Placed(const sys::Ref<GameObject>& go) {
        Vector3 p = go->GetTransform()->Position();
        return {p.x, p.y};
    }
};

} // namespace

TEST_F(Physics2DComponentTest, TheDefaultWorldStepsAtEachFixedStepAndMovesTheTransform) {
    auto p = Projectile("bullet", {0.0f, 0.0f}, {0.0f, 5.0f});
    engine.Step(0.1); // five fixed steps of 0.02
    EXPECT_EQ(Physics2D::DefaultWorld().StepCount(), 5u);
    EXPECT_NEAR(Placed(p).y, 0.5f, 1e-4f);
    // Exact equality, unlike the tolerance above: the transform has to carry the body's own
    // position, rounding included, not one worked out separately.
    EXPECT_TRUE(Placed(p).ExactlyEquals(Body(p)->Position()));
}

TEST_F(Physics2DComponentTest, WithAutomaticSteppingOffTheWorldStandsStillUntilTheGameSteps) {
    Physics2D::SetSimulationMode(SimulationMode2D::Script);
    auto p = Projectile("bullet", {0.0f, 0.0f}, {0.0f, 5.0f});
    auto world = GameObject::Create("world");
    world->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    world->AddComponent<Rigidbody2D>(); // a falling body, were gravity on
    // Gravity makes an unwanted step visible: "world" would fall, while the projectile, with
    // gravity scale 0, would still drift by its velocity.
    Physics2D::DefaultWorld().SetGravity({0.0f, -10.0f});
    Step(60);
    EXPECT_EQ(Physics2D::DefaultWorld().StepCount(), 0u);
    EXPECT_TRUE(Placed(p).ExactlyEquals({0.0f, 0.0f}));
    EXPECT_TRUE(Body(p)->Position().ExactlyEquals({0.0f, 0.0f}));
    EXPECT_TRUE(Placed(world).ExactlyEquals({0.0f, 0.0f}));
    // As the game's physics tick does: its own step, here half a fixed delta.
    Physics2D::Simulate(0.5f * Time::FixedDeltaTime());
    // Half of 0.02 is 0.01 s, and at 5 units per second that is 0.05.
    EXPECT_NEAR(Placed(p).y, 0.05f, 1e-5f);
    // A zero delta does not count as a step, so the count stays at the one step made above.
    Physics2D::Simulate(0.0f);
    EXPECT_EQ(Physics2D::DefaultWorld().StepCount(), 1u);
}

TEST_F(Physics2DComponentTest, APooledProjectileCopiedAHundredTimesKeepsItsBodySettings) {
    auto pool = GameObject::Create("Bullet Pool");
    auto tpl = Projectile("bullet", {0.0f, 0.0f}, {});
    // A non-zero offset, so that a copy which lost it would be noticed below.
    tpl->GetComponent<CircleCollider2D>()->SetOffset({0.0f, 0.05f});
    tpl->SetActive(false);
    tpl->GetTransform()->SetParent(pool->GetTransform());
    // Counted after the template is switched off, so the difference below covers just the copies,
    // whatever the inactive template itself adds.
    std::size_t before = Physics2D::DefaultWorld().BodyCount();
    std::vector<sys::Ref<GameObject>> copies;
    for (int i = 0; i < 100; ++i) {
        auto copy = Instantiate(tpl, pool->GetTransform());
        // The copies come from an inactive template; they are activated here, before their bodies
        // and shapes are looked at.
        copy->SetActive(true);
        copies.push_back(copy);
    }
    EXPECT_EQ(Physics2D::DefaultWorld().BodyCount(), before + 100);
    std::set<std::int32_t> ids;
    for (const auto& copy : copies) {
        auto rb = Body(copy);
        auto circle = copy->GetComponent<CircleCollider2D>();
        // Stops the test before the dereferences below if a copy has no body or shape.
        ASSERT_TRUE(rb->Body() && circle->Shape());
        ids.insert(copy->GetInstanceID());
        EXPECT_EQ(copy->Layer(), ProjectileLayer);
        EXPECT_EQ(rb->Body()->Type(), BodyType::Dynamic);
        EXPECT_EQ(rb->Body()->GravityScale(), 0.0f);
        EXPECT_TRUE(rb->Body()->IsFixedRotation());
        EXPECT_TRUE(circle->Shape()->IsSensor());
        EXPECT_FLOAT_EQ(circle->Shape()->Radius(), 0.1f);
        EXPECT_TRUE(circle->Shape()->Offset().ExactlyEquals({0.0f, 0.05f}));
        // The object's layer becomes the shape's category bit (1u << 9) and the row of the layer
        // matrix becomes its mask (1u << 8).
        EXPECT_EQ(circle->Shape()->CategoryBits(), 1u << ProjectileLayer);
        EXPECT_EQ(circle->Shape()->MaskBits(), 1u << EnemyLayer);
        // Compares addresses: the shape must sit on this copy's own body, not on the template's or
        // another copy's.
        EXPECT_EQ(&circle->Shape()->GetBody(), rb->Body());
        EXPECT_EQ(circle->AttachedRigidbody(), rb);
    }
    // A set drops duplicates, so 100 entries mean that no two copies share an instance id.
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_EQ(ids.count(tpl->GetInstanceID()), 0u);
}

TEST_F(Physics2DComponentTest, BodiesMovedByTheirModelOrByVelocityKeepTransformAndBodyEqual) {
    struct Case {
        const char* name;
        double frame;
    };
    // The frame times lie on both sides of the 0.02 s fixed step: at 144 fps many frames contain
    // no step, at 30 fps a frame holds one or two, and the slow frame is far longer than a step.
    for (const Case& c : {Case{"144 fps", 1.0 / 144.0}, Case{"30 fps", 1.0 / 30.0}, Case{"slow", 0.5}}) {
        SCOPED_TRACE(c.name);
        auto enemy = Enemy("enemy", {0.0f, 8.0f});
        auto bullet = Projectile("bullet", {3.0f, -2.0f}, {0.5f, 4.0f});
        int checked = 0;
        // Compares inside the step callback, so a mismatch that is gone by the end of the frame
        // still shows. ASSERT_TRUE returns just from the lambda, which then skips ++checked.
        auto id = Physics2D::DefaultWorld().AddStepCallback([&](float) {
            for (const auto& go : {enemy, bullet}) {
                ASSERT_TRUE(Placed(go).ExactlyEquals(Body(go)->Position()));
            }
            ++checked;
        });
        for (int i = 0; i < 20; ++i) {
            // The model moves the enemy every frame, as the battle's tick does.
            Vector2 target = Body(enemy)->Position() + Vector2{0.0f, -0.01f};
            // The target starts from the body's present position, which changes at a step. Frames
            // without a step therefore ask for the same target again, and the distance covered
            // depends on the steps, not the frames. That is why the check below asks merely for
            // less than 8.
            Body(enemy)->MovePosition(target);
            engine.Step(c.frame);
        }
        // Guards against an empty pass: 20 frames at 144 fps last about 0.139 s, enough for about
        // six steps.
        EXPECT_GT(checked, 0);
        EXPECT_LT(Placed(enemy).y, 8.0f);
        // A placement by hand reaches the body at the next step.
        bullet->GetTransform()->SetPosition({-1.0f, -1.0f, 0.0f});
        engine.Step(0.02);
        // The step starts from the new place and adds one step of velocity: -1 + 0.5 * 0.02 =
        // -0.99.
        EXPECT_NEAR(Body(bullet)->Position().x, -1.0f + 0.5f * 0.02f, 1e-5f);
        // The callback holds references to locals of this loop pass, so it must go before they do,
        // and before the objects it reads are destroyed.
        Physics2D::DefaultWorld().RemoveStepCallback(id);
        DestroyImmediate(enemy);
        DestroyImmediate(bullet);
    }
    EXPECT_EQ(Physics2D::DefaultWorld().BodyCount(), 0u);
}

TEST_F(Physics2DComponentTest, TriggerEnterAndExitReachTheBehavioursOfBothObjectsWithTheOtherCollider) {
    Enemy("enemy", {0.0f, 1.0f});
    auto bullet = Projectile("bullet", {0.0f, 0.0f}, {0.0f, 10.0f});
    Projectile("other bullet", {0.0f, 0.0f}, {}); // projectiles never touch each other
    // Two steps at 10 units per second bring the centre to 0.4, so the circle's top, with radius
    // 0.1, reaches the box's lower edge at 0.5.
    engine.Step(0.04);                            // 0.4 up: inside the enemy's box from y 0.5
    // One overlap gives two messages, one per object, with the enemy's first. Only the
    // projectile's line has the tag, because the tag describes the other side.
    EXPECT_EQ(calls, (std::vector<std::string>{"enemy enter bullet", "bullet enter enemy (enemy)"}));
    calls.clear();
    // Two more units bring the centre to 2.4 and the circle's lower edge to 2.3.
    engine.Step(0.2); // through and out above y 1.5
    EXPECT_EQ(calls, (std::vector<std::string>{"enemy exit bullet", "bullet exit enemy (enemy)"}));
}

TEST_F(Physics2DComponentTest, AColliderThatLeftTheWorldEarlierInTheDispatchGetsNothing) {
    auto enemy = Enemy("enemy", {0.0f, 0.0f});
    auto first = Projectile("first", {0.0f, 0.0f}, {});
    auto second = Projectile("second", {0.1f, 0.0f}, {});
    // The first hit kills the enemy: its object goes inactive during the dispatch.
    enemy->GetComponent<TriggerLog>()->onEnter = [&] { enemy->SetActive(false); };
    engine.Step(0.02);
    // Two overlapping pairs would give four messages. The enemy goes inactive inside the first, so
    // the projectile's half of that pair and the whole second pair are dropped.
    ASSERT_EQ(calls.size(), 1u) << testing::PrintToString(calls);
    // Which projectile is told first is left open, so either name passes.
    EXPECT_TRUE(calls[0] == "enemy enter first" || calls[0] == "enemy enter second");
    calls.clear();
    // Deactivating the object disables its body but keeps it, so Body() can still be dereferenced
    // here.
    EXPECT_FALSE(Body(enemy)->Body()->IsEnabled());
    // Back again where it was moved while inactive: its body follows, and both overlaps are new.
    enemy->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
    enemy->SetActive(true);
    // Checked without a step in between: activation itself places the body at the transform.
    EXPECT_TRUE(Body(enemy)->Body()->Position().ExactlyEquals({5.0f, 0.0f}));
    // Only this projectile follows the enemy; the second stays near the origin, so one pair is
    // expected at x 5.
    first->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
    // A handler destroying the other side at once ends its messages there.
    first->GetComponent<TriggerLog>()->onEnter = [&] { DestroyImmediate(enemy); };
    engine.Step(0.02);
    // The enemy's message comes first, so it is already logged when the projectile's handler
    // destroys the enemy.
    EXPECT_EQ(calls, (std::vector<std::string>{"enemy enter first", "first enter enemy (enemy)"}));
    EXPECT_FALSE(Alive(enemy));
    engine.Step(0.02);
    // The count stays at two: the surviving projectile gets no exit for the destroyed enemy.
    EXPECT_EQ(calls.size(), 2u);
    (void)second;
}

TEST_F(Physics2DComponentTest, ALayerChangeOrMatrixChangeRefiltersTheColliders) {
    Enemy("enemy", {0.0f, 0.0f});
    auto bullet = Projectile("bullet", {0.0f, 0.0f}, {});
    Physics2D::IgnoreLayerCollision(EnemyLayer, ProjectileLayer);
    // Asked with the layers swapped: ignoring a pair holds in both directions.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ProjectileLayer, EnemyLayer));
    engine.Step(0.02);
    EXPECT_TRUE(calls.empty());
    Physics2D::IgnoreLayerCollision(EnemyLayer, ProjectileLayer, false);
    bullet->SetLayer(0); // "Default" touches nothing of the enemy's
    engine.Step(0.02);
    EXPECT_TRUE(calls.empty());
    // The two objects have overlapped since the start without moving, so the enter in the next
    // step comes from the new filter alone.
    bullet->SetLayer(LayerMask::NameToLayer("Projectile"));
    engine.Step(0.02);
    EXPECT_EQ(calls.size(), 2u);
    // An unknown name adds no bit, so the result is 0x100 | 0x200 = 0x300.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Projectile", "nope"}),
              (1u << EnemyLayer) | (1u << ProjectileLayer));
    EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
    // A layer is a bit of a 32-bit mask, so 31 is the highest index.
    EXPECT_THROW(bullet->SetLayer(32), sys::ArgumentOutOfRangeException);
}

TEST_F(Physics2DComponentTest, ACollidersShapeMovesToTheBodyAddedAfterItAndBackWhenItGoes) {
    auto go = GameObject::Create("thing");
    auto box = go->AddComponent<BoxCollider2D>();
    ASSERT_TRUE(box->Shape());
    // A collider without a rigidbody still needs a body for its shape, and gets a static one.
    EXPECT_EQ(box->Shape()->GetBody().Type(), BodyType::Static);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    auto rb = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    EXPECT_EQ(&box->Shape()->GetBody(), rb->Body());
    // One body, not two: the static body from before does not stay in the count once the shape has
    // moved to the rigidbody's.
    EXPECT_EQ(Physics2D::DefaultWorld().BodyCount(), 1u);
    DestroyImmediate(rb);
    // The shape is checked after a step, which gives the collider time to find a new body once its
    // rigidbody is gone.
    engine.Step(0.02);
    ASSERT_TRUE(box->Shape());
    EXPECT_EQ(box->Shape()->GetBody().Type(), BodyType::Static);
    EXPECT_TRUE(box->OverlapPoint({0.4f, 0.4f}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f}), box);
    // Disabling the collider is enough to take it out of point queries, though its object stays
    // active.
    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint({0.4f, 0.4f}));
    DestroyImmediate(go);
    EXPECT_EQ(Physics2D::DefaultWorld().BodyCount(), 0u);
}

TEST_F(Physics2DComponentTest, RotationAndSleepReachTheTransform) {
    auto go = GameObject::Create("spinner");
    auto rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetAngularVelocity(90.0f);
    engine.Step(0.2); // ten steps: 18 degrees
    EXPECT_NEAR(go->GetTransform()->EulerAngles().z, 18.0f, 1e-3f);
    EXPECT_NEAR(rb->Rotation(), 18.0f, 1e-3f);
    rb->SetRotation(30.0f);
    // SetRotation shows in both the transform and the body at once, with no step in between.
    EXPECT_NEAR(go->GetTransform()->EulerAngles().z, 30.0f, 1e-4f);
    EXPECT_NEAR(rb->Body()->Rotation(), 30.0f, 1e-4f);
    // A body put to sleep stays where it is until it is woken and pushed again.
    rb->SetAngularVelocity(0.0f);
    rb->SetVelocity({1.0f, 0.0f});
    // Sleep comes after the velocity is set, so a body that failed to sleep would be seen 0.2
    // further along x.
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    engine.Step(0.2);
    EXPECT_TRUE(Placed(go).ExactlyEquals({0.0f, 0.0f}));
    rb->WakeUp();
    rb->SetVelocity({1.0f, 0.0f});
    engine.Step(0.2);
    EXPECT_TRUE(rb->IsAwake());
    EXPECT_NEAR(Placed(go).x, 0.2f, 1e-5f);
    // A body that freezes its rotation ignores a spin.
    rb->SetFreezeRotation(true);
    // At 90 degrees per second this spin would add 18 degrees in 0.2 s and end at 48.
    rb->SetAngularVelocity(90.0f);
    engine.Step(0.2);
    EXPECT_NEAR(go->GetTransform()->EulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(Physics2DComponentTest, UnloadingTheSceneTakesEveryBodyOut) {
    for (int i = 0; i < 5; ++i) {
        Enemy("enemy", {static_cast<float>(i), 0.0f});
        Projectile("bullet", {static_cast<float>(i), 0.0f}, {0.0f, 1.0f});
    }
    engine.Step(0.02);
    EXPECT_EQ(Physics2D::DefaultWorld().BodyCount(), 10u);
    // The system's list of synced bodies has to shrink together with the world, so both counts are
    // checked before and after.
    EXPECT_EQ(Physics2D::System().SyncedBodyCount(), 10u);
    for (const auto& root : engine.AllRoots()) {
        Destroy(root);
    }
    // Destroy, unlike DestroyImmediate, is given a step to take effect before the counts are read.
    engine.Step(0.02);
    EXPECT_EQ(Physics2D::DefaultWorld().BodyCount(), 0u);
    EXPECT_EQ(Physics2D::System().SyncedBodyCount(), 0u);
}

TEST_F(Physics2DComponentTest, ABodyBackInTheSimulationStartsWhereItsTransformWasMoved) {
    auto bullet = Projectile("bullet", {0.0f, 0.0f}, {});
    auto rb = Body(bullet);
    ASSERT_TRUE(rb->Body()->IsEnabled());
    rb->SetSimulated(false);
    EXPECT_FALSE(rb->Body()->IsEnabled());
    bullet->GetTransform()->SetPosition({2.0f, 3.0f, 0.0f});
    engine.Step(0.02);
    // While the body is out of the simulation it does not follow its transform, even across a
    // step.
    EXPECT_TRUE(rb->Body()->Position().ExactlyEquals({0.0f, 0.0f}));
    rb->SetSimulated(true);
    // Switching simulation on copies the transform to the body right away. The same is checked
    // below for the component's enabled flag, with no step in between.
    EXPECT_TRUE(rb->Body()->Position().ExactlyEquals({2.0f, 3.0f}));
    rb->SetEnabled(false);
    bullet->GetTransform()->SetPosition({-1.0f, 0.5f, 0.0f});
    rb->SetEnabled(true);
    EXPECT_TRUE(rb->Body()->Position().ExactlyEquals({-1.0f, 0.5f}));
}
