/*
 * Checks how cameras reach their users through a shared reactive asset: one component publishes a
 * camera into it, and canvases and parallax backgrounds follow whatever it holds. Most tests set
 * up components, change the asset or the camera, step the engine and then look at positions or at
 * which objects are alive. One test also fixes the order within a frame on which following a
 * moving camera relies.
 */
#include "Cameras/CameraReactiveAsset.h"
#include "Cameras/ParallaxBackground.h"
#include "Cameras/SetReactiveAssetCamera.h"
#include "Cameras/SetUICamera.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::Cameras;
using engine::Vector3;

class CameraTest : public enginetest::EngineTest {
protected:
    sys::Ref<CameraReactiveAsset> asset = sys::MakeRef<CameraReactiveAsset>();

    void SetUp() override { asset->ResetValue(); }

    sys::Ref<engine::Camera> MakeCamera(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    }

    // The object stays inactive until the fields are set, so the component cannot start with an
    // empty asset or camera. Activating it publishes at once: callers read the asset without a
    // step in between.
    sys::Ref<SetReactiveAssetCamera> Publish(const sys::Ref<engine::Camera>& camera, bool destroyExisting) {
        auto go = engine::GameObject::Create("Publisher");
        go->SetActive(false);
        auto publisher = go->AddComponent<SetReactiveAssetCamera>();
        publisher->reactiveCamera = asset;
        publisher->cameraToSet = camera;
        publisher->destroyExisting = destroyExisting;
        go->SetActive(true);
        return publisher;
    }
};

TEST_F(CameraTest, ASecondPublishedCameraReplacesTheFirstAndDestroysItOnlyWhenAsked) {
    // The asset still holds the second camera of the first pass when the next pass begins;
    // publishing with false replaces it without destroying it.
    for (bool destroyExisting : {true, false}) {
        SCOPED_TRACE(destroyExisting);
        auto first = MakeCamera("First");
        auto second = MakeCamera("Second");
        Publish(first, false);
        EXPECT_EQ(asset->Value(), first);
        Publish(second, destroyExisting);
        // Destruction takes effect during a step, so the first camera is checked only afterwards.
        Step();
        EXPECT_EQ(asset->Value(), second);
        EXPECT_EQ(engine::Alive(first->GetGameObject()), !destroyExisting);
        EXPECT_TRUE(engine::Alive(second->GetGameObject()));
    }
}

TEST_F(CameraTest, APublishedCameraSurvivesItsSceneBeingUnloaded) {
    auto scene = engine.Scenes().CreateScene("World");
    // The camera belongs to the scene about to be unloaded, so it would go with it unless
    // publishing takes it out.
    auto camera = engine::GameObject::Create("Main", *scene)->AddComponent<engine::Camera>();
    Publish(camera, false);
    auto unload = engine.Scenes().UnloadSceneAsync(scene);
    StepUntil([&] { return unload.IsCompleted(); });
    // One more step after the unload lets any pending destruction finish before the check.
    Step();
    EXPECT_TRUE(engine::Alive(camera->GetGameObject()));
}

TEST_F(CameraTest, ACanvasFollowsItsUICameraAssetAndDestroysTheCameraItReplacesWhenAsked) {
    for (bool deleteExisting : {true, false}) {
        SCOPED_TRACE(deleteExisting);
        auto first = MakeCamera("First");
        auto second = MakeCamera("Second");
        asset->SetValue(first);
        auto go = engine::GameObject::Create("Canvas");
        auto canvas = go->AddComponent<engine::Canvas>();
        auto setter = go->AddComponent<SetUICamera>();
        setter->uiCamera = asset;
        setter->canvas = canvas;
        setter->deleteExistingCamera = deleteExisting;
        // The fields are set before this step, in which the component starts and gives the canvas
        // its camera.
        Step();
        EXPECT_EQ(canvas->WorldCamera(), first);
        // Its own camera, heard again at start, is kept.
        EXPECT_TRUE(engine::Alive(first->GetGameObject()));

        asset->SetValue(second);
        Step();
        EXPECT_EQ(canvas->WorldCamera(), second);
        EXPECT_EQ(engine::Alive(first->GetGameObject()), !deleteExisting);

        engine::Destroy(go);
        Step();
        // With the canvas gone, a change of the asset must no longer reach its setter; otherwise
        // the second camera would be destroyed when deleteExisting is true.
        asset->SetValue(first);
        EXPECT_TRUE(engine::Alive(second->GetGameObject()));
    }
}

TEST_F(CameraTest, AParallaxBackgroundMovesByItsShareOfTheCamerasHorizontalDistance) {
    struct Case {
        float strength;
        float cameraX;
        float expectedX;
    };
    // The expected x is the start plus the strength times the distance from there to the camera.
    // From 2, with strength 0.5 and the camera at 12, that is 2 + 0.5 * 10 = 7; with the camera at
    // -2 it is 2 - 2 = 0.
    const std::vector<Case> cases = {
        {0.5f, 12.0f, 7.0f}, {1.0f, 12.0f, 12.0f}, {0.0f, 12.0f, 2.0f}, {0.5f, -2.0f, 0.0f}};
    auto camera = MakeCamera("Main");
    asset->SetValue(camera);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        // Each case begins with the camera back at x 0, since the one camera is shared by all of
        // them.
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto go = engine::GameObject::Create("Background");
        go->SetActive(false);
        go->GetTransform()->SetPosition({2.0f, 3.0f, 4.0f});
        auto parallax = go->AddComponent<ParallaxBackground>();
        parallax->Model()->SetAsset(asset);
        parallax->parallaxEffectStrength = c.strength;
        go->SetActive(true);

        // The camera also moves up to 5, to show that the background keeps its own height and
        // depth.
        camera->GetTransform()->SetPosition({c.cameraX, 5.0f, -10.0f});
        Step();
        const Vector3 p = go->GetTransform()->Position();
        EXPECT_FLOAT_EQ(p.x, c.expectedX);
        EXPECT_FLOAT_EQ(p.y, 3.0f);
        EXPECT_FLOAT_EQ(p.z, 4.0f);
        engine::Destroy(go);
        Step();
    }
}

// Moves its camera in LateUpdate, as a camera rig does.
class Rig final : public engine::Behaviour {
public:
    float x = 0.0f;

protected:
    void LateUpdate() override { GetTransform()->SetPosition({x, 0.0f, -10.0f}); }
};

TEST_F(CameraTest, TheCameraUpdatedNotificationComesAfterTheRigMovedTheCameraInTheFrame) {
    auto camera = MakeCamera("Main");
    auto rig = camera->GetGameObject()->AddComponent<Rig>();
    std::vector<float> seen;
    // The positions are recorded inside the callback. Were it raised before LateUpdate, the list
    // would lag a frame behind and hold 0 and 3.
    auto subscription = engine::Camera::OnCameraUpdated()->Subscribe(
        [&](const sys::Ref<engine::Camera>& c) { seen.push_back(c->GetTransform()->Position().x); });
    rig->x = 3.0f;
    Step();
    rig->x = 5.0f;
    Step();
    subscription->Dispose();
    // A step after disposing must add no third entry.
    Step();
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 5.0f}));
}

TEST_F(CameraTest, AParallaxBackgroundStopsFollowingWhenItsCameraGoesAway) {
    auto camera = MakeCamera("Main");
    asset->SetValue(camera);
    auto go = engine::GameObject::Create("Background");
    go->SetActive(false);
    auto parallax = go->AddComponent<ParallaxBackground>();
    parallax->Model()->SetAsset(asset);
    go->SetActive(true);
    // The asset is emptied before the camera moves to 9, so a background still holding the old
    // camera would leave x 0.
    asset->SetValue(nullptr);
    camera->GetTransform()->SetPosition({9.0f, 0.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(go->GetTransform()->Position().x, 0.0f);
}

} // namespace
