// The base of every collider locator: a concrete locator names the layers it searches. Queries go
// to the physics scene given at construction and write into two buffers of the constructor's size
// (colliders for overlaps, hits for casts), which cap every query; a result is a view over its
// buffer, so it must be walked before the next query of the same kind. The scene must outlive the
// locator.
#pragma once

#include "ColliderLocators/Runtime/IColliderLocator.h"
#include "engine/math/Mathf.h"
#include "system/Exceptions.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Kavo::ColliderLocators {

template <class T> class ColliderLocator : public IColliderLocator<T> {
public:
    // A negative size is an ArgumentOutOfRangeException.
    ColliderLocator(const engine::physics3d::PhysicsScene& physics, std::int32_t bufferSize)
        : physics_(&physics), hits_(CheckedSize(bufferSize)), raycastHits_(CheckedSize(bufferSize)) {}

    const ColliderValueMap<T>& ColliderToValue() const override { return colliderToValue_; }

    LocatedValues<T> GetWithinSphere(engine::Vector3 position, float radius) override {
        int count = physics_->OverlapSphere(position, radius, hits_, LayerMask());
        return LocatedValues<T>(&colliderToValue_, std::span<engine::physics3d::Collider* const>(
                                                       hits_.data(), static_cast<std::size_t>(count)));
    }

    LocatedValues<T> GetWithinSphere(engine::Vector2, float) override {
        throw sys::ArgumentException(
            "This method is not supported for 2D positions. Use the 3D overload instead.");
    }

    LocatedValues<T> SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction,
                                float maxDistance,
                                std::optional<std::uint32_t> layerMask = std::nullopt) override {
        int count = Cast(origin, radius, direction, maxDistance, layerMask.value_or(LayerMask()));
        return LocatedValues<T>(&colliderToValue_, CastHits(count));
    }

    // A sphere cast as wide as the cone's end (maxDistance x |sin(angle)|), whose hits are kept when
    // they lie within the cone.
    LocatedValues<T> ConeCast(engine::Vector3 origin, float angle, engine::Vector3 direction,
                              float maxDistance) override {
        float radius = maxDistance * std::fabs(std::sin(angle * engine::Mathf::Deg2Rad));
        int count = Cast(origin, radius, direction, maxDistance, LayerMask());
        return LocatedValues<T>(&colliderToValue_, CastHits(count),
                                ConeFilter{origin, angle, direction, maxDistance});
    }

    // The value of the nearest collider hit, or T's default when none is; a hit collider that no one
    // registered is a KeyNotFoundException.
    T Raycast(const engine::physics3d::Ray& ray, float maxDistance) override {
        engine::physics3d::RaycastHit hit;
        if (!physics_->Raycast(ray, hit, maxDistance, LayerMask())) {
            return T{};
        }
        auto it = colliderToValue_.find(hit.collider);
        if (it == colliderToValue_.end()) {
            throw sys::KeyNotFoundException();
        }
        return it->second;
    }

    // A collider already registered keeps its first value: ArgumentException.
    void Register(engine::physics3d::Collider* collider, T value) override {
        if (!collider) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'key')");
        }
        if (!colliderToValue_.emplace(collider, std::move(value)).second) {
            throw sys::ArgumentException("An item with the same key has already been added.");
        }
    }

    void Unregister(const engine::physics3d::Collider* collider) override {
        colliderToValue_.erase(collider);
    }

    // The layers every query searches (a sphere cast may name others).
    virtual std::uint32_t LayerMask() const = 0;

private:
    static std::size_t CheckedSize(std::int32_t bufferSize) {
        if (bufferSize < 0) {
            throw sys::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. "
                                                   "(Parameter 'bufferSize')");
        }
        return static_cast<std::size_t>(bufferSize);
    }

    int Cast(engine::Vector3 origin, float radius, engine::Vector3 direction, float maxDistance,
             std::uint32_t mask) {
        return physics_->SphereCast(origin, radius, direction, raycastHits_, maxDistance, mask);
    }
    std::span<const engine::physics3d::RaycastHit> CastHits(int count) const {
        return {raycastHits_.data(), static_cast<std::size_t>(count)};
    }

    const engine::physics3d::PhysicsScene* physics_;
    std::vector<engine::physics3d::Collider*> hits_;
    std::vector<engine::physics3d::RaycastHit> raycastHits_;
    ColliderValueMap<T> colliderToValue_;
};

} // namespace Kavo::ColliderLocators
