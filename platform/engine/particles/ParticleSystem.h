// A small particle emitter simulated on engine time: a main module (duration, loop, lifetime,
// speed, size, colour, space), rate and burst emission from a sphere-and-cone shape, constant
// forces, drag and an optional pull towards its collision target, and collision with targets
// (a transform or a world point, each with a radius) reported after each step with the particles'
// positions. Drawing reads the particles and the texture region.
#pragma once

#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct Particle {
    // In the simulation space: the system's local space, or the world.
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    float size = 1.0f;
    Color color = Color::white();
};

struct ParticleCollisionEvent {
    // Where the particle met the target, in world space.
    Vector3 intersection;
    // Out of the target at that point.
    Vector3 normal;
    Vector3 velocity;
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

// What the renderer draws each particle with: a region of a texture (offset and scale in texture
// fractions), as a material's main texture offset and scale.
struct ParticleTexture {
    sys::Ref<Sprite> mainTexture;
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
    int sortingOrder = 0;
};

class ParticleSystem : public Behaviour {
public:
    using CollisionCallback = std::function<void(const sys::Ref<GameObject>& other,
                                                 const std::vector<ParticleCollisionEvent>& events)>;

    ParticleSystem() = default;
    // Copies the settings; the copy starts without particles.
    ParticleSystem(const ParticleSystem& other);
    ENGINE_CLONEABLE(ParticleSystem)

    // --- main ---
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0.05f ? seconds : 0.05f; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    float StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    float StartSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count > 0 ? count : 0; }
    ParticleSystemSimulationSpace SimulationSpace() const { return space_; }
    // Particles alive keep their positions in the new space.
    void SetSimulationSpace(ParticleSystemSimulationSpace space);
    ParticleSystemScalingMode ScalingMode() const { return scalingMode_; }
    void SetScalingMode(ParticleSystemScalingMode mode) { scalingMode_ = mode; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float GravityModifier() const { return gravityModifier_; }
    void SetGravityModifier(float g) { gravityModifier_ = g; }
    bool UseUnscaledTime() const { return unscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    void SetRandomSeed(std::uint32_t seed) {
        seed_ = seed ? seed : 1u;
        random_ = seed_;
    }

    // --- emission ---
    float RateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }
    const std::vector<ParticleBurst>& Bursts() const { return bursts_; }
    void AddBurst(float time, int count) { bursts_.push_back({time, count}); }
    void ClearBursts() { bursts_.clear(); }

    // --- shape: a sphere around a point of the system's local space, emitting in a cone ---
    Vector3 ShapePosition() const { return shapePosition_; }
    void SetShapePosition(Vector3 local) { shapePosition_ = local; }
    float ShapeRadius() const { return shapeRadius_; }
    void SetShapeRadius(float radius) { shapeRadius_ = radius; }
    Vector3 ShapeDirection() const { return shapeDirection_; }
    void SetShapeDirection(Vector3 local) { shapeDirection_ = local; }
    // Half the cone's opening, in degrees (0: straight along the direction; 180: every way).
    float ShapeAngle() const { return shapeAngle_; }
    void SetShapeAngle(float degrees) { shapeAngle_ = degrees; }

    // --- forces ---
    // A constant acceleration, in the simulation space.
    Vector3 Force() const { return force_; }
    void SetForce(Vector3 f) { force_ = f; }
    // Fraction of the velocity lost per second.
    float Drag() const { return drag_; }
    void SetDrag(float d) { drag_ = d; }
    // How fast (per second) the velocity turns towards the first collision target; 0: not at all.
    float Attraction() const { return attraction_; }
    void SetAttraction(float rate) { attraction_ = rate; }

    // --- collision ---
    bool CollisionEnabled() const { return collisionEnabled_; }
    void SetCollisionEnabled(bool enabled) { collisionEnabled_ = enabled; }
    // The share of a particle's start lifetime a collision takes (1: it dies on contact).
    float LifetimeLoss() const { return lifetimeLoss_; }
    void SetLifetimeLoss(float loss) { lifetimeLoss_ = loss; }
    // A sphere around `target`'s world position; the events name its object.
    void AddCollisionTarget(const sys::Ref<Transform>& target, float radius);
    // A sphere around a fixed world point; the events name no object.
    void AddCollisionTarget(Vector3 worldPoint, float radius);
    void ClearCollisionTargets() { targets_.clear(); }
    // Called after each step, once per target that particles entered during it, with the events.
    void SetCollisionCallback(CollisionCallback callback) { onCollision_ = std::move(callback); }
    // The last step's events with `other` (null: the point targets) into a reused list; returns
    // how many.
    int GetCollisionEvents(const sys::Ref<GameObject>& other, std::vector<ParticleCollisionEvent>& out) const;

    // --- renderer ---
    ParticleTexture& Texture() { return texture_; }
    const ParticleTexture& Texture() const { return texture_; }

    // --- control ---
    // Starts (or resumes) emitting from the start of the duration; with children, their systems too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once (up to MaxParticles), playing or not.
    void Emit(int count);

    // Playing: started and not stopped, until a one-shot system's duration ran out and its last
    // particle died.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsEmitting() const { return emitting_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle of the duration.
    float Time() const { return time_; }

    const std::vector<Particle>& Particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& particle) const;

    // Advances the system by `seconds` (LateUpdate does this with the frame's delta).
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Target {
        std::weak_ptr<Transform> transform;
        bool follows = false;
        Vector3 point;
        float radius = 0.0f;
        std::vector<ParticleCollisionEvent> events;
    };

    template <class F> void ForSystems(bool withChildren, F f);
    float Random01();
    Vector3 RandomInSphere();
    Vector3 RandomDirectionInCone();
    void EmitOne();
    bool TargetCenter(const Target& target, Vector3& center) const;
    Vector3 ToWorld(Vector3 p) const;
    Vector3 ToSimulation(Vector3 world) const;
    Vector3 DirectionToWorld(Vector3 v) const;

    // Scratch of a step: where each collision target is and whether it is there at all.
    std::vector<Vector3> targetCentres_;
    std::vector<bool> targetLive_;

    // settings
    float duration_ = 5.0f;
    bool loop_ = true;
    float startLifetime_ = 5.0f;
    float startSpeed_ = 5.0f;
    float startSize_ = 1.0f;
    Color startColor_ = Color::white();
    int maxParticles_ = 1000;
    ParticleSystemSimulationSpace space_ = ParticleSystemSimulationSpace::Local;
    ParticleSystemScalingMode scalingMode_ = ParticleSystemScalingMode::Local;
    bool playOnAwake_ = true;
    float gravityModifier_ = 0.0f;
    bool unscaledTime_ = false;
    std::uint32_t seed_ = 1;
    float rateOverTime_ = 10.0f;
    std::vector<ParticleBurst> bursts_;
    Vector3 shapePosition_;
    float shapeRadius_ = 1.0f;
    Vector3 shapeDirection_ = Vector3::up();
    float shapeAngle_ = 25.0f;
    Vector3 force_;
    float drag_ = 0.0f;
    float attraction_ = 0.0f;
    bool collisionEnabled_ = true;
    float lifetimeLoss_ = 1.0f;
    ParticleTexture texture_;

    // state
    std::vector<Target> targets_;
    CollisionCallback onCollision_;
    std::vector<Particle> particles_;
    std::uint32_t random_ = 1;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
};

} // namespace engine
