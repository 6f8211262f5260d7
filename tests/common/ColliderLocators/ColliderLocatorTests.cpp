/*
 * Runs a collider locator against a small physics scene and checks which registered values its
 * sphere, cone and ray queries yield. Tests place colliders in the scene, register a value for
 * them with the locator, then run a query and walk the result. Sphere queries and sphere casts
 * return views over buffers the locator owns, and values are looked up during the walk, so the
 * order of queries and reads matters. The fixture holds one scene and one int locator with room
 * for two hits, which the tests share through its helper.
 */
#include "ColliderLocators/Runtime/ColliderLocator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::ColliderLocators;
using engine::Vector3;
using engine::physics3d::Collider;
using engine::physics3d::PhysicsScene;
using engine::physics3d::Ray;

// Supplies the layer mask that the base class asks for through LayerMask(). The mask has one bit
// per layer, so 1u << 3 selects layer 3 only.
template <class T> class LayerLocator final : public ColliderLocator<T> {
public:
    LayerLocator(const PhysicsScene& physics, std::int32_t bufferSize, std::uint32_t mask)
        : ColliderLocator<T>(physics, bufferSize), mask_(mask) {}
    std::uint32_t LayerMask() const override { return mask_; }

private:
    std::uint32_t mask_;
};

// Walks the view and copies what it yields at that moment. Calling it again on the same view after
// another query can give different values.
template <class T> std::vector<T> All(const LocatedValues<T>& values) {
    std::vector<T> out;
    for (const auto& v : values) {
        out.push_back(v);
    }
    return out;
}

// The scene must be declared before the locator, because members are built in declaration order
// and the locator is constructed from the scene.
struct ColliderLocatorTest : ::testing::Test {
    PhysicsScene physics;
    LayerLocator<int> locator{physics, 2, 1u << 3};

    // The default layer 3 matches the fixture locator's mask. Another layer still registers the
    // value, but the locator's own mask then leaves the collider out.
    Collider* Sphere(Vector3 at, float radius, int value, int layer = 3) {
        auto* c = physics.AddSphere(at, radius, layer);
        locator.Register(c, value);
        return c;
    }
};

TEST_F(ColliderLocatorTest, SphereQueriesAreCappedByTheBufferAndShareIt) {
    Sphere({0, 0, 0}, 0.5f, 1);
    Sphere({1, 0, 0}, 0.5f, 2);
    Sphere({2, 0, 0}, 0.5f, 3);
    Sphere({0, 0, 0}, 0.5f, 99, 4); // another layer
    Sphere({20, 0, 0}, 0.5f, 20);

    auto first = locator.GetWithinSphere(Vector3{1, 0, 0}, 5.0f);
    // Values 1, 2 and 3 all lie within 5 of x = 1, but the buffer holds two hits, so 3 is dropped.
    // 99 is on layer 4, outside the mask, and 20 is too far away.
    EXPECT_EQ(All(first), (std::vector<int>{1, 2}));

    // One buffer for every sphere query: a second one rewrites what the first yields.
    auto second = locator.GetWithinSphere(Vector3{20, 0, 0}, 1.0f);
    EXPECT_EQ(All(second), (std::vector<int>{20}));
    // The second query had one hit and rewrote slot 0 only. The first view still counts two
    // entries, so it now reads 20 from slot 0 and the old 2 from slot 1.
    EXPECT_EQ(All(first), (std::vector<int>{20, 2}));

    // Casts have a buffer of their own.
    auto cast = locator.SphereCast({-10, 0, 0}, 0.1f, {1, 0, 0}, 100.0f);
    EXPECT_EQ(All(cast), (std::vector<int>{1, 2}));
    EXPECT_EQ(All(second), (std::vector<int>{20}));
    // Starting at x = 30 and going 11 towards -x, the cast ends at x = 19, so it meets only the
    // sphere at 20. Its result is discarded, yet slot 0 of the cast buffer is overwritten.
    locator.SphereCast({30, 0, 0}, 0.1f, {-1, 0, 0}, 11.0f);
    EXPECT_EQ(All(cast), (std::vector<int>{20, 2}));
}

TEST_F(ColliderLocatorTest, SphereCastUsesTheGivenLayersOrTheLocatorsOwn) {
    Sphere({5, 0, 0}, 0.5f, 1);
    Sphere({8, 0, 0}, 0.5f, 2, 4);
    EXPECT_EQ(All(locator.SphereCast({0, 0, 0}, 0.1f, {1, 0, 0}, 20.0f)), (std::vector<int>{1}));
    // A mask passed in replaces the locator's own instead of adding to it, so value 1 on layer 3
    // is no longer found.
    EXPECT_EQ(All(locator.SphereCast({0, 0, 0}, 0.1f, {1, 0, 0}, 20.0f, 1u << 4)), (std::vector<int>{2}));
    // The cast reaches 4 plus its radius 0.1, which is 4.1, while the nearest sphere begins at
    // 4.5.
    EXPECT_EQ(All(locator.SphereCast({0, 0, 0}, 0.1f, {1, 0, 0}, 4.0f)), (std::vector<int>{}));
}

TEST_F(ColliderLocatorTest, ConeKeepsHitsWithinItsLengthAndWidenedAngle) {
    struct Case {
        const char* name;
        float angle;
        bool box;
        Vector3 at;
        Vector3 size; // box size, or x = sphere radius
        bool kept;
    };
    // The target at {0, 0, 10.5} has radius 1, so its surface at 9.5 is hit although its centre is
    // past 10. In the 30-degree cases the targets sit about 56 and 22 degrees off the axis.
    const std::vector<Case> cases = {
        {"angle 0: a target on the axis", 0.0f, false, {0, 0, 5}, {1, 0, 0}, true},
        {"angle 0: a target whose size covers the axis", 0.0f, false, {0.5f, 0, 5}, {1, 0, 0}, true},
        // Hit by the cast and 10.2 degrees off the axis; a quarter of its diagonal spans 5.7 degrees
        // (half of it would span 11.2 and keep it).
        {"angle 0: a long box hit but off the axis", 0.0f, true, {0.9f, 0, 5}, {2, 0.2f, 0.2f}, false},
        {"angle 5: the same box is within 5 + 5.7", 5.0f, true, {0.9f, 0, 5}, {2, 0.2f, 0.2f}, true},
        {"beyond maxDistance, though its collider is hit", 0.0f, false, {0, 0, 10.5f}, {1, 0, 0}, false},
        {"outside a 30-degree cone", 30.0f, false, {4.5f, 0, 3}, {0.2f, 0, 0}, false},
        {"inside a 30-degree cone", 30.0f, false, {2, 0, 5}, {0.2f, 0, 0}, true},
    };
    for (const auto& c : cases) {
        // A fresh scene per case keeps the targets of earlier cases out of the cast.
        PhysicsScene scene;
        LayerLocator<std::string> cone(scene, 4, 1u);
        auto* collider = c.box ? scene.AddBox(c.at, c.size) : scene.AddSphere(c.at, c.size.x);
        cone.Register(collider, "target");
        // The radius is length times the sine of the angle: 0 at 0 degrees, about 0.87 at 5 and 5
        // at 30. Checking this cast first proves that a dropped target was removed by the cone's
        // own filter and not simply missed.
        auto cast = cone.SphereCast({0, 0, 0}, 10.0f * std::fabs(std::sin(c.angle * engine::Mathf::Deg2Rad)),
                                    {0, 0, 1}, 10.0f);
        ASSERT_EQ(All(cast).size(), 1u) << c.name << ": the cone's sphere cast should reach it";
        EXPECT_EQ(All(cone.ConeCast({0, 0, 0}, c.angle, {0, 0, 1}, 10.0f)).size(), c.kept ? 1u : 0u)
            << c.name;
    }
}

TEST_F(ColliderLocatorTest, RaycastGivesTheNearestValueOrTheDefault) {
    // The farther sphere is registered first, so the expected 4 cannot come from registration
    // order.
    Sphere({0, 0, 9}, 0.5f, 9);
    Sphere({0, 0, 4}, 0.5f, 4);
    EXPECT_EQ(locator.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100.0f), 4);
    EXPECT_EQ(locator.Raycast(Ray({0, 0, 0}, {0, 1, 0}), 100.0f), 0);
    // The nearer sphere begins at z = 3.5, beyond the ray's length of 2, so the int default 0
    // comes back.
    EXPECT_EQ(locator.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 2.0f), 0);

    struct Thing : sys::Object {};
    LayerLocator<sys::Ref<Thing>> things(physics, 2, 1u << 3);
    EXPECT_EQ(things.Raycast(Ray({0, 0, 0}, {0, 1, 0}), 100.0f), nullptr);
}

TEST_F(ColliderLocatorTest, RegistrationsKeepOneValuePerCollider) {
    auto* a = Sphere({0, 0, 0}, 0.5f, 1);
    auto* unknown = physics.AddSphere({50, 0, 0}, 1.0f, 3);
    locator.Unregister(unknown);
    // Unregistering a collider that was never registered does nothing, and the entry for the other
    // collider stays.
    EXPECT_EQ(locator.ColliderToValue().size(), 1u);

    try {
        locator.Register(a, 2);
        FAIL() << "registered twice";
    } catch (const sys::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added.");
    }
    // The refused second registration must leave the first value in place.
    EXPECT_EQ(locator.ColliderToValue().at(a), 1);
    EXPECT_THROW(locator.Register(nullptr, 3), sys::ArgumentNullException);

    locator.Unregister(a);
    EXPECT_TRUE(locator.ColliderToValue().empty());
}

TEST_F(ColliderLocatorTest, AnUnregisteredColliderFailsTheWalkWhenReached) {
    Sphere({0, 0, 0}, 0.5f, 1);
    // Added to the scene directly, so queries hit it but the locator has no value for it.
    physics.AddSphere({1, 0, 0}, 0.5f, 3);
    auto found = locator.GetWithinSphere(Vector3{0, 0, 0}, 5.0f);
    auto it = found.begin();
    EXPECT_EQ(*it, 1);
    ++it;
    // The lookup happens on dereference: neither the query nor the increment throws, and the
    // registered entry before it is still readable.
    EXPECT_THROW(*it, sys::KeyNotFoundException);
    // Raycast returns a value and not a view, so the failed lookup surfaces from the call itself.
    // The ray runs along x = 1 and passes the registered sphere, which ends at x = 0.5.
    EXPECT_THROW(locator.Raycast(Ray({1, 0, -5}, {0, 0, 1}), 100.0f), sys::KeyNotFoundException);
}

TEST_F(ColliderLocatorTest, TwoDimensionalPositionsAreRefused) {
    try {
        locator.GetWithinSphere(engine::Vector2{0, 0}, 1.0f);
        FAIL() << "accepted a 2D position";
    } catch (const sys::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "This method is not supported for 2D positions. Use the 3D overload instead.");
    }
    EXPECT_THROW(LayerLocator<int>(physics, -1, 1u), sys::ArgumentOutOfRangeException);
}

} // namespace
