/*
 * Adds pointers to the controller and checks the views that the presenter places beside their
 * anchors. An anchor is a reactive property holding a transform, so a test can move the target,
 * clear it or bring it back while the pointer stays registered. The presenter draws on a pool of
 * two views and hands out the last one first, which is why most checks look at View(1). The tests
 * also follow the input blocker, which a shown pointer can switch on and which passes taps to the
 * button beneath.
 */
#include "Onboarding/OnboardingPointerPresenter.h"
#include "ReactiveAssets/Runtime/BasicTypes/TransformReactiveAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace onboardingtest {
namespace {

using namespace Kavo::Onboarding;
using AnchorProperty = rx::ReactiveProperty<sys::Ref<engine::Transform>>;

// Gives null when the transform is not a RectTransform. Callers do not check, so it is meant for
// objects made by CreateUIObject.
sys::Ref<engine::RectTransform> Rect(const sys::Ref<engine::GameObject>& go) {
    return std::dynamic_pointer_cast<engine::RectTransform>(go->GetTransform());
}

// An overlay parent of 400 x 200 at the origin with two pointer views of 40 x 40, an orthographic
// camera at z -10 and a plane distance of 10.
class OnboardingPointerTest : public enginetest::EngineTest {
protected:
    sys::Ref<OnboardingPointerController> controller = sys::MakeRef<OnboardingPointerController>();
    sys::Ref<OnboardingPointerControllerReactiveAsset> asset =
        sys::MakeRef<OnboardingPointerControllerReactiveAsset>();
    sys::Ref<Kavo::Cameras::CameraReactiveAsset> cameraAsset =
        sys::MakeRef<Kavo::Cameras::CameraReactiveAsset>();
    sys::Ref<engine::Camera> camera;
    sys::Ref<engine::GameObject> overlay;
    sys::Ref<OnboardingPointerPresenter> presenter;
    sys::Ref<engine::Image> blocker;

    // Fills the controller and camera assets first, then wires the presenter on an inactive
    // overlay, and activates the overlay last so that the presenter starts with complete fields.
    void SetUp() override {
        asset->ResetValue();
        asset->SetValue(controller);
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        cameraAsset->ResetValue();
        cameraAsset->SetValue(camera);

        overlay = engine::CreateUIObject("Overlay");
        overlay->SetActive(false);
        auto canvas = overlay->AddComponent<engine::Canvas>();
        // With the camera at z -10 this puts the canvas plane at z 0, the plane in which the
        // anchors are placed. Expected view positions can therefore be written in the anchors' own
        // coordinates.
        canvas->SetPlaneDistance(10.0f);
        presenter = overlay->AddComponent<OnboardingPointerPresenter>();
        presenter->canvas = canvas;
        presenter->activeCamera = cameraAsset;
        presenter->controller = asset;
        auto parent = engine::CreateUIObject("Parent", overlay->GetTransform());
        // Together with the view size this sets the clamping limits: a 40 wide view in a 400 wide
        // parent can have its centre at most 200 - 20 = 180 from the middle.
        Rect(parent)->SetSizeDelta({400.0f, 200.0f});
        blocker = engine::CreateUIObject("Blocker", parent->GetTransform())->AddComponent<engine::Image>();
        // Two views are enough to show both the order in which they are handed out and what
        // happens when the pool runs dry.
        for (int i = 0; i < 2; ++i) {
            auto go = engine::CreateUIObject("Pointer" + std::to_string(i), parent->GetTransform());
            Rect(go)->SetSizeDelta({40.0f, 40.0f});
            auto arrow = engine::CreateUIObject("Arrow", go->GetTransform());
            auto caption = engine::CreateUIObject("Caption", go->GetTransform());
            caption->AddComponent<engine::Text>();
            auto view = go->AddComponent<OnboardingPointerView>();
            view->Transform = Rect(go);
            view->PointerTransform = Rect(arrow);
            view->Text = caption->AddComponent<Kavo::UI::TextView>();
            presenter->pointers.push_back(view);
        }
        presenter->inputBlocker = blocker;
        overlay->SetActive(true);
    }

    // A 100 x 50 anchor rectangle centred at `position`.
    sys::Ref<AnchorProperty> AnchorAt(engine::Vector3 position) {
        auto go = engine::CreateUIObject("Anchor");
        Rect(go)->SetSizeDelta({100.0f, 50.0f});
        go->GetTransform()->SetPosition(position);
        // The property holds the transform, and it is also the key under which a test adds and
        // removes the pointer.
        return sys::MakeRef<AnchorProperty>(go->GetTransform());
    }
    // The index is the position in the presenter's pool. The first pointer added gets 1, the
    // second 0.
    const sys::Ref<OnboardingPointerView>& View(int i) const {
        return presenter->pointers[static_cast<std::size_t>(i)];
    }
};

// Checks placement by angle. At 0 degrees the view's centre lies half the anchor plus half the
// view to the right, 50 + 20 = 70, and at 90 degrees it lies 25 + 20 = 45 above. The arrow sits on
// the view's edge nearest the anchor, 20 from its centre, turned by the same angle.
TEST_F(OnboardingPointerTest, TheViewSitsBesideItsAnchorAndTheArrowAtItsEdgeFacingIt) {
    struct Case {
        const char* name;
        engine::Vector3 anchor;
        float angle;
        engine::Vector3 view;
        engine::Vector3 arrow;
        float arrowDegrees;
    };
    // In the clamped case the unclamped centre is 160 + 70 = 230, so 50 are cut off to reach 180,
    // and the arrow goes from -20 to -20 + 50 = 30.
    const Case cases[] = {
        {"RightOfTheAnchor", {0.0f, 0.0f, 0.0f}, 0.0f, {70.0f, 0.0f, 0.0f}, {-20.0f, 0.0f, 0.0f}, 0.0f},
        {"Above", {0.0f, 0.0f, 0.0f}, 90.0f, {0.0f, 45.0f, 0.0f}, {0.0f, -20.0f, 0.0f}, 90.0f},
        // The target is x 230, beyond the limit 180: the arrow moves by the 50 units clamped off.
        {"ClampedAtTheRightEdge",
         {160.0f, 0.0f, 0.0f},
         0.0f,
         {180.0f, 0.0f, 0.0f},
         {30.0f, 0.0f, 0.0f},
         0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto anchor = AnchorAt(c.anchor);
        controller->AddPointer(anchor, c.angle, {0.0f, 0.0f}, "", false);
        const auto& view = View(1);
        EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
        const auto placed = view->Transform->LocalPosition();
        const auto arrow = view->PointerTransform->LocalPosition();
        EXPECT_NEAR(placed.x, c.view.x, 1e-3f);
        EXPECT_NEAR(placed.y, c.view.y, 1e-3f);
        EXPECT_NEAR(arrow.x, c.arrow.x, 1e-3f);
        EXPECT_NEAR(arrow.y, c.arrow.y, 1e-3f);
        EXPECT_NEAR(view->PointerTransform->LocalEulerAngles().z, c.arrowDegrees, 1e-3f);
        // Removal frees the view, so the next case gets View(1) again.
        controller->RemovePointer(anchor);
        EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    }
}

// An empty anchor hides the view and releases input without removing the pointer. When the anchor
// returns, the same pointer is shown, blocks input and follows its target again.
TEST_F(OnboardingPointerTest, AnAnchorThatBecomesNoneHidesItsViewAndUnblocksInput) {
    auto anchor = AnchorAt({});
    // Kept aside because the property gives up its reference below, and the same transform is put
    // back later.
    auto target = anchor->Value();
    controller->AddPointer(anchor, 0.0f, {}, "", true);
    EXPECT_TRUE(blocker->RaycastTarget());
    anchor->SetValue(nullptr);
    Step();
    EXPECT_FALSE(View(1)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(blocker->RaycastTarget());
    target->SetPosition({10.0f, 0.0f, 0.0f});
    // No step follows before the checks, so the view and the blocker must come back as soon as the
    // value is set.
    anchor->SetValue(target);
    EXPECT_TRUE(View(1)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(blocker->RaycastTarget());
    // Moves the target without touching the property, so only the following per step can notice
    // it. The expected x is 20 + 70 = 90.
    target->SetPosition({20.0f, 0.0f, 0.0f});
    Step();
    EXPECT_NEAR(View(1)->Transform->LocalPosition().x, 90.0f, 1e-3f) << "followed again";
}

// The first pointer has an argument and lands on View(1), where {0} is replaced. The second has
// none and lands on View(0), where the braces must survive as plain text.
TEST_F(OnboardingPointerTest, CaptionsTakeTheirArgumentsOrStayAsWritten) {
    controller->AddPointer(AnchorAt({}), 0.0f, {}, "Tap {0}", false, {sys::Any(std::string("here"))});
    controller->AddPointer(AnchorAt({}), 0.0f, {}, "Tap {0}", false);
    EXPECT_EQ(View(1)->Text->GetText(), "Tap here");
    EXPECT_EQ(View(0)->Text->GetText(), "Tap {0}");
}

// The command and the controller differ on purpose here: the command completes successfully for an
// anchor that was not added, while the controller throws for the same one.
TEST_F(OnboardingPointerTest, RemovingAPointerThatIsNotThereDoesNothing) {
    auto command = sys::MakeRef<RemoveOnboardingPointer>();
    command->controller = asset;
    auto anchorAsset = sys::MakeRef<Kavo::ReactiveAssets::TransformReactiveAsset>();
    anchorAsset->ResetValue();
    command->anchor = anchorAsset;
    EXPECT_TRUE(command->Run().IsCompletedSuccessfully());
    EXPECT_THROW(controller->RemovePointer(anchorAsset), sys::KeyNotFoundException)
        << "the controller's own rule";
}

// The pool limits what is shown, not what a flow may add: a pointer beyond it is not shown.
TEST_F(OnboardingPointerTest, APointerBeyondThePoolWarnsAndItsRemovalLeavesTheViewsAlone) {
    auto a = AnchorAt({});
    auto b = AnchorAt({});
    auto extra = AnchorAt({});
    controller->AddPointer(a, 0.0f, {}, "", false);
    controller->AddPointer(b, 0.0f, {}, "", false);
    // Asks for input blocking, so that the blocker check below proves the request is ignored for a
    // pointer without a view.
    EXPECT_NO_THROW(controller->AddPointer(extra, 0.0f, {}, "", true));
    EXPECT_EQ(log->Messages(sys::LogLevel::Warning),
              std::vector<std::string>{OnboardingPointerPresenter::NoFreeViewWarning});
    EXPECT_FALSE(blocker->RaycastTarget()) << "an unshown pointer blocks nothing";
    controller->RemovePointer(extra);
    EXPECT_TRUE(View(0)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(View(1)->GetGameObject()->ActiveSelf());
    // Pointer a was added first and holds View(1), so this is the view that becomes free for the
    // next pointer.
    controller->RemovePointer(a);
    // The extra pointer can be added again because it was removed from the controller above.
    controller->AddPointer(extra, 0.0f, {}, "", false);
    EXPECT_TRUE(View(1)->GetGameObject()->ActiveSelf()) << "a freed view is used again";
}

// Following runs repeatedly, so a camera it cannot use could fill the log. One error after several
// steps shows that it stopped, and the exception count shows that it was reported and not thrown.
TEST_F(OnboardingPointerTest, APerspectiveCameraIsReportedOncePerViewAndStopsItsFollowing) {
    camera->SetOrthographic(false);
    auto anchor = AnchorAt({});
    controller->AddPointer(anchor, 0.0f, {}, "", false);
    Step(5);
    EXPECT_EQ(log->Messages(sys::LogLevel::Error),
              std::vector<std::string>{OnboardingPointerPresenter::NonOrthographicCameraError});
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 0u);
}

// Calls the presenter's click handler directly, so no raycast takes part. The 100 x 50 anchor at
// the origin covers x -50 to 50 and y -25 to 25: the point (200, 0) misses it and (10, 5) hits it.
TEST_F(OnboardingPointerTest, ATapOnTheBlockerReachesTheButtonUnderThePointer) {
    auto anchor = AnchorAt({});
    auto button = anchor->Value()->GetGameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->OnClick().AddListener([&clicks] { ++clicks; });
    controller->AddPointer(anchor, 0.0f, {}, "", true);
    engine::PointerEventData outside;
    outside.position = engine::RectTransformUtility::WorldToScreenPoint(nullptr, {200.0f, 0.0f, 0.0f});
    presenter->OnPointerClick(outside);
    EXPECT_EQ(clicks, 0);
    engine::PointerEventData inside;
    inside.position = engine::RectTransformUtility::WorldToScreenPoint(nullptr, {10.0f, 5.0f, 0.0f});
    presenter->OnPointerClick(inside);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace onboardingtest
