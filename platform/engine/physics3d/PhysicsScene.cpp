/*
 * Answers overlap, sweep and ray queries by testing the registered colliders one by one, in
 * registration order. A sweep is turned into a ray cast: the moving sphere's centre is the ray,
 * and the shape is grown by the sphere's radius. Both casts therefore share the ray helpers, which
 * need a direction of length 1, so each cast normalises its direction first and the distances come
 * out in world units.
 */
#include "engine/physics3d/PhysicsScene.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::physics3d {

namespace {

// Entry distance of a ray into a sphere; false when missed or when the origin is inside.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, d);
    float cc = Vector3::Dot(m, m) - r * r;
    if (cc <= 0.0f) {
        return false;
    }
    // The origin is outside here, so a positive b means the ray is heading away from the centre.
    if (b > 0.0f) {
        return false;
    }
    // With d of length 1 the hit solves t² + 2bt + cc = 0, and the smaller root is the entry. From
    // 5 units before the centre of a sphere of radius 2: b = -5, cc = 21, disc = 4, t = 3.
    float disc = b * b - cc;
    if (disc < 0.0f) {
        return false;
    }
    t = -b - std::sqrt(disc);
    return true;
}

// Slab test; entry and exit distances and the axis of entry. False when missed or behind the origin.
bool RayBox(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi, float& tEnter, float& tExit, int& axis,
            float& sign) {
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    tEnter = -Mathf::Infinity;
    tExit = Mathf::Infinity;
    axis = -1;
    sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab stays inside or outside it for its whole length, and
        // dividing by ds[i] would be useless.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) {
                return false;
            }
            continue;
        }
        float t1 = (los[i] - os[i]) / ds[i];
        float t2 = (his[i] - os[i]) / ds[i];
        // Moving up the axis enters by the low face, whose normal is -1; the swap below means the
        // high face, +1.
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            axis = i;
            sign = s;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) {
            return false;
        }
    }
    // tEnter may still be negative when the origin is inside: SphereCast clamps it to 0, Raycast
    // rejects it.
    return tExit >= 0.0f;
}

Vector3 AxisNormal(int axis, float sign) {
    Vector3 n;
    if (axis == 0) {
        n.x = sign;
    } else if (axis == 1) {
        n.y = sign;
    } else if (axis == 2) {
        n.z = sign;
    }
    return n;
}

float DistanceToBox(Vector3 p, Vector3 lo, Vector3 hi) {
    Vector3 q{Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
    return (p - q).Magnitude();
}

} // namespace

Collider* PhysicsScene::AddSphere(Vector3 position, float radius, int layer) {
    auto c = std::make_unique<Collider>(ShapeKind::Sphere, layer);
    c->SetPosition(position);
    c->SetRadius(radius);
    // The vector owns the collider through a pointer, so the address returned stays valid as the
    // vector grows, until Remove.
    colliders_.push_back(std::move(c));
    return colliders_.back().get();
}

Collider* PhysicsScene::AddBox(Vector3 position, Vector3 size, int layer) {
    auto c = std::make_unique<Collider>(ShapeKind::Box, layer);
    c->SetPosition(position);
    c->SetSize(size);
    colliders_.push_back(std::move(c));
    return colliders_.back().get();
}

void PhysicsScene::Remove(Collider* collider) {
    std::erase_if(colliders_, [&](const auto& c) { return c.get() == collider; });
}

int PhysicsScene::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                                uint32_t layerMask) const {
    std::size_t count = 0;
    for (const auto& c : colliders_) {
        if (count >= results.size()) {
            break;
        }
        if (!Finds(*c, layerMask)) {
            continue;
        }
        if ((c->ClosestPoint(center) - center).SqrMagnitude() <= radius * radius) {
            results[count++] = c.get();
        }
    }
    return static_cast<int>(count);
}

int PhysicsScene::SphereCast(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance, uint32_t layerMask) const {
    Vector3 d = direction.Normalized();
    if (d.SqrMagnitude() == 0.0f || maxDistance < 0.0f) {
        return 0;
    }
    std::size_t count = 0;
    for (const auto& cp : colliders_) {
        // Hits are not sorted by distance, so a full buffer can leave out a nearer collider
        // registered later.
        if (count >= results.size()) {
            break;
        }
        const Collider& c = *cp;
        if (!Finds(c, layerMask)) {
            continue;
        }
        RaycastHit hit;
        hit.collider = cp.get();
        // Must come before the ray tests: RaySphere reports a miss when the origin is already
        // inside the grown sphere.
        if ((c.ClosestPoint(origin) - origin).SqrMagnitude() <= radius * radius) {
            hit.distance = 0.0f;
            hit.point = Vector3::zero();
            hit.normal = -d;
            results[count++] = hit;
            continue;
        }
        float t = 0.0f;
        if (c.Kind() == ShapeKind::Sphere) {
            if (!RaySphere(origin, d, c.WorldCenter(), c.Radius() + radius, t) || t > maxDistance) {
                continue;
            }
            Vector3 at = origin + d * t;
            hit.normal = (at - c.WorldCenter()).Normalized();
            // The touch point lies on the collider's own surface, not the grown one. Radius 2
            // swept by radius 1 from 10 away: t = 7, point 8 along.
            hit.point = c.WorldCenter() + hit.normal * c.Radius();
        } else {
            Bounds b = c.GetBounds();
            Vector3 lo = b.Min(), hi = b.Max();
            Vector3 grow{radius, radius, radius};
            float tEnter, tExit, sign;
            int axis;
            // The grown box encloses the true rounded shape, so missing it, or entering it too
            // late, rules out a hit.
            if (!RayBox(origin, d, lo - grow, hi + grow, tEnter, tExit, axis, sign) || tEnter > maxDistance) {
                continue;
            }
            t = std::max(tEnter, 0.0f);
            // Entering over a face leaves the centre one radius from the box, give or take
            // rounding; at a grown corner it is about 1.73 radii away.
            if (DistanceToBox(origin + d * t, lo, hi) > radius * 1.0001f) {
                // Entered the grown box at an edge or corner region: the rounded shape is met later, if at
                // all. The distance along a line to a convex set is convex, so find its minimum, then the
                // first crossing before it.
                float a = t, z = tExit;
                // Each round drops the third that cannot hold the minimum.
                for (int i = 0; i < 60; ++i) {
                    float m1 = a + (z - a) / 3.0f, m2 = z - (z - a) / 3.0f;
                    if (DistanceToBox(origin + d * m1, lo, hi) < DistanceToBox(origin + d * m2, lo, hi)) {
                        z = m2;
                    } else {
                        a = m1;
                    }
                }
                float tMin = (a + z) * 0.5f;
                if (DistanceToBox(origin + d * tMin, lo, hi) > radius) {
                    continue;
                }
                // Halving keeps `outside` farther than the radius and `inside` within it, so the
                // two close in on the first contact.
                float outside = t, inside = tMin;
                for (int i = 0; i < 60; ++i) {
                    float mid = (outside + inside) * 0.5f;
                    if (DistanceToBox(origin + d * mid, lo, hi) > radius) {
                        outside = mid;
                    } else {
                        inside = mid;
                    }
                }
                t = inside;
                // Checked again, because the real contact comes later than the tEnter tested
                // above.
                if (t > maxDistance) {
                    continue;
                }
            }
            Vector3 at = origin + d * t;
            hit.point = c.ClosestPoint(at);
            Vector3 n = at - hit.point;
            // With a radius of 0 the centre ends on the surface itself and gives no direction, so
            // the entered face's normal is used.
            hit.normal = n.SqrMagnitude() > 0.0f ? n.Normalized() : AxisNormal(axis, sign);
        }
        hit.distance = t;
        results[count++] = hit;
    }
    return static_cast<int>(count);
}

bool PhysicsScene::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) const {
    Vector3 d = ray.direction.Normalized();
    if (d.SqrMagnitude() == 0.0f || maxDistance < 0.0f) {
        return false;
    }
    bool found = false;
    for (const auto& cp : colliders_) {
        const Collider& c = *cp;
        if (!Finds(c, layerMask)) {
            continue;
        }
        float t = 0.0f;
        Vector3 normal;
        if (c.Kind() == ShapeKind::Sphere) {
            if (!RaySphere(ray.origin, d, c.WorldCenter(), c.Radius(), t)) {
                continue;
            }
            normal = (ray.origin + d * t - c.WorldCenter()).Normalized();
        } else {
            Bounds b = c.GetBounds();
            float tEnter, tExit, sign;
            int axis;
            if (!RayBox(ray.origin, d, b.Min(), b.Max(), tEnter, tExit, axis, sign) || tEnter < 0.0f ||
                axis < 0) {
                continue;
            }
            t = tEnter;
            normal = AxisNormal(axis, sign);
        }
        // hit.distance is read only once something was found, as the caller's struct may hold old
        // values. On a tie the collider registered first wins.
        if (t > maxDistance || (found && t >= hit.distance)) {
            continue;
        }
        found = true;
        hit.distance = t;
        hit.point = ray.origin + d * t;
        hit.normal = normal;
        hit.collider = cp.get();
    }
    return found;
}

} // namespace engine::physics3d
