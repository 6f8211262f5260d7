/*
 * Steps the 2D world and keeps bodies and object transforms in agreement. The world calls back
 * around its step: SyncBeforeStep carries out queued builds and pushes transforms moved by hand
 * into the bodies, and SyncAfterStep writes simulated poses back. Both compare with the values
 * Remember stored, so neither takes the other's write for a new change. The layer names and
 * collision matrix live here too, and a matrix change refilters the registered colliders. Syncs
 * and colliders are held as raw pointers, so they must be unregistered before they die.
 */
#include "engine/physics/PhysicsSystem2D.h"

#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <algorithm>

namespace engine {

namespace {

void CheckLayer(int layer) {
    if (layer < 0 || layer >= PhysicsSystem2D::NamedLayerCount) {
        throw sys::ArgumentOutOfRangeException("A layer must be between 0 and 31.");
    }
}

} // namespace

PhysicsSystem2D::PhysicsSystem2D() {
    // All bits set: at first no pair of layers is ignored.
    matrix_.fill(0xFFFFFFFFu);
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
    // The callbacks capture this, so the system must stay at its address for as long as the world
    // may call them.
    world_.SetSyncCallbacks([this] { SyncBeforeStep(); }, [this] { SyncAfterStep(); });
}

void PhysicsSystem2D::FixedStep(float fixedDelta) {
    if (mode_ == SimulationMode2D::FixedUpdate) {
        Simulate(fixedDelta);
    }
}

void PhysicsSystem2D::Simulate(float step) {
    // Zero, negative and NaN steps do nothing and are not counted in the timings.
    if (!(step > 0.0f)) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    // SyncAfterStep moves this mark forward, which splits the time in Step: with the mark at 3 ms
    // and the end at 5 ms, 3 count as stepping and 2 as dispatch.
    stepDone_ = begin;
    world_.Step(step);
    const auto end = Clock::now();
    ++timings_.steps;
    timings_.stepSeconds += std::chrono::duration<double>(stepDone_ - begin).count();
    timings_.dispatchSeconds += std::chrono::duration<double>(end - stepDone_).count();
}

std::uint32_t PhysicsSystem2D::LayerCollisionMask(int layer) const {
    CheckLayer(layer);
    return matrix_[static_cast<std::size_t>(layer)];
}

void PhysicsSystem2D::SetLayerCollisionMask(int layer, std::uint32_t mask) {
    CheckLayer(layer);
    // The matrix stays symmetric, as a pair either touches or does not.
    for (int other = 0; other < NamedLayerCount; ++other) {
        // For layer 2 and mask 1, row 2 ends up as 1, row 0 gains bit 2 and the other rows lose
        // it.
        bool touches = (mask >> other) & 1u;
        IgnoreLayerCollision(layer, other, !touches);
    }
}

void PhysicsSystem2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    auto set = [&](int a, int b) {
        auto& row = matrix_[static_cast<std::size_t>(a)];
        row = ignore ? (row & ~(1u << b)) : (row | (1u << b));
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Shapes hold the filter they were last given, so live ones must be told of the new matrix.
    RefilterAll();
}

bool PhysicsSystem2D::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // Checked here because it serves as a shift count; LayerCollisionMask checks layer1.
    CheckLayer(layer2);
    return ((LayerCollisionMask(layer1) >> layer2) & 1u) == 0;
}

const std::string& PhysicsSystem2D::LayerName(int layer) const {
    // Static because a reference is returned and must outlive the call.
    static const std::string none;
    return layer >= 0 && layer < NamedLayerCount ? layerNames_[static_cast<std::size_t>(layer)] : none;
}

void PhysicsSystem2D::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    layerNames_[static_cast<std::size_t>(layer)] = std::move(name);
}

int PhysicsSystem2D::NameToLayer(const std::string& name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 under the default names.
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < NamedLayerCount; ++i) {
        if (layerNames_[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

void PhysicsSystem2D::FilterFor(int layer, std::uint16_t& category, std::uint16_t& mask) const {
    if (layer < 0 || layer >= LayerCount) {
        // Box2D cannot tell this layer apart: such colliders touch nothing rather than everything.
        category = 0;
        mask = 0;
        return;
    }
    // Layer 3 gets category 8; if it ignores only layer 0, its mask is 0xFFFE. Matrix bits 16 and
    // up do not fit and are cut off.
    category = static_cast<std::uint16_t>(1u << layer);
    mask = static_cast<std::uint16_t>(matrix_[static_cast<std::size_t>(layer)] & 0xFFFFu);
}

void PhysicsSystem2D::Register(detail::BodySync& sync) {
    if (std::find(syncs_.begin(), syncs_.end(), &sync) == syncs_.end()) {
        syncs_.push_back(&sync);
    }
}

void PhysicsSystem2D::Unregister(detail::BodySync& sync) {
    std::erase(syncs_, &sync);
}

void PhysicsSystem2D::Remember(detail::BodySync& sync) {
    const auto& t = sync.owner->GetTransform();
    Vector3 p = t->Position();
    Quaternion q = t->Rotation();
    sync.transformX = p.x;
    sync.transformY = p.y;
    sync.rotX = q.x;
    sync.rotY = q.y;
    sync.rotZ = q.z;
    sync.rotW = q.w;
    // Read back from the body instead of copied from the transform, so the exact comparison in
    // SyncAfterStep holds even if the body stores a slightly different value.
    Vector2 bp = sync.body->Position();
    sync.lastX = bp.x;
    sync.lastY = bp.y;
    sync.lastAngle = sync.body->Rotation();
}

void PhysicsSystem2D::RegisterCollider(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
        colliders_.push_back(&collider);
    }
}

void PhysicsSystem2D::UnregisterCollider(Collider2D& collider) {
    std::erase(colliders_, &collider);
    std::erase(pendingBuilds_, &collider);
}

void PhysicsSystem2D::QueueBuild(Collider2D& collider) {
    if (std::find(pendingBuilds_.begin(), pendingBuilds_.end(), &collider) == pendingBuilds_.end()) {
        pendingBuilds_.push_back(&collider);
    }
}

// Returns a list of its own, so a caller can release or rebuild these colliders, which changes
// colliders_, while walking it.
std::vector<Collider2D*> PhysicsSystem2D::AttachedTo(const Rigidbody2D& body) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_) {
        if (c->attached_ == &body) {
            out.push_back(c);
        }
    }
    return out;
}

void PhysicsSystem2D::LayerChanged(const GameObject& object) {
    for (Collider2D* c : colliders_) {
        if (c->Owner() == &object) {
            c->RefreshFilter();
        }
    }
}

void PhysicsSystem2D::RefilterAll() {
    for (Collider2D* c : colliders_) {
        c->RefreshFilter();
    }
}

void PhysicsSystem2D::SyncBeforeStep() {
    // Builds come before the walk over syncs_, because a Build may register a new sync and growing
    // the list during the walk would invalidate its iterators. Each entry gets one try; Build
    // turns down those no longer wanted.
    if (!pendingBuilds_.empty()) {
        auto builds = std::move(pendingBuilds_);
        pendingBuilds_.clear();
        for (Collider2D* c : builds) {
            c->Build();
        }
    }
    // A transform placed by hand since the last sync teleports its body.
    for (detail::BodySync* sync : syncs_) {
        // The remembered values stay as they were, so a move made while the body is disabled is
        // noticed at the first step after it is enabled.
        if (!sync->body->IsEnabled()) {
            continue;
        }
        const auto& t = sync->owner->GetTransform();
        Vector3 p = t->Position();
        Quaternion q = t->Rotation();
        // A change of z alone does not count, as the body has only x and y.
        bool moved = p.x != sync->transformX || p.y != sync->transformY;
        bool turned = q.x != sync->rotX || q.y != sync->rotY || q.z != sync->rotZ || q.w != sync->rotW;
        if (!moved && !turned) {
            continue;
        }
        if (moved) {
            sync->body->SetPosition({p.x, p.y});
        }
        if (turned) {
            sync->body->SetRotation(q.EulerAngles().z);
        }
        // Otherwise the same move would be found again at the next step, and SyncAfterStep would
        // take the teleport for simulated motion.
        Remember(*sync);
    }
}

void PhysicsSystem2D::SyncAfterStep() {
    for (detail::BodySync* sync : syncs_) {
        physics2d::Body* body = sync->body;
        // Without writeBack the body never moves its object.
        if (!sync->writeBack || !body->IsEnabled()) {
            continue;
        }
        Vector2 bp = body->Position();
        float angle = body->Rotation();
        bool moved = bp.x != sync->lastX || bp.y != sync->lastY;
        bool turned = angle != sync->lastAngle;
        if (!moved && !turned) {
            continue;
        }
        const auto& t = sync->owner->GetTransform();
        if (moved) {
            // The transform's own z is kept, since the body has none.
            Vector3 p = t->Position();
            t->SetPosition({bp.x, bp.y, p.z});
        }
        if (turned) {
            t->SetRotation(Quaternion::Euler(0.0f, 0.0f, angle));
        }
        // Otherwise the next SyncBeforeStep would read this write as a move by hand and teleport
        // the body.
        Remember(*sync);
    }
    stepDone_ = std::chrono::steady_clock::now();
}

} // namespace engine
