/*
 * Tests the physics world directly, without game objects: sensors, trigger dispatch, step
 * callbacks, point queries and the fixed stepper. A collider is made through its body and a body
 * through the world, and a step first moves the bodies, then tells the trigger events, then runs
 * the step callbacks. The Battle fixture collects enter and exit events as collider pairs. The
 * other tests build their own World, among them a long seeded run that compares the told overlaps
 * with separately computed geometry.
 */
#include "engine/physics2d/FixedStepper.h"
#include "engine/physics2d/World.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace engine;
using namespace engine::physics2d;

namespace {

// These are ready-made masks, not bit indices. Two colliders meet when the mask of each holds the
// category of the other.
constexpr uint16_t ProjectileBit = 0x0002;
constexpr uint16_t EnemyBit = 0x0004;

// Records what the world's listener is told. The listener captures this, so it writes to the
// members of the running test. The pairs hold raw pointers and may only be compared once a body
// has been destroyed.
struct Battle : ::testing::Test {
    World world;
    std::vector<std::pair<Collider*, Collider*>> enters;
    std::vector<std::pair<Collider*, Collider*>> exits;

    Battle() {
        world.SetTriggerListener([this](const TriggerEvent& e) {
            (e.phase == TriggerPhase::Enter ? enters : exits).emplace_back(e.a, e.b);
        });
    }

    // Returns the collider; the body is reached through GetBody() and is destroyed through the
    // world. With no gravity and fixed rotation, movement comes from the velocity alone.
    Collider* Projectile(Vector2 at, Vector2 velocity = {}) {
        BodyOptions o;
        o.type = BodyType::Dynamic;
        o.position = at;
        o.velocity = velocity;
        o.gravityScale = 0.0f;
        o.fixedRotation = true;
        ColliderOptions c;
        c.isSensor = true;
        c.categoryBits = ProjectileBit;
        c.maskBits = EnemyBit;
        return world.CreateBody(o)->AddCircle(0.1f, {}, c);
    }

    // Kinematic, so it stays put until MovePosition is called. The box reaches 0.5 from its
    // centre.
    Collider* Enemy(Vector2 at) {
        BodyOptions o;
        o.type = BodyType::Kinematic;
        o.position = at;
        ColliderOptions c;
        c.isSensor = true;
        c.categoryBits = EnemyBit;
        c.maskBits = ProjectileBit;
        return world.CreateBody(o)->AddBox({1.0f, 1.0f}, {}, c);
    }
};

TEST_F(Battle, ProjectileEnteringEnemyReportsOnceAfterTheStep) {
    Collider* enemy = Enemy({0.0f, 2.0f});
    Collider* projectile = Projectile({0.0f, 0.0f}, {0.0f, 50.0f}); // 1 unit per 0.02 s step
    int bySelf = 0;
    // A collider's own callback gets itself first and the other second, whatever order the world's
    // event uses for a and b.
    projectile->SetOnTriggerEnter([&](Collider& self, Collider& other) {
        EXPECT_EQ(&self, projectile);
        EXPECT_EQ(&other, enemy);
        ++bySelf;
    });
    world.Step(0.02f); // y = 1: the edges (1.5 and 0.1 radius) do not meet yet
    EXPECT_TRUE(enters.empty());
    world.Step(0.02f); // y = 2: inside
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(bySelf, 1);
    // Five more steps take the projectile to y = 7, well past the box's top at 2.5. Repeated
    // enters during the overlap would show in the count.
    for (int i = 0; i < 5; ++i) {
        world.Step(0.02f);
    }
    EXPECT_EQ(enters.size(), 1u);
    EXPECT_EQ(exits.size(), 1u); // flew out the far side
}

TEST_F(Battle, TwoProjectilesNeverMakeContacts) {
    // Two at the same point and one 0.05 away, all overlapping with radius 0.1. The filter alone
    // keeps them apart: category 2 and mask 4 share no bit.
    Projectile({0.0f, 0.0f});
    Projectile({0.0f, 0.0f});
    Projectile({0.05f, 0.0f});
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_TRUE(enters.empty());
}

TEST_F(Battle, NothingMovesAtMultiplierZero) {
    Collider* projectile = Projectile({0.0f, 0.0f}, {0.0f, 10.0f});
    Collider* enemy = Enemy({0.0f, 5.0f});
    // Leaves a move pending, to show that a paused world does not carry it out either.
    enemy->GetBody().MovePosition({0.0f, 4.0f});
    FixedStepper stepper(world);
    // The stepper still counts the five ticks in 0.1 s, but none reaches the world. A caller
    // cannot read the return value as the number of world steps.
    EXPECT_EQ(stepper.Advance(0.1f, 0.0f), 5);
    EXPECT_EQ(world.StepCount(), 0u);
    EXPECT_EQ(projectile->GetBody().Position(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(enemy->GetBody().Position(), Vector2(0.0f, 5.0f));
}

TEST(FixedStepperTest, StepsAreFixedTicksTimesTheMultiplier) {
    struct Case {
        float frame;
        int frames;
        float multiplier;
        uint64_t steps;
        float travelled; // at 1 unit per second
    };
    // The multiplier stretches the length of a step, not the number: at 2 the ten steps last 0.04
    // s and cover 0.4. Leftover time is carried over: four frames of 0.05 hold two and a half
    // steps apiece, ten together. Zero and negative multipliers take no step.
    const Case cases[] = {
        {0.02f, 10, 1.0f, 10, 0.2f}, {0.01f, 10, 1.0f, 5, 0.1f},  {0.05f, 4, 1.0f, 10, 0.2f},
        {0.02f, 10, 2.0f, 10, 0.4f}, {0.02f, 10, 0.5f, 10, 0.1f}, {0.02f, 10, 0.0f, 0, 0.0f},
        {0.02f, 10, -1.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        World world;
        BodyOptions o;
        o.velocity = {1.0f, 0.0f};
        // A sleeping body would stop short of the expected distance.
        o.allowSleep = false;
        Body* body = world.CreateBody(o);
        body->AddCircle(0.1f);
        std::vector<float> deltas;
        world.AddStepCallback([&](float dt) { deltas.push_back(dt); });
        FixedStepper stepper(world);
        for (int i = 0; i < c.frames; ++i) {
            stepper.Advance(c.frame, c.multiplier);
        }
        EXPECT_EQ(world.StepCount(), c.steps) << c.frame << " x" << c.multiplier;
        EXPECT_NEAR(body->Position().x, c.travelled, 1e-4f) << c.frame << " x" << c.multiplier;
        // For the cases without steps this list is empty, and the step count above does the
        // checking.
        for (float dt : deltas) {
            EXPECT_FLOAT_EQ(dt, 0.02f * c.multiplier);
        }
    }
}

TEST_F(Battle, ContactOfProjectileDeactivatedEarlierInTheStepIsDropped) {
    Collider* enemyA = Enemy({0.0f, 0.0f});
    Collider* enemyB = Enemy({0.0f, 0.0f});
    Collider* projectile = Projectile({0.0f, 0.0f});
    int hits = 0;
    // The first hit hands the projectile back (as a spent projectile does), so its second overlap in the
    // same step must not be told.
    projectile->SetOnTriggerEnter([&](Collider& self, Collider&) {
        ++hits;
        // Disabled first and moved away second, all inside the dispatch. The other enemy's contact
        // is already found by then, so the world has to look at the collider's state again before
        // telling it.
        self.GetBody().SetEnabled(false);
        self.GetBody().SetPosition({1000.0f, 1000.0f});
    });
    world.Step(0.02f);
    EXPECT_EQ(hits, 1);
    // Two enemies overlap the projectile, so telling both contacts would give 2 here.
    EXPECT_EQ(enters.size(), 1u);
    // Only the told contact ends with an exit; the dropped one has none.
    EXPECT_EQ(exits.size(), 1u);
    world.Step(0.02f);
    EXPECT_EQ(hits, 1);
    (void)enemyA;
    (void)enemyB;
}

TEST_F(Battle, DisabledColliderAndDestroyedBodyMakeNoContact) {
    Enemy({0.0f, 0.0f});
    Collider* disabled = Projectile({0.0f, 0.0f});
    disabled->SetEnabled(false);
    Collider* doomed = Projectile({0.0f, 0.0f});
    Collider* survivor = Projectile({0.0f, 0.0f});
    // Destroying a body from a callback drops its queued contacts without touching freed memory.
    survivor->SetOnTriggerEnter([&](Collider&, Collider&) {
        // DestroyBody takes the collider with it, so the pointer is dead afterwards. Setting it to
        // null keeps a later enter from using it again.
        if (doomed) {
            world.DestroyBody(&doomed->GetBody());
            doomed = nullptr;
        }
    });
    world.Step(0.02f);
    // One enter also means that the survivor's contact was told before the doomed one's; in the
    // other order both would have been recorded.
    EXPECT_EQ(enters.size(), 1u);
    // Which side of the pair comes first is not fixed, so both are tried.
    EXPECT_EQ(enters[0].first == survivor || enters[0].second == survivor, true);
    // Four bodies were made and one destroyed. The body with the disabled collider still counts.
    EXPECT_EQ(world.BodyCount(), 3u);
}

TEST_F(Battle, KinematicMovePositionArrivesAtTheNextStep) {
    Collider* enemy = Enemy({0.0f, 5.0f});
    Collider* projectile = Projectile({0.0f, 0.0f});
    enemy->GetBody().MovePosition({0.0f, 0.0f});
    // MovePosition merely stores the target; the position changes in the next step.
    EXPECT_EQ(enemy->GetBody().Position(), Vector2(0.0f, 5.0f));
    world.Step(0.02f);
    EXPECT_EQ(enemy->GetBody().Position(), Vector2(0.0f, 0.0f));
    // Five units in 0.02 s equal 250 units per second. None of that may remain, or the enemy would
    // overshoot in the following step.
    EXPECT_EQ(enemy->GetBody().Velocity(), Vector2(0.0f, 0.0f));
    // The overlap at the arrival point is reported in the same step as the move.
    ASSERT_EQ(enters.size(), 1u);
    (void)projectile;
}

TEST_F(Battle, StepCallbacksRunAfterDispatchAndCanBeRemovedWhileRunning) {
    Enemy({0.0f, 0.0f});
    Projectile({0.0f, 0.0f});
    std::vector<std::string> order;
    world.SetTriggerListener([&](const TriggerEvent&) { order.push_back("enter"); });
    // Declared before the first callback because that lambda captures it by reference. The real id
    // is assigned below, before a step can run the lambda.
    World::ListenerId second = 0;
    world.AddStepCallback([&](float) {
        order.push_back("first");
        // Removes a callback that is still due in the same round, which must then be skipped. The
        // second step removes the same id again, so removing an id that is gone has to do nothing.
        world.RemoveStepCallback(second);
    });
    second = world.AddStepCallback([&](float) { order.push_back("second"); });
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"enter", "first", "first"}));
}

TEST_F(Battle, SleepWakeAndUserData) {
    int owner = 7;
    BodyOptions o;
    o.userData = &owner;
    Body* body = world.CreateBody(o);
    Collider* c = body->AddCircle(0.5f);
    c->SetUserData(&owner);
    EXPECT_EQ(body->UserData(), &owner);
    body->Sleep();
    EXPECT_FALSE(body->IsAwake());
    body->WakeUp();
    EXPECT_TRUE(body->IsAwake());
    // The query fills this array and returns how many colliders it wrote.
    Collider* found[4];
    // The point lies about 0.28 from the centre, inside the radius of 0.5.
    EXPECT_EQ(world.OverlapPoint({0.2f, 0.2f}, found), 1);
    EXPECT_EQ(found[0]->UserData(), &owner);
    EXPECT_EQ(world.OverlapPoint({2.0f, 0.0f}, found), 0);
}

TEST(WorldGravity, NoneUnlessSet) {
    World world;
    EXPECT_EQ(world.Gravity(), Vector2(0.0f, 0.0f));
    // Default options give a body that can fall, so the world's zero gravity is what holds it
    // still in the first step.
    Body* body = world.CreateBody();
    body->AddCircle(0.5f);
    world.Step(0.1f);
    EXPECT_EQ(body->Position(), Vector2(0.0f, 0.0f));
    world.SetGravity({0.0f, -10.0f});
    world.Step(0.1f);
    EXPECT_LT(body->Position().y, 0.0f);
}

// The told overlaps (enters minus exits) match the shapes' geometry after every step, for moving,
// turning, teleported, switched-off and switched-on colliders, far from any edge case of "touching".
TEST(WorldOverlaps, ToldOverlapsMatchTheGeometryAfterEveryStep) {
    World world;
    std::set<std::pair<Collider*, Collider*>> told;
    // Orders the two pointers, so that a pair gets the same key whichever side the event names
    // first.
    auto key = [](Collider* a, Collider* b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); };
    world.SetTriggerListener([&](const TriggerEvent& e) {
        if (e.phase == TriggerPhase::Enter) {
            // insert reports false for a pair already present, which would be a second enter
            // without an exit. Likewise, erase returns 0 for an exit that had no enter.
            EXPECT_TRUE(told.insert(key(e.a, e.b)).second);
        } else {
            EXPECT_EQ(told.erase(key(e.a, e.b)), 1u);
        }
    });
    // A fixed seed makes each run draw the same numbers, so a failing step can be repeated.
    // Adding, removing or reordering a draw changes the whole scene after it.
    uint32_t seed = 7;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, and divides by 2^24: the result
        // runs from 0 up to, but not including, 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<Collider*> boxes, circles;
    for (int i = 0; i < 30; ++i) {
        BodyOptions o;
        o.type = BodyType::Kinematic;
        // Braced initialisers are evaluated left to right, so x gets the first draw and y the
        // second. Plain function arguments would not promise that order.
        o.position = {next() * 10.0f, next() * 10.0f};
        o.angularVelocity = (next() - 0.5f) * 90.0f;
        ColliderOptions c;
        c.isSensor = true;
        c.categoryBits = EnemyBit;
        c.maskBits = ProjectileBit;
        boxes.push_back(world.CreateBody(o)->AddBox({0.5f + next(), 0.5f + next()}, {}, c));
    }
    for (int i = 0; i < 60; ++i) {
        BodyOptions o;
        o.position = {next() * 10.0f, next() * 10.0f};
        o.velocity = {(next() - 0.5f) * 6.0f, (next() - 0.5f) * 6.0f};
        o.gravityScale = 0.0f;
        ColliderOptions c;
        c.isSensor = true;
        c.categoryBits = ProjectileBit;
        c.maskBits = EnemyBit;
        circles.push_back(world.CreateBody(o)->AddCircle(0.1f + next() * 0.3f, {}, c));
    }
    // Signed distance from a circle's edge to a box's edge (negative inside).
    auto gap = [](Collider* box, Collider* circle) {
        // Works for colliders without an offset, as here, because it takes the body's position as
        // the shape's centre.
        Vector2 d = circle->GetBody().Position() - box->GetBody().Position();
        float angle = box->GetBody().Rotation() * 3.14159265f / 180.0f;
        float c = std::cos(angle), s = std::sin(angle);
        // Turns the offset back by the box's angle, so the box can be treated as upright. At 90
        // degrees an offset of (0, 1) becomes (1, 0).
        Vector2 q{c * d.x + s * d.y, -s * d.x + c * d.y};
        // The distance past the box's half size on each axis, negative when within it.
        float dx = std::abs(q.x) - box->Size().x * 0.5f, dy = std::abs(q.y) - box->Size().y * 0.5f;
        float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
        // Outside, the corner distance counts; inside, the nearest side does. For a 1 x 1 box and
        // radius 0.2, a circle 0.8 to the side gives 0.3 + 0 - 0.2 = 0.1, and one at the centre
        // gives 0 - 0.5 - 0.2 = -0.7.
        return outside + std::min(std::max(dx, dy), 0.0f) - circle->Radius();
    };
    for (int step = 0; step < 300; ++step) {
        for (int i = 0; i < 3; ++i) {
            // The index runs from 0 to 58, and even a product rounded up to 59 would fit the 60
            // circles. The draw is made in all four cases, though the last one does not use it.
            Collider* c = circles[static_cast<std::size_t>(next() * 59.0f)];
            switch (step % 4) {
            case 0:
                c->GetBody().SetPosition({next() * 10.0f, next() * 10.0f});
                break;
            case 1:
                c->SetEnabled(!c->IsEnabled());
                break;
            case 2:
                // Switches the body, where the case before switches the collider. The two flags
                // are independent, and a circle can have both off.
                c->GetBody().SetEnabled(!c->GetBody().IsEnabled());
                break;
            default:
                boxes[static_cast<std::size_t>(next() * 29.0f)]->GetBody().MovePosition(
                    {next() * 10.0f, next() * 10.0f});
            }
        }
        world.Step(0.02f);
        for (Collider* c : circles) {
            Vector2 p = c->GetBody().Position();
            // Turns strays around, so that circles keep crossing boxes for all 300 steps.
            if (p.x < -1.0f || p.x > 11.0f || p.y < -1.0f || p.y > 11.0f) {
                c->GetBody().SetVelocity(-c->GetBody().Velocity());
            }
        }
        for (Collider* box : boxes) {
            for (Collider* circle : circles) {
                float g = gap(box, circle);
                if (std::abs(g) < 0.02f) {
                    continue; // at the edge: Box2D's rounded boxes decide
                }
                // Only circles are switched off in this test, so the box needs no check of its
                // own.
                bool touching = g < 0.0f && circle->IsActive();
                // Checks the 1800 pairs after each step, so a missed enter and a missed exit both
                // show.
                ASSERT_EQ(told.contains(key(box, circle)), touching) << "step " << step << " gap " << g;
            }
        }
    }
}

// A body keeps its motion when a collider turns solid (Box2D simulates it) and back.
TEST(WorldOverlaps, ABodyKeepsItsMotionWhenItsColliderTurnsSolidAndBack) {
    World world;
    BodyOptions o;
    o.velocity = {1.0f, 0.0f};
    o.gravityScale = 0.0f;
    o.allowSleep = false;
    Body* body = world.CreateBody(o);
    ColliderOptions sensor;
    sensor.isSensor = true;
    Collider* c = body->AddCircle(0.5f, {}, sensor);
    for (int i = 0; i < 10; ++i) {
        world.Step(0.1f);
        if (i == 3) {
            // The collider is solid for the steps with i from 4 to 6, as both switches happen
            // after the step.
            c->SetSensor(false);
        } else if (i == 6) {
            c->SetSensor(true);
        }
    }
    // Ten steps of 0.1 s at 1 unit per second. A step lost or doubled at a switch would be off by
    // 0.1.
    EXPECT_NEAR(body->Position().x, 1.0f, 1e-4f);
    EXPECT_EQ(body->Velocity(), Vector2(1.0f, 0.0f));
    Collider* found[2];
    // The point is 0.2 from the body's final place but 1.2 from its start, so the shape must have
    // moved along with the body.
    EXPECT_EQ(world.OverlapPoint({1.2f, 0.0f}, found), 1);
}

} // namespace
