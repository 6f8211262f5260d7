// Steps the battle's 2D physics by hand at each fixed engine step, by the game-time multiplier
// times the fixed step, so a held game (multiplier 0) also holds the physics. It takes the
// engine's own stepping of the default world off while it runs.
#pragma once

#include "Initalizables/IInitializable.h"
#include "rx/Core.h"
#include "tasks/PlayerLoop.h"

namespace Kavo::Ringfort::Physics {

class PhysicsTickHandler final : public virtual Initializables::IInitializable, public rx::IDisposable {
public:
    explicit PhysicsTickHandler(sys::Ref<rx::IReadOnlyReactiveProperty<float>> gameTimeMultiplier);
    ~PhysicsTickHandler() override;
    PhysicsTickHandler(const PhysicsTickHandler&) = delete;
    PhysicsTickHandler& operator=(const PhysicsTickHandler&) = delete;

    // Subscribes to the current player loop's fixed-update point.
    void Initialize() override;
    // Ends the stepping and gives the default world back to the engine.
    void Dispose() override;

    // One fixed step of `fixedDeltaTime` engine seconds (what the fixed-update callback runs).
    void OnFixedUpdate(float fixedDeltaTime);

private:
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> gameTimeMultiplier_;
    tasks::LoopCallbackToken fixedUpdate_;
    bool stepping_ = false;
};

} // namespace Kavo::Ringfort::Physics
