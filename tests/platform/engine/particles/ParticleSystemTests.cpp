/*
 * Checks emission, movement, collision with targets and the stopping of a particle system. The
 * fixture turns off emission over time and narrows the shape to a single point and direction, so
 * each test knows where its particles are and when they should arrive. Collisions come back
 * through a callback that adds them to hits, while particles move either with the engine's frames
 * or through a direct call to Simulate.
 */
#include "engine/particles/ParticleSystem.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::ParticleCollisionEvent;
using engine::ParticleSystem;
using engine::Vector3;

class ParticlesTest : public enginetest::EngineTest {
protected:
    // Must stay declared above ps, whose initializer uses it: members are initialized in order of
    // declaration.
    sys::Ref<engine::GameObject> go = engine::GameObject::Create("Icons");
    sys::Ref<ParticleSystem> ps = go->AddComponent<ParticleSystem>();

    struct Hit {
        sys::Ref<engine::GameObject> other;
        Vector3 at;
    };
    std::vector<Hit> hits;

    void SetUp() override {
        // Stopping and clearing first leaves no particles from before the settings below. With
        // speed 10 and a lifetime of 2 s, a particle can then travel 20 units along +x.
        ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->SetRateOverTime(0.0f);
        ps->SetShapeRadius(0.0f);
        ps->SetShapeAngle(0.0f);
        ps->SetShapeDirection(Vector3::right());
        ps->SetStartSpeed(10.0f);
        ps->SetStartLifetime(2.0f);
        ps->SetCollisionCallback([this](const sys::Ref<engine::GameObject>& other,
                                        const std::vector<ParticleCollisionEvent>& events) {
            // One call may bring several events, so they are flattened into one Hit each, which
            // makes the size of hits the number of collisions.
            for (const auto& e : events) {
                hits.push_back({other, e.intersection});
            }
        });
    }
};

TEST_F(ParticlesTest, BurstReportsOneCollisionEventPerParticle) {
    ps->SetSimulationSpace(engine::ParticleSystemSimulationSpace::World);
    ps->AddCollisionTarget(Vector3{5, 0, 0}, 0.5f);
    ps->Emit(20);
    EXPECT_EQ(ps->ParticleCount(), 20);
    // The target's near edge is at 5 - 0.5 = 4.5 units, which takes 0.45 s at speed 10, or 27
    // frames at 60 a second. Hence no hit after 20 frames and all of them after 30.
    Step(20);
    EXPECT_TRUE(hits.empty());
    Step(10);
    ASSERT_EQ(hits.size(), 20u);
    for (const auto& h : hits) {
        // The target was given as a bare position, so there is no object to report.
        EXPECT_EQ(h.other, nullptr);
        EXPECT_NEAR(h.at.x, 4.5f, 1e-3f);
    }
    // A particle that reached the target is gone; no more events follow.
    EXPECT_EQ(ps->ParticleCount(), 0);
    Step(60);
    EXPECT_EQ(hits.size(), 20u);
}

TEST_F(ParticlesTest, FastParticlesDoNotPassThroughTheirTarget) {
    ps->SetStartSpeed(1000.0f);
    ps->AddCollisionTarget(Vector3{5, 0, 0}, 0.1f);
    ps->Emit(3);
    // One step of 0.1 s at speed 1000 covers 100 units, while the target is only 0.2 wide. Testing
    // end positions alone would miss it, so the path between them has to be tested.
    ps->Simulate(0.1f);
    EXPECT_EQ(hits.size(), 3u);
    std::vector<ParticleCollisionEvent> events;
    EXPECT_EQ(ps->GetCollisionEvents(nullptr, events), 3);
}

TEST_F(ParticlesTest, AttractedParticlesReachAMovingTransformTarget) {
    auto counter = engine::GameObject::Create("Counter");
    counter->GetTransform()->SetPosition({3, 4, 0});
    ps->SetShapeDirection(Vector3::up());
    // The particles leave spread around the upward direction while the target lies off to the side
    // and moves, so without the attraction they would not all meet it.
    ps->SetShapeAngle(60.0f);
    ps->SetStartSpeed(3.0f);
    ps->SetAttraction(4.0f);
    ps->AddCollisionTarget(counter->GetTransform(), 0.3f);
    ps->Emit(12);
    for (int i = 0; i < 120; ++i) {
        counter->GetTransform()->SetPosition({3.0f - 0.01f * static_cast<float>(i), 4, 0});
        Step();
    }
    ASSERT_EQ(hits.size(), 12u);
    for (const auto& h : hits) {
        // A target given by its transform is reported with the object that owns it.
        EXPECT_EQ(h.other, counter);
    }
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticlesTest, OneShotSystemEmitsOverItsDurationThenStops) {
    ps->SetLoop(false);
    ps->SetDuration(1.0f);
    ps->SetRateOverTime(10.0f);
    ps->AddBurst(0.0f, 5);
    ps->SetStartLifetime(0.5f);
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    int most = 0;
    // 63 frames at 60 a second are 1.05 s, just past the duration of 1 s. Emission is over, but
    // the last particles live for 0.5 s, so the system still counts as playing.
    for (int i = 0; i < 63; ++i) {
        Step();
        most = std::max(most, ps->ParticleCount());
    }
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    // The 5 burst particles live until 0.5 s, and by then a rate of 10 a second has added about 5
    // more. The limit of 9 leaves room for the frame in which they overlap.
    EXPECT_GE(most, 9);
    Step(40);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticlesTest, EmitIsCappedAndStopCanClear) {
    ps->SetMaxParticles(8);
    ps->Emit(20);
    EXPECT_EQ(ps->ParticleCount(), 8);
    // A plain Stop ends emission only and leaves living particles alone; clearing has to be asked
    // for.
    ps->Stop();
    EXPECT_EQ(ps->ParticleCount(), 8);
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticlesTest, LocalParticlesFollowTheSystemWorldOnesStay) {
    ps->SetStartSpeed(0.0f);
    ps->SetShapePosition({1, 0, 0});
    ps->Emit(1);
    ps->SetSimulationSpace(engine::ParticleSystemSimulationSpace::World);
    ps->Emit(1);
    ps->SetSimulationSpace(engine::ParticleSystemSimulationSpace::Local);
    // By now both particles are in local space, the second one converted from world space, so
    // moving the object carries both up by 10.
    go->GetTransform()->SetPosition({0, 10, 0});
    // Switching space keeps where a particle is; only new ones follow the new space.
    EXPECT_EQ(ps->WorldPosition(ps->Particles()[0]), (Vector3{1, 10, 0}));
    EXPECT_EQ(ps->WorldPosition(ps->Particles()[1]), (Vector3{1, 10, 0}));
    ps->SetSimulationSpace(engine::ParticleSystemSimulationSpace::World);
    go->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_EQ(ps->WorldPosition(ps->Particles()[0]), (Vector3{1, 10, 0}));
}

TEST_F(ParticlesTest, CallbackMayChangeTheSystem) {
    ps->AddCollisionTarget(Vector3{1, 0, 0}, 0.2f);
    // Replaces the fixture's callback and changes targets and particles while the system is
    // reporting a collision. The particle reaches 1 - 0.2 = 0.8 units in 0.08 s, well within the
    // 10 frames.
    ps->SetCollisionCallback(
        [this](const sys::Ref<engine::GameObject>&, const std::vector<ParticleCollisionEvent>&) {
            // Without this the two new particles would hit the same target and emit again, and the
            // count would not settle at 2.
            ps->ClearCollisionTargets();
            ps->Emit(2);
        });
    ps->Emit(1);
    Step(10);
    EXPECT_EQ(ps->ParticleCount(), 2);
}

} // namespace
