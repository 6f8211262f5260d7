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
#include "engine/ui/ComponentKinds.h"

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
    bool operator==(const ParticleBurst&) const = default;
};

// What the renderer draws each particle with: a region of a texture (offset and scale in texture
// fractions), as a material's main texture offset and scale.
struct ParticleTexture {
    sys::Ref<Sprite> mainTexture;
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
    int sortingOrder = 0;
    bool operator==(const ParticleTexture&) const = default;
};

// The designer-set fields of a system, copied whole with its object; what it emits and where its
// particles are is not.
struct ParticleSystemSettings {
    // main
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    bool playOnAwake = true;
    float gravityModifier = 0.0f;
    bool useUnscaledTime = false;
    std::uint32_t randomSeed = 1;
    // emission
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // shape
    Vector3 shapePosition;
    float shapeRadius = 1.0f;
    Vector3 shapeDirection = Vector3::up();
    float shapeAngle = 25.0f;
    // forces
    Vector3 force;
    float drag = 0.0f;
    float attraction = 0.0f;
    // collision
    bool collisionEnabled = true;
    float lifetimeLoss = 1.0f;
    // renderer
    ParticleTexture texture;
    bool operator==(const ParticleSystemSettings&) const = default;
};

class ParticleSystem : public Behaviour {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::ParticleSystem; }
    using CollisionCallback = std::function<void(const sys::Ref<GameObject>& other,
                                                 const std::vector<ParticleCollisionEvent>& events)>;

    ParticleSystem() = default;
    // Copies the settings; the copy starts without particles.
    ParticleSystem(const ParticleSystem& other);
    ENGINE_CLONEABLE(ParticleSystem)

    const ParticleSystemSettings& Settings() const { return settings_; }
    // As the field setters: the duration and particle limit are held in range, living particles keep
    // their place in a new simulation space, and a new seed restarts the random sequence.
    void SetSettings(const ParticleSystemSettings& settings);

    // --- main ---
    float Duration() const { return settings_.duration; }
    void SetDuration(float seconds) { settings_.duration = seconds > 0.05f ? seconds : 0.05f; }
    bool Loop() const { return settings_.loop; }
    void SetLoop(bool loop) { settings_.loop = loop; }
    float StartLifetime() const { return settings_.startLifetime; }
    void SetStartLifetime(float seconds) { settings_.startLifetime = seconds; }
    float StartSpeed() const { return settings_.startSpeed; }
    void SetStartSpeed(float speed) { settings_.startSpeed = speed; }
    float StartSize() const { return settings_.startSize; }
    void SetStartSize(float size) { settings_.startSize = size; }
    Color StartColor() const { return settings_.startColor; }
    void SetStartColor(Color color) { settings_.startColor = color; }
    int MaxParticles() const { return settings_.maxParticles; }
    void SetMaxParticles(int count) { settings_.maxParticles = count > 0 ? count : 0; }
    ParticleSystemSimulationSpace SimulationSpace() const { return settings_.simulationSpace; }
    // Particles alive keep their positions in the new space.
    void SetSimulationSpace(ParticleSystemSimulationSpace space);
    ParticleSystemScalingMode ScalingMode() const { return settings_.scalingMode; }
    void SetScalingMode(ParticleSystemScalingMode mode) { settings_.scalingMode = mode; }
    bool PlayOnAwake() const { return settings_.playOnAwake; }
    void SetPlayOnAwake(bool play) { settings_.playOnAwake = play; }
    float GravityModifier() const { return settings_.gravityModifier; }
    void SetGravityModifier(float g) { settings_.gravityModifier = g; }
    bool UseUnscaledTime() const { return settings_.useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { settings_.useUnscaledTime = unscaled; }
    void SetRandomSeed(std::uint32_t seed) {
        settings_.randomSeed = seed ? seed : 1u;
        random_ = settings_.randomSeed;
    }

    // --- emission ---
    float RateOverTime() const { return settings_.rateOverTime; }
    void SetRateOverTime(float perSecond) { settings_.rateOverTime = perSecond; }
    const std::vector<ParticleBurst>& Bursts() const { return settings_.bursts; }
    void AddBurst(float time, int count) { settings_.bursts.push_back({time, count}); }
    void ClearBursts() { settings_.bursts.clear(); }

    // --- shape: a sphere around a point of the system's local space, emitting in a cone ---
    Vector3 ShapePosition() const { return settings_.shapePosition; }
    void SetShapePosition(Vector3 local) { settings_.shapePosition = local; }
    float ShapeRadius() const { return settings_.shapeRadius; }
    void SetShapeRadius(float radius) { settings_.shapeRadius = radius; }
    Vector3 ShapeDirection() const { return settings_.shapeDirection; }
    void SetShapeDirection(Vector3 local) { settings_.shapeDirection = local; }
    // Half the cone's opening, in degrees (0: straight along the direction; 180: every way).
    float ShapeAngle() const { return settings_.shapeAngle; }
    void SetShapeAngle(float degrees) { settings_.shapeAngle = degrees; }

    // --- forces ---
    // A constant acceleration, in the simulation space.
    Vector3 Force() const { return settings_.force; }
    void SetForce(Vector3 f) { settings_.force = f; }
    // Fraction of the velocity lost per second.
    float Drag() const { return settings_.drag; }
    void SetDrag(float d) { settings_.drag = d; }
    // How fast (per second) the velocity turns towards the first collision target; 0: not at all.
    float Attraction() const { return settings_.attraction; }
    void SetAttraction(float rate) { settings_.attraction = rate; }

    // --- collision ---
    bool CollisionEnabled() const { return settings_.collisionEnabled; }
    void SetCollisionEnabled(bool enabled) { settings_.collisionEnabled = enabled; }
    // The share of a particle's start lifetime a collision takes (1: it dies on contact).
    float LifetimeLoss() const { return settings_.lifetimeLoss; }
    void SetLifetimeLoss(float loss) { settings_.lifetimeLoss = loss; }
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
    ParticleTexture& Texture() { return settings_.texture; }
    const ParticleTexture& Texture() const { return settings_.texture; }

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

    ParticleSystemSettings settings_;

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
