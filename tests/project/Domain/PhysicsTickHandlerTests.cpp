/*
 * Checks that the tick handler steps the 2D physics world itself, scaling each fixed step by a
 * multiplier. The fixture has one body rising at 10 units a second, so its height is ten times the
 * simulated time. One test calls OnFixedUpdate by hand, the other lets the engine's frames drive
 * the handler. Initialize switches the simulation mode to Script and Dispose sets it back to
 * FixedUpdate.
 */
#include "Domain/Physics/PhysicsTickHandler.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "rx/ReactiveProperty.h"

#include <gtest/gtest.h>

namespace {

using Kavo::Ringfort::Physics::PhysicsTickHandler;

class PhysicsTickHandlerTest : public enginetest::EngineTest {
protected:
    PhysicsTickHandlerTest() {
        engine.Scenes().CreateScene("battle");
        auto object = engine::GameObject::Create("Projectile");
        body = object->AddComponent<engine::Rigidbody2D>();
        // Without gravity or sleeping the body keeps its speed, which the expected heights rely
        // on.
        engine::Rigidbody2DSettings settings;
        settings.gravityScale = 0.0f;
        settings.allowSleep = false;
        body->SetSettings(settings);
        body->SetVelocity({0.0f, 10.0f});
    }
    float Y() const { return body->Position().y; }

    sys::Ref<rx::ReactiveProperty<float>> multiplier = sys::MakeRef<rx::ReactiveProperty<float>>(1.0f);
    sys::Ref<engine::Rigidbody2D> body;
};

TEST_F(PhysicsTickHandlerTest, StepsTheWorldByTheMultiplierAndHoldsItAtZero) {
    PhysicsTickHandler handler(multiplier);
    handler.Initialize();
    EXPECT_EQ(engine::Physics2D::SimulationMode(), engine::SimulationMode2D::Script);
    // Five fixed steps of 0.02 s at 10 units a second.
    for (int i = 0; i < 5; ++i) {
        handler.OnFixedUpdate(0.02f);
    }
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    multiplier->SetValue(0.0f);
    handler.OnFixedUpdate(0.02f);
    Step(30); // and the engine's own fixed steps move nothing either
    EXPECT_NEAR(Y(), 1.0f, 1e-4f);
    // Doubled, one step covers 0.02 x 2 x 10 = 0.4 units on top of 1.0.
    multiplier->SetValue(2.0f);
    handler.OnFixedUpdate(0.02f);
    EXPECT_NEAR(Y(), 1.4f, 1e-4f);
}

TEST_F(PhysicsTickHandlerTest, FollowsTheEnginesFixedStepsAndGivesTheWorldBackWhenDisposed) {
    PhysicsTickHandler handler(multiplier);
    handler.Initialize();
    Step(60); // one second of frames: 50 fixed steps
    // A fixed step moves the body 0.2 units, so the tolerance allows for one step more or less.
    EXPECT_NEAR(Y(), 10.0f, 0.25f);
    handler.Dispose();
    EXPECT_EQ(engine::Physics2D::SimulationMode(), engine::SimulationMode2D::FixedUpdate);
}

} // namespace
