/*
 * Derives world placement on demand from the local values by walking up the parents; nothing is
 * cached, so a parent's move shows at once and each read costs one step per level. World setters
 * convert back through the parent and store only local values. The hierarchy calls go through the
 * owning GameObject, which holds the real parent and child links.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

namespace {
// Null for a root and for a transform without an owner; callers then treat local values as world
// values.
const Transform* ParentOf(const Transform& t) {
    GameObject* go = t.Owner();
    return go && go->ParentObject() ? go->ParentObject()->GetTransform().get() : nullptr;
}
} // namespace

Vector3 Transform::Position() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(settings_.localPosition) : settings_.localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentOf(*this);
    settings_.localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->Rotation() * settings_.localRotation : settings_.localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = ParentOf(*this);
    // Solves parent * local = world for local; the inverse has to stand on the left because
    // quaternion products don't commute.
    settings_.localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * world : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentOf(*this);
    return parent ? Vector3::Scale(parent->LossyScale(), settings_.localScale) : settings_.localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset, and the result goes on to the parent. Unrotated at
    // position 5 with scale 2, local x = 1 becomes 1 * 2 + 5 = 7.
    Vector3 p =
        settings_.localRotation * Vector3::Scale(settings_.localScale, local) + settings_.localPosition;
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentOf(*this);
    // Undoes the steps of TransformPoint in reverse, outermost parent first. With position 5 and
    // scale 2, world x = 7 gives (7 - 5) / 2 = 1.
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 r = Quaternion::Inverse(settings_.localRotation) * (p - settings_.localPosition);
    // A zero scale flattens its axis and can't be undone; 0 keeps infinities and NaN out of the
    // stored positions.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(r.x, settings_.localScale.x), div(r.y, settings_.localScale.y),
            div(r.z, settings_.localScale.z)};
}

sys::Ref<Transform> Transform::Parent() const {
    GameObject* go = Owner();
    return go && go->ParentObject() ? go->ParentObject()->GetTransform() : nullptr;
}

void Transform::SetParent(const sys::Ref<Transform>& parent, bool worldPositionStays) {
    GameObject* go = Owner();
    if (!go) {
        return;
    }
    // Read before the parent changes, since the same calls afterwards would go through the new
    // chain.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    go->SetParentObject(parent ? parent->Owner() : nullptr);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Transform* p = ParentOf(*this);
        Vector3 ps = p ? p->LossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        // The local scale that gives the old world scale under the new parent: 2 under a parent of
        // world scale 4 becomes 0.5.
        settings_.localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
}

std::size_t Transform::ChildCount() const {
    return Owner() ? Owner()->Children().size() : 0;
}

sys::Ref<Transform> Transform::GetChild(std::size_t index) const {
    if (!Owner() || index >= Owner()->Children().size()) {
        throw sys::ArgumentOutOfRangeException("Transform child out of bounds");
    }
    return Owner()->Children()[index]->GetTransform();
}

std::size_t Transform::GetSiblingIndex() const {
    return Owner() ? Owner()->SiblingIndex() : 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (Owner()) {
        Owner()->SetSiblingIndex(index);
    }
}

void Transform::SetAsLastSibling() {
    // The cast gives the largest size_t, an index past any real child.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

sys::Ref<Transform> Transform::Find(const std::string& path) const {
    const GameObject* current = Owner();
    std::size_t start = 0;
    // Takes one name per pass. For "A/B" the first pass looks for A and sets start to 2, the
    // second looks for B and stops. The test allows start == size, so a trailing slash searches
    // for a child with an empty name.
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (const auto& child : current->Children()) {
            if (child->Name() == part) {
                next = child.get();
                // The first child of that name is final: if the rest of the path fails below it, a
                // later sibling of the same name isn't tried.
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return current && current != Owner() ? current->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at the object itself, so a transform counts as a child of itself.
    for (const GameObject* go = Owner(); go; go = go->ParentObject()) {
        if (go == other.Owner()) {
            return true;
        }
    }
    return false;
}

sys::Ref<Transform> Transform::Root() const {
    return Owner() ? Owner()->Root()->GetTransform() : nullptr;
}

} // namespace engine
