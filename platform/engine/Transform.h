// An object's placement: local position, rotation and scale relative to its parent, with the
// world values derived through the parent chain. Also the front of the object hierarchy.
#pragma once

#include "engine/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

// The placement a scene builder sets, copied whole with its object (moving the object changes it too).
struct TransformSettings {
    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale = Vector3::one();
    bool operator==(const TransformSettings&) const = default;
};

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other) : sys::Object(other), Component(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(Transform)

    const TransformSettings& Settings() const { return settings_; }
    void SetSettings(const TransformSettings& settings) { settings_ = settings; }

    Vector3 LocalPosition() const { return settings_.localPosition; }
    void SetLocalPosition(Vector3 p) { settings_.localPosition = p; }
    Quaternion LocalRotation() const { return settings_.localRotation; }
    void SetLocalRotation(Quaternion q) { settings_.localRotation = q; }
    Vector3 LocalScale() const { return settings_.localScale; }
    void SetLocalScale(Vector3 s) { settings_.localScale = s; }
    Vector3 LocalEulerAngles() const { return settings_.localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { settings_.localRotation = Quaternion::Euler(e); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // The product of the scales up the chain (exact without rotated, non-uniform parents).
    Vector3 LossyScale() const;
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
        settings_.localPosition = p;
        settings_.localRotation = q;
    }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
    Vector3 Up() const { return Rotation() * Vector3::up(); }
    Vector3 Right() const { return Rotation() * Vector3::right(); }
    Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    void SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::up(), up)); }
    // Turns the object so that its right axis points along `right` (the shortest turn).
    void SetRight(Vector3 right) { SetRotation(Quaternion::FromToRotation(Vector3::right(), right)); }
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }

    // --- hierarchy ---
    sys::Ref<Transform> Parent() const;
    // Moves under `parent` (null: the root of the object's scene) as the last child. With
    // `worldPositionStays` the world placement is kept, else the local values.
    void SetParent(const sys::Ref<Transform>& parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    // Throws ArgumentOutOfRangeException ("Transform child out of bounds") past the end.
    sys::Ref<Transform> GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of names separated by '/'; null if none.
    sys::Ref<Transform> Find(const std::string& path) const;
    bool IsChildOf(const Transform& other) const;
    sys::Ref<Transform> Root() const;

protected:
    // Subclasses that replace an object's transform (a rect transform) take the old values.
    void CopyPlacementFrom(const Transform& other) { settings_ = other.settings_; }
    friend class GameObject;

private:
    TransformSettings settings_;
};

} // namespace engine
