/*
 * Checks that particles emitted by hand reach the draw list with the right sprite, tint and pixel
 * bounds, under an overlay canvas and out in the world. The fixture's Particles helper leaves a
 * system that is stopped and emptied, a test calls Emit, builds a DrawList and measures the last
 * command with Bounds. Objects have to be placed before the build, since the expected numbers come
 * from their positions at that moment.
 */
#include "UiTestSupport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/DrawList.h"

namespace {

using namespace engine;

class ParticleDrawTest : public uitest::UiTest {
protected:
    // With rate, radius and speed at zero, each emitted particle sits on the system's own
    // position, so its bounds follow from the start size alone: size 20 at x 100 spans 90 to 110.
    sys::Ref<ParticleSystem> Particles(const std::string& name, const sys::Ref<Transform>& parent) {
        auto go = GameObject::Create(name, parent);
        auto ps = go->AddComponent<ParticleSystem>();
        ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->SetRateOverTime(0.0f);
        ps->SetShapeRadius(0.0f);
        ps->SetStartSpeed(0.0f);
        ps->SetStartSize(20.0f);
        ps->SetStartColor(Color{1.0f, 0.5f, 0.0f, 1.0f});
        return ps;
    }
    // The bounds of a command's vertices.
    static engine::Rect Bounds(const DrawCommand& c) {
        // The limits start inverted so that the first vertex replaces both. A command without
        // vertices would come out with a negative width and height.
        Vector2 min{1e9f, 1e9f};
        Vector2 max{-1e9f, -1e9f};
        for (const auto& v : c.vertices) {
            min = Vector2::Min(min, v.position);
            max = Vector2::Max(max, v.position);
        }
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

TEST_F(ParticleDrawTest, ParticlesUnderAnOverlayCanvasAreDrawnOnTopAtTheirPixelPositions) {
    auto ps = Particles("Icons", canvasObject->GetTransform());
    ps->GetTransform()->SetPosition({100.0f, 200.0f, 0.0f});
    auto sprite = Sprite::Create("coin", "", engine::Rect{0.0f, 0.0f, 32.0f, 32.0f});
    ps->Texture().mainTexture = sprite;
    // The image is created after the particle system, yet the particles are expected in the last
    // command, on top of it.
    ImageAt("Below", {0, 0}, {10, 10});
    ps->Emit(2);
    auto frame = DrawList::Build();
    ASSERT_EQ(frame.commands.size(), 2u);
    const auto& drawn = frame.commands.back();
    EXPECT_EQ(drawn.sprite, sprite);
    // Both particles share one command, six vertices each.
    ASSERT_EQ(drawn.vertices.size(), 12u);
    const engine::Rect bounds = Bounds(drawn);
    EXPECT_FLOAT_EQ(bounds.x, 90.0f);
    EXPECT_FLOAT_EQ(bounds.y, 190.0f);
    EXPECT_FLOAT_EQ(bounds.width, 20.0f);
    for (const auto& v : drawn.vertices) {
        EXPECT_EQ(v.tint, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    }
}

TEST_F(ParticleDrawTest, WorldParticlesAreDrawnThroughTheMainCameraAndNothingWithoutOne) {
    auto ps = Particles("Sparks", nullptr);
    ps->SetStartSize(1.0f);
    ps->Emit(1);
    // The particle is alive already, so the one extra command counted below is owed to the camera.
    const auto before = DrawList::Build().commands.size();
    auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera->SetOrthographicSize(3.0f); // 600 pixels high: 100 pixels a unit
    auto frame = DrawList::Build();
    ASSERT_EQ(frame.commands.size(), before + 1);
    const engine::Rect bounds = Bounds(frame.commands.back());
    EXPECT_NEAR(bounds.width, 100.0f, 0.01f);
    // The particle sits at the world origin, straight ahead of the camera, and so lands in the
    // middle of the 800 x 600 screen.
    EXPECT_NEAR(bounds.x + bounds.width / 2.0f, 400.0f, 0.01f);
    EXPECT_NEAR(bounds.y + bounds.height / 2.0f, 300.0f, 0.01f);
}

} // namespace
