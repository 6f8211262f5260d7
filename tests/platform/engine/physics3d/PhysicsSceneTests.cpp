/*
 * Checks overlap, ray and sphere queries on a 3D scene of spheres and boxes, then the vector,
 * scalar and quaternion helpers. A test adds colliders with a centre, a size and sometimes a
 * layer, then runs a query and compares the filled buffer with distances worked out by hand.
 * Vector comparisons lean on the tolerant equality that the last test pins down.
 */
#include "engine/math/Quaternion.h"
#include "engine/physics3d/PhysicsScene.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::physics3d;

namespace {

TEST(PhysicsScene, OverlapSphereHonoursLayersEnabledAndBuffer) {
    PhysicsScene scene;
    Collider* near = scene.AddSphere({1.0f, 0.0f, 0.0f}, 0.5f, 3);
    // The box is 1 high around y = 1.2, so it spans 0.7 to 1.7. Its distance is measured to the
    // surface, not the centre.
    Collider* box = scene.AddBox({0.0f, 1.2f, 0.0f}, {1.0f, 1.0f, 1.0f}, 3); // nearest face at y = 0.7
    scene.AddSphere({5.0f, 0.0f, 0.0f}, 0.5f, 3);                            // too far
    Collider* other = scene.AddSphere({0.0f, 0.0f, 0.0f}, 0.5f, 4);          // other layer
    // Sits right at the query's centre on the queried layer, so it would turn up in each layer 3
    // query if the enabled flag were ignored.
    Collider* off = scene.AddSphere({0.0f, 0.0f, 0.0f}, 0.5f, 3);
    off->SetEnabled(false);
    Collider* found[8];
    ASSERT_EQ(scene.OverlapSphere({}, 1.0f, found, 1u << 3), 2);
    // The results come in the order the colliders were added.
    EXPECT_EQ(found[0], near);
    EXPECT_EQ(found[1], box);
    EXPECT_EQ(scene.OverlapSphere({}, 1.0f, std::span(found, 1), 1u << 3),
              1); // buffer full: the rest left out
    ASSERT_EQ(scene.OverlapSphere({}, 0.1f, found, 1u << 4), 1);
    EXPECT_EQ(found[0], other);
    // The near sphere's surface is 0.5 away and the box 0.7, so a radius of 0.45 reaches neither.
    EXPECT_EQ(scene.OverlapSphere({}, 0.45f, found, 1u << 3), 0);
}

TEST(PhysicsScene, RaycastFindsTheNearestWithPointNormalAndDistance) {
    PhysicsScene scene;
    // The farther shape is added first, so a ray that returned the first match instead of the
    // nearest would fail.
    Collider* sphere = scene.AddSphere({0.0f, 0.0f, 10.0f}, 1.0f);
    Collider* box = scene.AddBox({0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    struct Case {
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        Collider* collider;
        float distance;
        Vector3 normal;
    };
    // The box spans z 4 to 6 and the sphere's front lies at z = 9. From the origin the box is
    // therefore 4 away, beyond a limit of 3. The ray along -x from x = 3 meets the face at x = 1
    // after 2 units.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 100.0f, box, 4.0f, {0, 0, -1}},
        {{0, 0, 0}, {0, 0, 2}, 100.0f, box, 4.0f, {0, 0, -1}}, // direction is normalised
        {{0, 0, 0}, {0, 0, 1}, 3.0f, nullptr, 0, {}},
        {{0, 0, 7}, {0, 0, 1}, 100.0f, sphere, 2.0f, {0, 0, -1}},
        {{0, 0, 5}, {0, 0, 1}, 100.0f, sphere, 4.0f, {0, 0, -1}}, // starting inside the box: not hit
        {{3, 0, 5}, {-1, 0, 0}, 100.0f, box, 2.0f, {1, 0, 0}},
        {{0, 5, 0}, {0, 0, 1}, 100.0f, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = scene.Raycast(Ray(c.origin, c.direction), hit, c.maxDistance);
        EXPECT_EQ(found, c.collider != nullptr);
        // On a miss the hit is not read, so the zero distances in the table are mere fillers.
        if (found) {
            EXPECT_EQ(hit.collider, c.collider);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_EQ(hit.normal, c.normal);
            EXPECT_EQ(hit.point, Ray(c.origin, c.direction).GetPoint(c.distance));
        }
    }
}

TEST(PhysicsScene, SphereCastAgainstSpheresBoxesAndStartingOverlaps) {
    PhysicsScene scene;
    Collider* sphere = scene.AddSphere({0.0f, 0.0f, 10.0f}, 1.0f);
    Collider* box = scene.AddBox({3.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f}); // x from 2 to 4
    Collider* touching = scene.AddSphere({0.0f, 0.4f, 0.0f}, 0.2f);
    RaycastHit hits[4];
    int n = scene.SphereCast({}, 0.5f, {0.0f, 0.0f, 1.0f}, hits, 20.0f);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider, sphere);
    // The centres meet the surface one cast radius early: 10 - 1 - 0.5 = 8.5. The contact point is
    // on the target's surface, at z = 9.
    EXPECT_NEAR(hits[0].distance, 8.5f, 1e-4f);
    EXPECT_EQ(hits[0].point, Vector3(0.0f, 0.0f, 9.0f));
    // Hits are not sorted by distance: this one, at 0, comes after the one at 8.5. A caller who
    // wants the nearest has to search.
    EXPECT_EQ(hits[1].collider, touching);
    // The shapes overlap at the start (0.4 apart, radii 0.5 and 0.2), so there is no real contact
    // point. Such a hit reports distance 0, a zero point and a normal against the cast direction.
    EXPECT_EQ(hits[1].distance, 0.0f);
    EXPECT_EQ(hits[1].point, Vector3::zero());
    EXPECT_EQ(hits[1].normal, Vector3(0.0f, 0.0f, -1.0f));
    // A radius of 1 reaches the box's face at x = 2 when the centre passes x = 1.
    n = scene.SphereCast({-3.0f, 0.5f, 5.0f}, 1.0f, {1.0f, 0.0f, 0.0f}, hits, 20.0f);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider, box);
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-4f);
    EXPECT_EQ(hits[0].normal, Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(hits[0].point, Vector3(2.0f, 0.5f, 5.0f));
    // Straight at the box's edge (x = 2, z = 4), 2 sqrt(2) away: the sphere touches it one radius earlier.
    n = scene.SphereCast({0.0f, 0.0f, 2.0f}, 0.5f, Vector3(1.0f, 0.0f, 1.0f), hits, 20.0f);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider, box);
    // About 2.828 - 0.5 = 2.328. The direction passed in has length sqrt(2), so a cast that did
    // not normalise it would give another distance.
    EXPECT_NEAR(hits[0].distance, 2.0f * std::sqrt(2.0f) - 0.5f, 1e-3f);
    EXPECT_EQ(hits[0].point, Vector3(2.0f, 0.0f, 4.0f));
    // Past an edge: the rounded corner is met later than the grown box would say.
    n = scene.SphereCast({0.0f, 1.5f, 0.0f}, 0.75f, {0.0f, 0.0f, 1.0f}, std::span(hits, 4), 20.0f, AllLayers);
    // The count is left open, since other shapes may be hit; at x = 0 the cast reaches just 0.75
    // sideways, and the box starts at x = 2.
    for (int i = 0; i < n; ++i) {
        EXPECT_NE(hits[i].collider, box);
    }
    // An empty layer mask matches nothing, not everything.
    EXPECT_EQ(scene.SphereCast({}, 0.5f, {0.0f, 0.0f, 1.0f}, hits, 5.0f, 0u), 0);
}

TEST(PhysicsScene, BoundsOfShapes) {
    PhysicsScene scene;
    Collider* s = scene.AddSphere({1.0f, 2.0f, 3.0f}, 0.5f);
    Collider* b = scene.AddBox({0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 6.0f});
    b->SetCenter({1.0f, 0.0f, 0.0f});
    // Extents are half the size, so a sphere's equal its radius; Size() gives the full lengths.
    EXPECT_EQ(s->GetBounds().extents, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b->GetBounds().center, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(b->GetBounds().Size(), Vector3(2.0f, 4.0f, 6.0f));
}

TEST(EngineMath, EngineSemantics) {
    // Vector equality allows a small error, which the exact-looking comparisons in the tests above
    // depend on.
    EXPECT_EQ(Vector3(1.0f, 0.0f, 0.0f), Vector3(1.000001f, 0.0f, 0.0f));
    // A vector too short to normalise gives zero instead of a unit vector.
    EXPECT_EQ(Vector3(0.000001f, 0.0f, 0.0f).Normalized(), Vector3::zero());
    // Wraps into the range from 0 to the length, also for negative input: -0.5 + 2 = 1.5.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 2.0f), 1.5f);
    // Runs up to 2, then back down by the remaining 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // Equal ends would divide by zero; the result is 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    // The factor is clamped to 1, so the result does not go past the end value.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // A half goes to the even neighbour, so 2.5 gives 2, not 3.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    Vector3 v = Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::right();
    EXPECT_EQ(v, Vector3::up());
    // z first, then x, then y.
    Vector3 w = Quaternion::Euler(90.0f, 90.0f, 0.0f) * Vector3::forward();
    // The turn about x takes forward to (0, -1, 0), and the turn about y leaves that alone. With y
    // first the result would be (1, 0, 0).
    EXPECT_EQ(w, Vector3(0.0f, -1.0f, 0.0f));
    Vector3 e = Quaternion::Euler(10.0f, 20.0f, 30.0f).EulerAngles();
    EXPECT_NEAR(e.x, 10.0f, 1e-3f);
    EXPECT_NEAR(e.y, 20.0f, 1e-3f);
    EXPECT_NEAR(e.z, 30.0f, 1e-3f);
    // Angles come back in the range from 0 to 360, so -90 reads as 270.
    EXPECT_NEAR(Quaternion::Euler(0.0f, 0.0f, -90.0f).EulerAngles().z, 270.0f, 1e-3f);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
    EXPECT_EQ(Quaternion::AngleAxis(90.0f, Vector3::up()) * Quaternion::AngleAxis(-90.0f, Vector3::up()),
              Quaternion::identity());
}

} // namespace
