#include "engine/physics2d/World.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace engine::physics2d {

namespace {

// Box2D's margin for "touching": a distance this small counts as an overlap.
constexpr float TouchSlop = 10.0f * b2_epsilon;
// How many steps of its motion a proxy's bounds reach ahead.
constexpr float PredictedSteps = 16.0f;

struct Bounds {
    float lx, ly, ux, uy;
};

Vector2 Rotate(Vector2 v, float c, float s) {
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The shape's centre in the world and the cosine and sine of its body's angle.
Vector2 Centre(const Collider& collider, float& c, float& s) {
    Vector2 p;
    collider.GetBody().Pose(p, c, s);
    return p + Rotate(collider.Offset(), c, s);
}

// As Box2D's shapes bound themselves: boxes carry Box2D's polygon skin.
Bounds BoundsOf(const Collider& collider) {
    float c = 1.0f, s = 0.0f;
    Vector2 centre = Centre(collider, c, s);
    float ex = 0.0f, ey = 0.0f;
    if (collider.Kind() == ShapeKind::Circle) {
        ex = ey = collider.Radius();
    } else {
        float hx = collider.Size().x * 0.5f, hy = collider.Size().y * 0.5f;
        ex = std::abs(c) * hx + std::abs(s) * hy + b2_polygonRadius;
        ey = std::abs(s) * hx + std::abs(c) * hy + b2_polygonRadius;
    }
    return {centre.x - ex, centre.y - ey, centre.x + ex, centre.y + ey};
}

b2AABB ToAabb(const Bounds& b) {
    b2AABB aabb;
    aabb.lowerBound = {b.lx, b.ly};
    aabb.upperBound = {b.ux, b.uy};
    return aabb;
}

// A point in the frame of a box collider, from the box's centre.
Vector2 InBox(const Collider& box, Vector2 point) {
    float c = 1.0f, s = 0.0f;
    Vector2 d = point - Centre(box, c, s);
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

b2PolygonShape BoxShape(const Collider& box) {
    b2PolygonShape shape;
    shape.SetAsBox(box.Size().x * 0.5f, box.Size().y * 0.5f, {box.Offset().x, box.Offset().y}, 0.0f);
    return shape;
}

b2Transform TransformOf(const Body& body) {
    Vector2 p;
    float c = 1.0f, s = 0.0f;
    body.Pose(p, c, s);
    b2Transform xf;
    xf.p = {p.x, p.y};
    xf.q.c = c;
    xf.q.s = s;
    return xf;
}

// Whether two shapes overlap, with Box2D's rule for sensors (rounded boxes, a touch counts).
bool ShapesOverlap(const Collider& a, const Collider& b) {
    float c = 1.0f, s = 0.0f;
    if (a.Kind() == ShapeKind::Circle && b.Kind() == ShapeKind::Circle) {
        Vector2 d = Centre(a, c, s) - Centre(b, c, s);
        float reach = a.Radius() + b.Radius() + TouchSlop;
        return d.x * d.x + d.y * d.y < reach * reach;
    }
    if (a.Kind() == ShapeKind::Box && b.Kind() == ShapeKind::Box) {
        b2PolygonShape shapeA = BoxShape(a), shapeB = BoxShape(b);
        return b2TestOverlap(&shapeA, 0, &shapeB, 0, TransformOf(a.GetBody()), TransformOf(b.GetBody()));
    }
    const Collider& circle = a.Kind() == ShapeKind::Circle ? a : b;
    const Collider& box = a.Kind() == ShapeKind::Circle ? b : a;
    Vector2 q = InBox(box, Centre(circle, c, s));
    float dx = std::max(std::abs(q.x) - box.Size().x * 0.5f, 0.0f);
    float dy = std::max(std::abs(q.y) - box.Size().y * 0.5f, 0.0f);
    float reach = circle.Radius() + b2_polygonRadius + TouchSlop;
    return dx * dx + dy * dy < reach * reach;
}

} // namespace

// Box2D's rules for a contact: another body, at least one dynamic, at least one sensor (contacts of
// solid pairs are Box2D's own and not told), each side's category in the other's mask, both active.
bool World::CanTouch(const Collider& a, const Collider& b) {
    if (a.body_ == b.body_ || (!a.sensor_ && !b.sensor_)) {
        return false;
    }
    if (a.body_->Type() != BodyType::Dynamic && b.body_->Type() != BodyType::Dynamic) {
        return false;
    }
    return (a.category_ & b.mask_) != 0 && (b.category_ & a.mask_) != 0 && a.IsActive() && b.IsActive();
}

World::World(Vector2 gravity)
    : world_(std::make_unique<b2World>(b2Vec2{gravity.x, gravity.y})),
      trees_{std::make_unique<b2DynamicTree>(), std::make_unique<b2DynamicTree>()} {}

World::~World() {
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
    auto body = std::unique_ptr<Body>(new Body(*this, options));
    Body* result = body.get();
    bodies_.emplace(result, std::move(body));
    BodyJoinedOwnList(*result);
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
    if (body->body_) {
        world_->DestroyBody(body->body_);
        body->body_ = nullptr;
        for (auto& collider : body->colliders_) {
            collider->fixture_ = nullptr;
        }
    } else {
        BodyLeftOwnList(*body);
    }
    bodies_.erase(it);
}

void World::BodyJoinedOwnList(Body& body) {
    body.ownIndex_ = ownBodies_.size();
    ownBodies_.push_back(&body);
}

void World::BodyLeftOwnList(Body& body) {
    Body* last = ownBodies_.back();
    ownBodies_[body.ownIndex_] = last;
    last->ownIndex_ = body.ownIndex_;
    ownBodies_.pop_back();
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
    if (world_->GetBodyCount() > 0) {
        world_->Step(deltaTime, velocityIterations_, positionIterations_);
    }
    Vector2 gravity = Gravity();
    for (Body* body : ownBodies_) {
        body->Integrate(deltaTime, gravity);
    }
    for (Body* body : moving) {
        Vector2 target = *body->pendingMove_;
        body->pendingMove_.reset();
        // An awake body's colliders are looked at anyway; a resting one's are marked moved.
        if (body->IsAwake() && body->Type() != BodyType::Static) {
            body->Place(target);
        } else {
            body->SetPosition(target);
        }
        body->SetVelocity(body->velocityBeforeMove_);
    }
    moving.clear();
    movingScratch_.swap(moving);
    // Overlaps come from the positions this step produced, so an enter follows the step that caused it.
    UpdateOverlaps();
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
    RemoveProxy(*collider);
    EndOverlaps(*collider);
    if (collider->leaving_) {
        std::erase(leaving_, collider);
        collider->leaving_ = false;
    }
    colliders_.erase(collider->id_);
}

Collider* World::FindCollider(uint32_t id) const {
    auto it = colliders_.find(id);
    return it == colliders_.end() ? nullptr : it->second;
}

void World::ColliderAdded(Collider& collider) {
    InsertProxy(collider);
}

void World::ColliderEnabledChanged(Collider& collider) {
    if (collider.IsActive()) {
        InsertProxy(collider);
        return;
    }
    RemoveProxy(collider);
    // Its overlaps end at the next step, as a filter change ends Box2D's contacts; contacts that touch
    // nothing go now.
    bool touching = false;
    for (int i = collider.firstContact_; i >= 0;) {
        int next = NextContact(i, collider);
        if (contacts_[static_cast<std::size_t>(i)].touching) {
            touching = true;
        } else {
            EndContact(i);
        }
        i = next;
    }
    if (touching && !collider.leaving_) {
        collider.leaving_ = true;
        leaving_.push_back(&collider);
    }
}

void World::ColliderChanged(Collider& collider) {
    // Placed again, in case its category moved it among the trees' bookkeeping.
    if (collider.proxy_ >= 0) {
        RemoveProxy(collider);
        InsertProxy(collider);
    }
    collider.dirty_ = true;
}

void World::AddDynamicCategories(uint16_t bits, int delta) {
    dynamicCategoryBits_ = 0;
    for (int bit = 0; bit < 16; ++bit) {
        auto& count = dynamicCategoryCounts_[static_cast<std::size_t>(bit)];
        if ((bits >> bit) & 1u) {
            count += delta;
        }
        if (count > 0) {
            dynamicCategoryBits_ = static_cast<uint16_t>(dynamicCategoryBits_ | (1u << bit));
        }
    }
}

void World::BodyChanged(Body& body, bool typeChanged) {
    for (const auto& collider : body.colliders_) {
        if (typeChanged) {
            EndOverlaps(*collider);
            if (collider->proxy_ >= 0) {
                RemoveProxy(*collider);
                InsertProxy(*collider);
            }
        }
        collider->dirty_ = true;
    }
}

void World::BodyEnabledChanged(Body& body) {
    for (const auto& collider : body.colliders_) {
        if (body.enabled_) {
            InsertProxy(*collider);
        } else {
            // A body leaving the simulation ends its contacts at once, as in Box2D.
            RemoveProxy(*collider);
            EndOverlaps(*collider);
        }
    }
}

void World::InsertProxy(Collider& collider) {
    if (collider.proxy_ >= 0 || !collider.IsActive()) {
        return;
    }
    Bounds b = BoundsOf(collider);
    collider.lowerX_ = b.lx;
    collider.lowerY_ = b.ly;
    collider.upperX_ = b.ux;
    collider.upperY_ = b.uy;
    // Colliders of dynamic bodies and the others in two trees: only pairs with a dynamic side make
    // contacts, and a battle's projectiles then search only the enemies.
    collider.treeKind_ = collider.body_->Type() == BodyType::Dynamic ? 1 : 0;
    collider.treeCategory_ = collider.category_;
    if (collider.treeKind_ == 1) {
        AddDynamicCategories(collider.treeCategory_, +1);
    }
    collider.proxy_ = trees_[collider.treeKind_]->CreateProxy(ToAabb(b), &collider);
    KeepFatBounds(collider);
    collider.treeIndex_ = treeColliders_.size();
    collider.dirty_ = true;
    treeColliders_.push_back(&collider);
}

void World::RemoveProxy(Collider& collider) {
    if (collider.proxy_ < 0) {
        return;
    }
    trees_[collider.treeKind_]->DestroyProxy(collider.proxy_);
    if (collider.treeKind_ == 1) {
        AddDynamicCategories(collider.treeCategory_, -1);
    }
    collider.proxy_ = -1;
    Collider* last = treeColliders_.back();
    treeColliders_[collider.treeIndex_] = last;
    last->treeIndex_ = collider.treeIndex_;
    treeColliders_.pop_back();
}

void World::EndOverlaps(Collider& collider) {
    while (collider.firstContact_ >= 0) {
        int index = collider.firstContact_;
        const Contact& c = contacts_[static_cast<std::size_t>(index)];
        if (c.touching) {
            Queue(TriggerPhase::Exit, collider, c.a == &collider ? *c.b : *c.a, c.order);
        }
        EndContact(index);
    }
}

void World::MakeContact(Collider& first, Collider& second) {
    // Sides as Box2D orders them: a box before a circle, else the older collider first. Messages go
    // to side a first.
    bool swap = first.kind_ == second.kind_ ? second.id_ < first.id_ : first.kind_ == ShapeKind::Circle;
    Collider& a = swap ? second : first;
    Collider& b = swap ? first : second;
    int index = freeContact_;
    if (index >= 0) {
        freeContact_ = contacts_[static_cast<std::size_t>(index)].nextA;
    } else {
        index = static_cast<int>(contacts_.size());
        contacts_.emplace_back();
    }
    Contact& c = contacts_[static_cast<std::size_t>(index)];
    c = Contact{&a, &b, ++contactsMade_, a.firstContact_, -1, b.firstContact_, -1, false};
    auto setPrev = [&](int head, const Collider& of) {
        if (head >= 0) {
            Contact& h = contacts_[static_cast<std::size_t>(head)];
            (h.a == &of ? h.prevA : h.prevB) = index;
        }
    };
    setPrev(a.firstContact_, a);
    setPrev(b.firstContact_, b);
    a.firstContact_ = index;
    b.firstContact_ = index;
    ++a.contactCount_;
    ++b.contactCount_;
}

void World::EndContact(int index) {
    Contact& c = contacts_[static_cast<std::size_t>(index)];
    auto unhook = [&](Collider& of, int prev, int next) {
        if (prev >= 0) {
            Contact& p = contacts_[static_cast<std::size_t>(prev)];
            (p.a == &of ? p.nextA : p.nextB) = next;
        } else {
            of.firstContact_ = next;
        }
        if (next >= 0) {
            Contact& n = contacts_[static_cast<std::size_t>(next)];
            (n.a == &of ? n.prevA : n.prevB) = prev;
        }
        --of.contactCount_;
    };
    unhook(*c.a, c.prevA, c.nextA);
    unhook(*c.b, c.prevB, c.nextB);
    c = Contact{};
    c.nextA = freeContact_;
    freeContact_ = index;
}

bool World::HasContact(const Collider& a, const Collider& b) const {
    const Collider& fewer = a.contactCount_ <= b.contactCount_ ? a : b;
    const Collider* other = &fewer == &a ? &b : &a;
    for (int i = fewer.firstContact_; i >= 0; i = NextContact(i, fewer)) {
        const Contact& c = contacts_[static_cast<std::size_t>(i)];
        if (c.a == other || c.b == other) {
            return true;
        }
    }
    return false;
}

void World::KeepFatBounds(Collider& collider) const {
    const b2AABB& fat = trees_[collider.treeKind_]->GetFatAABB(collider.proxy_);
    collider.fat_ = {fat.lowerBound.x, fat.lowerBound.y, fat.upperBound.x, fat.upperBound.y};
}

bool World::ProxiesMeet(const Collider& a, const Collider& b) {
    return a.fat_[0] <= b.fat_[2] && b.fat_[0] <= a.fat_[2] && a.fat_[1] <= b.fat_[3] &&
           b.fat_[1] <= a.fat_[3];
}

class World::Query {
public:
    Query(World& world, Collider& self, const b2DynamicTree& tree)
        : world_(world), self_(self), tree_(tree) {}
    bool QueryCallback(int32 proxy) {
        auto* other = static_cast<Collider*>(tree_.GetUserData(proxy));
        // When both looked this step, the one with the higher id makes the link.
        if (other == &self_ || (other->queried_ == world_.stamp_ && other->id_ > self_.id_) ||
            !CanTouch(self_, *other)) {
            return true;
        }
        if (!world_.HasContact(self_, *other)) {
            world_.MakeContact(self_, *other);
        }
        return true;
    }

private:
    World& world_;
    Collider& self_;
    const b2DynamicTree& tree_;
};

void World::UpdateOverlaps() {
    ++stamp_;
    std::size_t firstEvent = queue_.size();
    for (Collider* collider : leaving_) {
        collider->leaving_ = false;
        if (collider->proxy_ < 0) {
            EndOverlaps(*collider);
        }
    }
    leaving_.clear();
    // Proxies of what moved or changed. As in Box2D, a proxy is fattened ahead of its motion, so only
    // a collider that left its fat bounds (or changed) looks for new partners; resting colliders keep
    // their overlaps as they are.
    for (Collider* collider : treeColliders_) {
        const Body& body = *collider->body_;
        bool moving = body.IsAwake() && body.Type() != BodyType::Static;
        if (!moving && !collider->dirty_) {
            continue;
        }
        collider->stamp_ = stamp_;
        Bounds b = BoundsOf(*collider);
        b2Vec2 displacement{(b.lx + b.ux - collider->lowerX_ - collider->upperX_) * 0.5f,
                            (b.ly + b.uy - collider->lowerY_ - collider->upperY_) * 0.5f};
        // A teleport predicts no motion.
        if (displacement.LengthSquared() > b2_maxTranslationSquared) {
            displacement.SetZero();
        }
        collider->lowerX_ = b.lx;
        collider->lowerY_ = b.ly;
        collider->upperX_ = b.ux;
        collider->upperY_ = b.uy;
        b2DynamicTree& tree = *trees_[collider->treeKind_];
        if (!collider->dirty_ && tree.GetFatAABB(collider->proxy_).Contains(ToAabb(b))) {
            continue;
        }
        // Placed again, reaching further ahead than Box2D's own proxies (four steps of motion, and
        // placed again once they trail by a little): a proxy placed again searches the tree, which
        // costs far more than the few more contacts whose proxies meet, each a comparison a step.
        Bounds ahead = b;
        float dx = displacement.x * PredictedSteps, dy = displacement.y * PredictedSteps;
        (dx < 0.0f ? ahead.lx : ahead.ux) += dx;
        (dy < 0.0f ? ahead.ly : ahead.uy) += dy;
        tree.DestroyProxy(collider->proxy_);
        collider->proxy_ = tree.CreateProxy(ToAabb(ahead), collider);
        KeepFatBounds(*collider);
        collider->queried_ = stamp_;
        collider->dirty_ = false;
    }
    for (Collider* collider : treeColliders_) {
        if (collider->queried_ == stamp_) {
            FindPartnersOf(*collider);
        }
    }
    // Each contact is checked when either side moved or changed.
    for (std::size_t index = 0; index < contacts_.size(); ++index) {
        Contact& contact = contacts_[index];
        if (!contact.a || (contact.a->stamp_ != stamp_ && contact.b->stamp_ != stamp_)) {
            continue;
        }
        Collider& a = *contact.a;
        Collider& b = *contact.b;
        if (!CanTouch(a, b) || !ProxiesMeet(a, b)) {
            bool touching = contact.touching;
            uint64_t order = contact.order;
            EndContact(static_cast<int>(index));
            if (touching) {
                Queue(TriggerPhase::Exit, a, b, order);
            }
            continue;
        }
        bool touching = BoundsMeet(a, b) && ShapesOverlap(a, b);
        if (touching != contact.touching) {
            contact.touching = touching;
            Queue(touching ? TriggerPhase::Enter : TriggerPhase::Exit, a, b, contact.order);
        }
    }
    // Told newest pair first, the order in which Box2D walks its contacts.
    std::sort(queue_.begin() + static_cast<std::ptrdiff_t>(firstEvent), queue_.end(),
              [](const QueuedEvent& x, const QueuedEvent& y) { return x.order > y.order; });
}

void World::FindPartnersOf(Collider& collider) {
    const b2AABB& fat = trees_[collider.treeKind_]->GetFatAABB(collider.proxy_);
    if (collider.treeKind_ == 0 || (collider.mask_ & dynamicCategoryBits_) != 0) {
        Query query(*this, collider, *trees_[1]);
        trees_[1]->Query(&query, fat);
    }
    if (collider.treeKind_ == 1) {
        Query query(*this, collider, *trees_[0]);
        trees_[0]->Query(&query, fat);
    }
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
        if (!a || !b || !a->IsActive() || !b->IsActive() || touching_.Contains(key)) {
            return false;
        }
        touching_.Insert(key);
        if (a->onEnter_) {
            auto callback = a->onEnter_;
            callback(*a, *b);
        }
        a = FindCollider(event.a);
        b = FindCollider(event.b);
        if (!a || !b || !a->IsActive() || !b->IsActive()) {
            // Half told: no exit follows for this pair, so b never hears of an overlap it was not told of.
            touching_.Erase(key);
            return true;
        }
        if (b->onEnter_) {
            auto callback = b->onEnter_;
            callback(*b, *a);
        }
    } else {
        // An exit is only told for a pair whose enter was told.
        if (!touching_.Erase(key) || !a || !b) {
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

bool World::ContainsPoint(const Collider& collider, Vector2 point) {
    float c = 1.0f, s = 0.0f;
    if (collider.Kind() == ShapeKind::Circle) {
        Vector2 d = point - Centre(collider, c, s);
        return d.x * d.x + d.y * d.y <= collider.Radius() * collider.Radius();
    }
    Vector2 q = InBox(collider, point);
    return std::abs(q.x) <= collider.Size().x * 0.5f && std::abs(q.y) <= collider.Size().y * 0.5f;
}

int World::OverlapPoint(Vector2 point, std::span<Collider*> results, uint16_t categoryMask) const {
    struct PointQuery {
        const b2DynamicTree* tree;
        Vector2 p;
        std::span<Collider*> out;
        uint16_t mask;
        int count = 0;
        bool QueryCallback(int32 proxy) {
            auto* c = static_cast<Collider*>(tree->GetUserData(proxy));
            if (c->IsActive() && (c->CategoryBits() & mask) != 0 && ContainsPoint(*c, p)) {
                out[static_cast<std::size_t>(count++)] = c;
            }
            return static_cast<std::size_t>(count) < out.size();
        }
    };
    if (results.empty()) {
        return 0;
    }
    b2AABB box;
    box.lowerBound = {point.x - 0.001f, point.y - 0.001f};
    box.upperBound = {point.x + 0.001f, point.y + 0.001f};
    int count = 0;
    for (const auto& tree : trees_) {
        if (static_cast<std::size_t>(count) == results.size()) {
            break;
        }
        PointQuery query{tree.get(), point, results.subspan(static_cast<std::size_t>(count)), categoryMask};
        tree->Query(&query, box);
        count += query.count;
    }
    return count;
}

} // namespace engine::physics2d
