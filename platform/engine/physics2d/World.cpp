#include "engine/physics2d/World.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace engine::physics2d {

namespace {
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}
} // namespace

// Box2D calls these inside the step (world locked) and while bodies are disabled or destroyed; they only
// queue, so no user code runs inside Box2D.
class World::Listener final : public b2ContactListener {
public:
    explicit Listener(World& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override {
        world_.QueueContact(TriggerPhase::Enter, contact->GetFixtureA(), contact->GetFixtureB());
    }
    void EndContact(b2Contact* contact) override {
        world_.QueueContact(TriggerPhase::Exit, contact->GetFixtureA(), contact->GetFixtureB());
    }

private:
    World& world_;
};

World::World(Vector2 gravity)
    : listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(b2Vec2{gravity.x, gravity.y})) {
    world_->SetContactListener(listener_.get());
}

World::~World() {
    world_->SetContactListener(nullptr);
    bodies_.clear();
    world_.reset();
}

Vector2 World::Gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void World::SetGravity(Vector2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
}

Body* World::CreateBody(const BodyOptions& options) {
    b2BodyDef def;
    switch (options.type) {
    case BodyType::Static:
        def.type = b2_staticBody;
        break;
    case BodyType::Kinematic:
        def.type = b2_kinematicBody;
        break;
    case BodyType::Dynamic:
        def.type = b2_dynamicBody;
        break;
    }
    def.position.Set(options.position.x, options.position.y);
    def.angle = options.rotation * Mathf::Deg2Rad;
    def.linearVelocity.Set(options.velocity.x, options.velocity.y);
    def.angularVelocity = options.angularVelocity * Mathf::Deg2Rad;
    def.gravityScale = options.gravityScale;
    def.fixedRotation = options.fixedRotation;
    def.awake = options.awake;
    def.enabled = options.enabled;
    def.allowSleep = options.allowSleep;
    b2Body* raw = world_->CreateBody(&def);
    auto body = std::unique_ptr<Body>(new Body(*this, raw));
    body->userData_ = options.userData;
    body->owner_ = options.owner;
    raw->GetUserData().pointer = reinterpret_cast<uintptr_t>(body.get());
    Body* result = body.get();
    bodies_.emplace(result, std::move(body));
    return result;
}

void World::DestroyBody(Body* body) {
    auto it = bodies_.find(body);
    if (it == bodies_.end()) {
        return;
    }
    for (auto& collider : body->colliders_) {
        UnregisterCollider(collider.get());
    }
    std::erase(movingBodies_, body);
    world_->DestroyBody(body->body_);
    bodies_.erase(it);
}

void World::SetIterations(int velocityIterations, int positionIterations) {
    velocityIterations_ = velocityIterations;
    positionIterations_ = positionIterations;
}

void World::Step(float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return;
    }
    if (beforeStep_) {
        beforeStep_();
    }
    // Kinematic moves reach their targets during this step. The two lists trade buffers, so that a
    // steady stream of moves allocates nothing.
    std::vector<Body*> moving;
    moving.swap(movingScratch_);
    moving.clear();
    moving.swap(movingBodies_);
    for (Body* body : moving) {
        Vector2 target = *body->pendingMove_;
        body->velocityBeforeMove_ = body->Velocity();
        body->SetVelocity((target - body->Position()) / deltaTime);
    }
    world_->Step(deltaTime, velocityIterations_, positionIterations_);
    for (Body* body : moving) {
        Vector2 target = *body->pendingMove_;
        body->pendingMove_.reset();
        body->SetPosition(target);
        body->SetVelocity(body->velocityBeforeMove_);
    }
    moving.clear();
    movingScratch_.swap(moving);
    // Box2D updates contacts at the start of its step, from the previous positions. Updating them once more
    // here reports the overlaps of the positions this step produced, so an enter follows the step that
    // caused it.
    auto& contacts = const_cast<b2ContactManager&>(world_->GetContactManager());
    contacts.FindNewContacts();
    contacts.Collide();
    ++stepCount_;
    if (afterStep_) {
        afterStep_();
    }
    Dispatch();
    CallStepCallbacks(deltaTime);
}

World::ListenerId World::AddStepCallback(StepCallback callback) {
    ListenerId id = nextListenerId_++;
    stepCallbacks_.push_back({id, std::move(callback)});
    return id;
}

void World::RemoveStepCallback(ListenerId id) {
    for (auto& entry : stepCallbacks_) {
        if (entry.id == id) {
            entry.callback = nullptr;
            stepCallbacksDirty_ = true;
        }
    }
    if (stepCallbackDepth_ == 0 && stepCallbacksDirty_) {
        std::erase_if(stepCallbacks_, [](const StepEntry& e) { return !e.callback; });
        stepCallbacksDirty_ = false;
    }
}

void World::CallStepCallbacks(float deltaTime) {
    ++stepCallbackDepth_;
    // Callbacks added during the walk wait for the next step.
    std::size_t count = stepCallbacks_.size();
    try {
        for (std::size_t i = 0; i < count; ++i) {
            if (stepCallbacks_[i].callback) {
                auto callback = stepCallbacks_[i].callback;
                callback(deltaTime);
            }
        }
    } catch (...) {
        --stepCallbackDepth_;
        throw;
    }
    --stepCallbackDepth_;
    if (stepCallbackDepth_ == 0 && stepCallbacksDirty_) {
        std::erase_if(stepCallbacks_, [](const StepEntry& e) { return !e.callback; });
        stepCallbacksDirty_ = false;
    }
}

void World::DispatchPendingEvents() {
    Dispatch();
}

uint32_t World::RegisterCollider(Collider* collider) {
    uint32_t id = nextColliderId_++;
    colliders_.emplace(id, collider);
    return id;
}

void World::UnregisterCollider(Collider* collider) {
    colliders_.erase(collider->id_);
}

Collider* World::FindCollider(uint32_t id) const {
    auto it = colliders_.find(id);
    return it == colliders_.end() ? nullptr : it->second;
}

void World::QueueContact(TriggerPhase phase, b2Fixture* a, b2Fixture* b) {
    if (!a->IsSensor() && !b->IsSensor()) {
        return;
    }
    queue_.push_back({phase, ColliderOf(a)->id_, ColliderOf(b)->id_});
}

void World::Dispatch() {
    if (dispatching_) {
        return; // the running walk picks up what callbacks queue
    }
    dispatching_ = true;
    std::size_t i = 0;
    try {
        for (; i < queue_.size(); ++i) {
            QueuedEvent event = queue_[i];
            Deliver(event);
        }
    } catch (...) {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(i + 1));
        dispatching_ = false;
        throw;
    }
    queue_.clear();
    dispatching_ = false;
}

bool World::Deliver(const QueuedEvent& event) {
    uint64_t key = PairKey(event.a, event.b);
    Collider* a = FindCollider(event.a);
    Collider* b = FindCollider(event.b);
    if (event.phase == TriggerPhase::Enter) {
        // Re-checked now: an earlier callback may have deactivated or destroyed either side.
        if (!a || !b || !a->IsActive() || !b->IsActive() || touching_.contains(key)) {
            return false;
        }
        touching_.insert(key);
        if (a->onEnter_) {
            auto callback = a->onEnter_;
            callback(*a, *b);
        }
        a = FindCollider(event.a);
        b = FindCollider(event.b);
        if (!a || !b || !a->IsActive() || !b->IsActive()) {
            // Half told: no exit follows for this pair, so b never hears of an overlap it was not told of.
            touching_.erase(key);
            return true;
        }
        if (b->onEnter_) {
            auto callback = b->onEnter_;
            callback(*b, *a);
        }
    } else {
        // An exit is only told for a pair whose enter was told.
        if (touching_.erase(key) == 0 || !a || !b) {
            return false;
        }
        if (a->onExit_) {
            auto callback = a->onExit_;
            callback(*a, *b);
        }
        a = FindCollider(event.a);
        b = FindCollider(event.b);
        if (!a || !b) {
            return true;
        }
        if (b->onExit_) {
            auto callback = b->onExit_;
            callback(*b, *a);
        }
    }
    a = FindCollider(event.a);
    b = FindCollider(event.b);
    if (triggerListener_ && a && b) {
        auto listener = triggerListener_;
        listener(TriggerEvent{event.phase, a, b});
    }
    return true;
}

int World::OverlapPoint(Vector2 point, std::span<Collider*> results, uint16_t categoryMask) const {
    struct Query final : b2QueryCallback {
        b2Vec2 p;
        std::span<Collider*> out;
        uint16_t mask;
        int count = 0;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider* c = ColliderOf(fixture);
            if (c->IsActive() && (c->CategoryBits() & mask) != 0 && fixture->TestPoint(p)) {
                out[static_cast<std::size_t>(count++)] = c;
            }
            return static_cast<std::size_t>(count) < out.size();
        }
    };
    if (results.empty()) {
        return 0;
    }
    Query query;
    query.p = {point.x, point.y};
    query.out = results;
    query.mask = categoryMask;
    b2AABB box;
    box.lowerBound = {point.x - 0.001f, point.y - 0.001f};
    box.upperBound = {point.x + 0.001f, point.y + 0.001f};
    world_->QueryAABB(&query, box);
    return query.count;
}

} // namespace engine::physics2d
