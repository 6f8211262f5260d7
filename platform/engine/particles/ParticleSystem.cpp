/*
 * Runs a particle emitter step by step. LateUpdate feeds the frame's delta to Simulate, which
 * clears the last step's events, emits from the rate and bursts, moves and ages the particles,
 * tests their paths against the collision targets and finally calls the collision callback. Play,
 * Stop and Pause only set the flags and clock that Simulate reads, apart from a Stop that also
 * clears. Particles are stored in the simulation space while collisions are tested in world space,
 * so ToWorld and ToSimulation sit between the two. Random draws come from one seeded sequence, so
 * their order matters.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Scaled by gravityModifier, which defaults to 0, so particles do not fall unless that is set.
constexpr float Gravity = 9.81f;
}

// The generator starts from the seed, not from the other system's current state, so the copy
// begins its sequence afresh. Collision targets, callback, clock and play flags are left at their
// defaults.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : sys::Object(other), Behaviour(other), settings_(other.settings_), random_(other.settings_.randomSeed) {}

void ParticleSystem::SetSettings(const ParticleSystemSettings& settings) {
    // Must come before settings_ is overwritten: it compares with the old space to decide whether
    // living particles need converting.
    SetSimulationSpace(settings.simulationSpace);
    // Kept because the assignment below replaces it. With an unchanged seed the sequence carries
    // on from where it is.
    std::uint32_t seed = settings_.randomSeed;
    settings_ = settings;
    SetDuration(settings.duration);
    SetMaxParticles(settings.maxParticles);
    if (settings.randomSeed != seed) {
        SetRandomSeed(settings.randomSeed);
    }
}

// Applies f to this system alone, or to those the owner's component search returns. A system
// without an owner falls back to itself.
template <class F> void ParticleSystem::ForSystems(bool withChildren, F f) {
    if (!withChildren || !Owner()) {
        f(*this);
        return;
    }
    for (auto& system : Owner()->GetComponentsInChildren<ParticleSystem>(true)) {
        f(*system);
    }
}

// Converts in two passes around the change of the setting, because ToWorld and ToSimulation read
// the current space: the first pass brings positions to world under the old space, the second
// takes them into the new one. Velocities are turned only on the side that is local.
void ParticleSystem::SetSimulationSpace(ParticleSystemSimulationSpace space) {
    if (space == settings_.simulationSpace) {
        return;
    }
    bool fromLocal = settings_.simulationSpace == ParticleSystemSimulationSpace::Local;
    for (auto& p : particles_) {
        p.position = ToWorld(p.position);
        if (fromLocal) {
            p.velocity = DirectionToWorld(p.velocity);
        }
    }
    settings_.simulationSpace = space;
    for (auto& p : particles_) {
        p.position = ToSimulation(p.position);
        if (!fromLocal && GetTransform()) {
            p.velocity = GetTransform()->InverseTransformDirection(p.velocity);
        }
    }
}

void ParticleSystem::AddCollisionTarget(const sys::Ref<Transform>& target, float radius) {
    Target t;
    // Held as a weak pointer, so being a target does not keep the transform alive; TargetCenter
    // deals with one that has gone.
    t.transform = target;
    t.follows = true;
    t.radius = radius;
    targets_.push_back(std::move(t));
}

void ParticleSystem::AddCollisionTarget(Vector3 worldPoint, float radius) {
    Target t;
    t.point = worldPoint;
    t.radius = radius;
    targets_.push_back(std::move(t));
}

int ParticleSystem::GetCollisionEvents(const sys::Ref<GameObject>& other,
                                       std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    for (const auto& t : targets_) {
        sys::Ref<GameObject> object;
        if (t.follows) {
            if (auto tr = t.transform.lock()) {
                object = tr->GetGameObject();
            } else {
                // Without this skip, object would stay null and a vanished target's events would
                // be returned as those of a point target.
                continue;
            }
        }
        if (object == other) {
            out.insert(out.end(), t.events.begin(), t.events.end());
        }
    }
    return static_cast<int>(out.size());
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) {
        // Resuming keeps the clock and the fractional emission, so it continues mid-cycle.
        if (s.paused_) {
            s.paused_ = false;
            return;
        }
        // A system already emitting is left alone. A one-shot whose emission has ended but whose
        // particles still live restarts from zero.
        if (!s.playing_ || !s.emitting_) {
            s.time_ = 0.0f;
            s.emitCarry_ = 0.0f;
        }
        s.playing_ = true;
        s.emitting_ = true;
    });
}

// With StopEmitting the living particles stay and fly on until they expire, since Simulate moves
// them whether or not the system is playing.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& s) {
        s.playing_ = false;
        s.emitting_ = false;
        s.paused_ = false;
        s.time_ = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            s.particles_.clear();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

// Particles over the limit are dropped, not postponed: with a limit of 1000 and 998 alive, Emit(5)
// adds 2. A count of zero or less adds none.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        EmitOne();
    }
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, and the same seed gives the same flight.
    random_ ^= random_ << 13;
    // The state must never be 0, as these shifts would keep it there; SetRandomSeed replaces a
    // zero seed with 1.
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(random_ >> 8) / 16777216.0f;
}

// Draws points in the enclosing cube until one falls in the ball, which keeps the density uniform.
// About half are accepted, so the number of draws varies from call to call.
Vector3 ParticleSystem::RandomInSphere() {
    for (;;) {
        Vector3 v{Random01() * 2.0f - 1.0f, Random01() * 2.0f - 1.0f, Random01() * 2.0f - 1.0f};
        if (v.SqrMagnitude() <= 1.0f) {
            return v;
        }
    }
}

Vector3 ParticleSystem::RandomDirectionInCone() {
    Vector3 axis = settings_.shapeDirection.Normalized();
    if (axis.SqrMagnitude() == 0.0f) {
        axis = Vector3::up();
    }
    float angle = std::clamp(settings_.shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
    // Uniform over the cap of the unit sphere within `angle` of the axis.
    float cosTheta = 1.0f - Random01() * (1.0f - std::cos(angle));
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = Random01() * 2.0f * Mathf::PI;
    // The helper must not be parallel to the axis, or the cross product would vanish;
    // near-vertical axes therefore use right. u and w then complete a perpendicular frame.
    Vector3 helper = std::fabs(axis.y) < 0.99f ? Vector3::up() : Vector3::right();
    Vector3 u = Vector3::Cross(axis, helper).Normalized();
    Vector3 w = Vector3::Cross(axis, u);
    return axis * cosTheta + u * (sinTheta * std::cos(phi)) + w * (sinTheta * std::sin(phi));
}

// Does not check the particle limit; Emit does that before each call. The position is drawn before
// the direction, and swapping them would change what a given seed produces.
void ParticleSystem::EmitOne() {
    Vector3 local = settings_.shapePosition + RandomInSphere() * settings_.shapeRadius;
    Vector3 direction = RandomDirectionInCone();
    Particle p;
    if (settings_.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = ToWorld(local);
        p.velocity = DirectionToWorld(direction) * settings_.startSpeed;
    } else {
        p.position = local;
        p.velocity = direction * settings_.startSpeed;
    }
    p.startLifetime = settings_.startLifetime;
    p.remainingLifetime = settings_.startLifetime;
    p.size = settings_.startSize;
    p.color = settings_.startColor;
    particles_.push_back(p);
}

// Expects a point in the current simulation space. In World space, or without a transform, the
// point is returned unchanged.
Vector3 ParticleSystem::ToWorld(Vector3 p) const {
    if (settings_.simulationSpace == ParticleSystemSimulationSpace::World || !GetTransform()) {
        return p;
    }
    return GetTransform()->TransformPoint(p);
}

Vector3 ParticleSystem::ToSimulation(Vector3 world) const {
    if (settings_.simulationSpace == ParticleSystemSimulationSpace::World || !GetTransform()) {
        return world;
    }
    return GetTransform()->InverseTransformPoint(world);
}

// Unlike ToWorld this does not look at the simulation space, so callers must pass only directions
// that are local.
Vector3 ParticleSystem::DirectionToWorld(Vector3 v) const {
    return GetTransform() ? GetTransform()->TransformDirection(v) : v;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return ToWorld(particle.position);
}

// Returns false, leaving center untouched, when a followed transform has expired or is no longer
// alive.
bool ParticleSystem::TargetCenter(const Target& target, Vector3& center) const {
    if (!target.follows) {
        center = target.point;
        return true;
    }
    auto tr = target.transform.lock();
    if (!tr || !tr->IsAlive()) {
        return false;
    }
    center = tr->Position();
    return true;
}

namespace {
// The first fraction of the way from `a` to `b` that lies on the sphere, when `a` is outside it
// and the segment enters it.
bool SegmentEntersSphere(Vector3 a, Vector3 b, Vector3 center, float radius, float& fraction) {
    Vector3 d = b - a;
    Vector3 m = a - center;
    // Solves |m + t * d| = radius for t. From x = -2 to x = 2 past a unit sphere at the origin, c
    // = 3, aa = 16, bb = -8 and disc = 16.
    float c = Vector3::Dot(m, m) - radius * radius;
    if (c <= 0.0f) {
        return false; // already inside: it entered earlier
    }
    float aa = Vector3::Dot(d, d);
    if (aa == 0.0f) {
        return false;
    }
    float bb = Vector3::Dot(m, d);
    float disc = bb * bb - aa * c;
    if (disc < 0.0f) {
        return false;
    }
    // The smaller root is the entry point: (8 - 4) / 16 = 0.25 in that example, which is x = -1. A
    // segment heading away gives a negative t and is rejected.
    float t = (-bb - std::sqrt(disc)) / aa;
    if (t < 0.0f || t > 1.0f) {
        return false;
    }
    fraction = t;
    return true;
}
} // namespace

void ParticleSystem::Simulate(float seconds) {
    // Done before the early return, so a paused or zero-length step leaves no stale events for
    // GetCollisionEvents.
    for (auto& t : targets_) {
        t.events.clear();
    }
    if (paused_ || seconds <= 0.0f) {
        return;
    }

    // Emission over the duration.
    if (playing_ && emitting_) {
        float remaining = seconds;
        while (remaining > 0.0f) {
            float from = time_;
            // Splits the step at the end of the cycle. With a duration of 5 and the clock at 4.9,
            // a step of 0.3 runs 0.1 to the end and, when looping, 0.2 from the start.
            float step = std::min(remaining, settings_.duration - time_);
            float to = from + step;
            for (const auto& burst : settings_.bursts) {
                // Half-open, so a burst on the boundary between two steps fires once, in the later
                // one.
                if (burst.time >= from && burst.time < to) {
                    Emit(burst.count);
                }
            }
            // Carries the fraction over: at 10 per second and steps of 0.016, each adds 0.16, so
            // the seventh reaches 1.12, emits one and keeps 0.12.
            emitCarry_ += settings_.rateOverTime * step;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
            time_ = to;
            remaining -= step;
            if (time_ >= settings_.duration) {
                if (settings_.loop) {
                    time_ = 0.0f;
                } else {
                    emitting_ = false;
                    break;
                }
            }
            if (step <= 0.0f) {
                break;
            }
        }
    }

    // Motion, ageing and collisions.
    Vector3 acceleration = settings_.force + Vector3{0.0f, -Gravity * settings_.gravityModifier, 0.0f};
    Vector3 attractor;
    bool attract = false;
    if (settings_.attraction > 0.0f) {
        // The pull goes to the first target in the list that still has a position, converted to
        // the space the velocities use.
        for (const auto& t : targets_) {
            Vector3 c;
            if (TargetCenter(t, c)) {
                attractor = ToSimulation(c);
                attract = true;
                break;
            }
        }
    }
    bool collide = settings_.collisionEnabled && !targets_.empty();
    // Buffers kept between steps, so a steady step allocates nothing.
    auto& centers = targetCentres_;
    auto& live = targetLive_;
    centers.clear();
    live.clear();
    if (collide) {
        for (const auto& t : targets_) {
            Vector3 c;
            live.push_back(TargetCenter(t, c));
            // Pushed even for a missing target, so that the indices of centers, live and targets_
            // stay aligned. It must follow the TargetCenter call that fills c.
            centers.push_back(c);
        }
    }
    std::erase_if(particles_, [&](Particle& p) {
        // Ageing comes first, so a particle that expires in this step neither moves nor collides.
        // Returning true removes it. Particles emitted above are aged by the whole step too.
        p.remainingLifetime -= seconds;
        if (p.remainingLifetime <= 0.0f) {
            return true;
        }
        p.velocity += acceleration * seconds;
        if (settings_.drag > 0.0f) {
            // A drag of 0.5 over 0.1 s keeps 0.95 of the velocity. The floor at 0 stops a long
            // step from reversing the motion.
            p.velocity *= std::max(0.0f, 1.0f - settings_.drag * seconds);
        }
        if (attract) {
            // Using at least the start speed keeps slow particles from stalling. The blend is
            // capped at 1 so that it cannot overshoot: an attraction of 2 over 0.1 s covers a
            // fifth of the difference.
            float speed = std::max(p.velocity.Magnitude(), settings_.startSpeed);
            Vector3 desired = (attractor - p.position).Normalized() * speed;
            p.velocity += (desired - p.velocity) * std::min(1.0f, settings_.attraction * seconds);
        }
        Vector3 before = ToWorld(p.position);
        p.position += p.velocity * seconds;
        if (!collide) {
            return false;
        }
        Vector3 after = ToWorld(p.position);
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            float f = 0.0f;
            if (!live[i] || !SegmentEntersSphere(before, after, centers[i], targets_[i].radius, f)) {
                continue;
            }
            Vector3 hit = before + (after - before) * f;
            Vector3 velocity = settings_.simulationSpace == ParticleSystemSimulationSpace::Local
                                   ? DirectionToWorld(p.velocity)
                                   : p.velocity;
            // Recorded before the lifetime is cut, so a particle that dies on contact is still
            // reported.
            targets_[i].events.push_back({hit, (hit - centers[i]).Normalized(), velocity});
            // With a start lifetime of 5 and a loss of 0.5, a hit takes 2.5 seconds.
            p.remainingLifetime -= p.startLifetime * settings_.lifetimeLoss;
            if (p.remainingLifetime <= 0.0f) {
                return true;
            }
            // It stops where it met the target, so one entry makes one event.
            p.position = ToSimulation(hit);
            break;
        }
        return false;
    });

    // A one-shot ends only once its last particle is gone. This runs before the callbacks, so they
    // already see it as not playing.
    if (playing_ && !emitting_ && !settings_.loop && particles_.empty()) {
        playing_ = false;
    }

    if (onCollision_) {
        // Indexed and re-reading the size each time, because a callback may add or clear targets
        // and invalidate iterators.
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            if (targets_.size() <= i || targets_[i].events.empty()) {
                continue;
            }
            // Stays null for a point target, or for one whose transform has expired.
            sys::Ref<GameObject> other;
            if (targets_[i].follows) {
                if (auto tr = targets_[i].transform.lock()) {
                    other = tr->GetGameObject();
                }
            }
            // The callback may emit, stop or change targets: hand it a copy of this step's list.
            auto events = targets_[i].events;
            // Copied so that a callback which replaces onCollision_ does not destroy the function
            // while it runs.
            auto callback = onCollision_;
            callback(other, events);
        }
    }
}

// Runs on each enabling, not just the first; OnDisable has reset the clock and flags, so play
// starts from zero. It starts this system alone.
void ParticleSystem::OnEnable() {
    if (settings_.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    // An inactive system shows nothing; like the original, it comes back empty.
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
    // A zero delta still calls Simulate, which then only clears the events. The class also has a
    // Time method, but a name before :: is looked up only among types and namespaces.
    Simulate(settings_.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace engine
