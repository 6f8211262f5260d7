/*
 * Ties physics stepping to the player loop: Initialize switches the world to scripted simulation
 * and registers a callback, and Dispose undoes both.
 */
#include "Domain/Physics/PhysicsTickHandler.h"

#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "system/Exceptions.h"

namespace Kavo::Ringfort::Physics {

PhysicsTickHandler::PhysicsTickHandler(sys::Ref<rx::IReadOnlyReactiveProperty<float>> gameTimeMultiplier)
    : gameTimeMultiplier_(std::move(gameTimeMultiplier)) {
    if (!gameTimeMultiplier_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'gameTimeMultiplier')");
    }
}

PhysicsTickHandler::~PhysicsTickHandler() {
    // The callback captures this, so it must end before the object does.
    fixedUpdate_.Dispose();
}

void PhysicsTickHandler::Initialize() {
    // Ends an earlier callback first; two would step the world twice per fixed update.
    fixedUpdate_.Dispose();
    // The engine would otherwise step the world too, at full speed whatever the multiplier.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
    stepping_ = true;
    fixedUpdate_ = tasks::PlayerLoop::RequireCurrent().AddCallback(
        tasks::PlayerLoopTiming::FixedUpdate, [this] { OnFixedUpdate(engine::Time::FixedDeltaTime()); });
}

void PhysicsTickHandler::Dispose() {
    fixedUpdate_.Dispose();
    // Only a handler that took the stepping over hands it back.
    if (stepping_) {
        stepping_ = false;
        engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::FixedUpdate);
    }
}

void PhysicsTickHandler::OnFixedUpdate(float fixedDeltaTime) {
    const float multiplier = gameTimeMultiplier_->Value();
    // Written as a negation so that NaN is skipped along with zero and negatives.
    if (!(multiplier > 0.0f)) {
        return;
    }
    // A multiplier of 2 with a 0.02 step simulates one step of 0.04, not two steps.
    engine::Physics2D::Simulate(multiplier * fixedDeltaTime);
}

} // namespace Kavo::Ringfort::Physics
