/*
 * Follows a tooltip from the controller to its place on the overlay. The controller is bound to an
 * asset, the collection presenter takes it from there and hands each active tooltip to a free
 * presenter, and that presenter shows the text and places itself by the anchor. Placement is
 * repeated as frames run, stays within the parent and needs an orthographic camera. With both
 * presenters free, a tooltip goes to the one at index 1, so the assertions look there first.
 */
#include "Tooltips/Presentation/TooltipCollectionPresenter.h"
#include "Tooltips/TooltipController.h"
#include "Tooltips/TooltipControllerReactiveAsset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "rx/ReactiveProperty.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::Tooltips;
using AnchorProperty = rx::ReactiveProperty<sys::Ref<engine::Transform>>;

// An overlay parent of 400 x 200 at the origin with two tooltip presenters of 100 x 50, an
// orthographic camera at z -10 and a plane distance of 10.
class TooltipPresenterTest : public enginetest::EngineTest {
protected:
    sys::Ref<TooltipController> controller = sys::MakeRef<TooltipController>();
    sys::Ref<TooltipControllerReactiveAsset> asset = sys::MakeRef<TooltipControllerReactiveAsset>();
    sys::Ref<Kavo::Cameras::CameraReactiveAsset> cameraAsset =
        sys::MakeRef<Kavo::Cameras::CameraReactiveAsset>();
    sys::Ref<engine::Camera> camera;
    sys::Ref<engine::GameObject> overlay;
    sys::Ref<engine::Canvas> canvas;
    sys::Ref<Presentation::TooltipCollectionPresenter> collection;

    void SetUp() override {
        asset->ResetValue();
        asset->SetValue(controller);
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        cameraAsset->ResetValue();
        cameraAsset->SetValue(camera);

        overlay = engine::CreateUIObject("Overlay");
        overlay->SetActive(false);
        canvas = overlay->AddComponent<engine::Canvas>();
        // Measured from the camera at z -10, this puts the canvas plane at z 0, so an anchor's x
        // and y can be compared directly with local positions in the parent.
        canvas->SetPlaneDistance(10.0f);
        collection = overlay->AddComponent<Presentation::TooltipCollectionPresenter>();
        collection->Model()->SetAsset(asset);
        auto parent = engine::CreateUIObject("Parent", overlay->GetTransform());
        Rect(parent)->SetSizeDelta({400.0f, 200.0f});
        for (int i = 0; i < 2; ++i) {
            auto go = engine::CreateUIObject("Tooltip" + std::to_string(i), parent->GetTransform());
            Rect(go)->SetSizeDelta({100.0f, 50.0f});
            go->AddComponent<engine::Text>();
            auto presenter = go->AddComponent<Presentation::TooltipPresenter>();
            presenter->canvas = canvas;
            presenter->activeCamera = cameraAsset;
            presenter->textView = go->AddComponent<Kavo::UI::TextView>();
            collection->tooltipPresenters.push_back(presenter);
        }
        // Kept for last: the overlay becomes active only when the collection lists both presenters
        // and each has its canvas, camera asset and text view.
        overlay->SetActive(true);
    }

    static sys::Ref<engine::RectTransform> Rect(const sys::Ref<engine::GameObject>& go) {
        // The cast gives null for an object without a rectangle; the callers here pass only
        // objects made by CreateUIObject.
        return std::dynamic_pointer_cast<engine::RectTransform>(go->GetTransform());
    }
    sys::Ref<AnchorProperty> AnchorAt(engine::Vector3 position) {
        auto go = engine::GameObject::Create("Anchor");
        go->GetTransform()->SetPosition(position);
        return sys::MakeRef<AnchorProperty>(go->GetTransform());
    }
    // Refers into the presenter list, so the result is valid as long as the list does not grow.
    // The index follows the order of creation in SetUp.
    const sys::Ref<Presentation::TooltipPresenter>& Presenter(int i) const {
        return collection->tooltipPresenters[static_cast<std::size_t>(i)];
    }
    engine::Vector3 PlacedAt(int i) const { return Presenter(i)->GetTransform()->LocalPosition(); }
};

TEST_F(TooltipPresenterTest, PresentersStartHiddenAndATooltipShowsItsTextNextToItsAnchor) {
    EXPECT_FALSE(Presenter(0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Presenter(1)->GetGameObject()->ActiveSelf());
    // No step runs before the checks below, so the text and the first placement must be in place
    // when AddTooltip returns.
    controller->AddTooltip(AnchorAt({30.0f, 20.0f, 5.0f}), {5.0f, 5.0f}, 1.0f, "{0} gems", false, {"3"});
    const auto& shown = Presenter(1);
    EXPECT_TRUE(shown->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shown->GetGameObject()->GetComponent<engine::Text>()->GetText(), "3 gems");
    // The offset is added to the anchor: 30 + 5 and 20 + 5. The anchor's z of 5 does not reach the
    // local position.
    EXPECT_EQ(PlacedAt(1), (engine::Vector3{35.0f, 25.0f, 0.0f}));
    Step(62);
    EXPECT_FALSE(shown->GetGameObject()->ActiveSelf());
    EXPECT_EQ(collection->ActivePresenterCount(), 0u);
}

TEST_F(TooltipPresenterTest, PlacementIsKeptInsideTheParent) {
    struct Case {
        const char* name;
        engine::Vector3 anchor;
        engine::Vector2 anchorPivot; // with a 40 x 20 anchor rectangle when not (0.5, 0.5)
        engine::Vector2 ownSize;
        engine::Vector3 expected;
    };
    // In a parent of 400 x 200 the centre of a 100 x 50 tooltip can lie between -150 and 150
    // across and between -75 and 75 upwards, so 500 + 5 becomes 150 and -500 + 5 becomes -75. A
    // width of 500 leaves no such range; the result of 50 lines up the left edges, as 50 - 250 =
    // -200.
    const std::vector<Case> cases = {
        {"inside", {30.0f, 20.0f, 0.0f}, {0.5f, 0.5f}, {100.0f, 50.0f}, {35.0f, 25.0f, 0.0f}},
        {"past the right edge", {500.0f, 0.0f, 0.0f}, {0.5f, 0.5f}, {100.0f, 50.0f}, {150.0f, 5.0f, 0.0f}},
        {"past the bottom edge", {0.0f, -500.0f, 0.0f}, {0.5f, 0.5f}, {100.0f, 50.0f}, {5.0f, -75.0f, 0.0f}},
        {"a rectangle anchor's pivot",
         {30.0f, 20.0f, 0.0f},
         {0.0f, 0.0f},
         {100.0f, 50.0f},
         {55.0f, 35.0f, 0.0f}},
        {"wider than its parent: pinned",
         {30.0f, 20.0f, 0.0f},
         {0.5f, 0.5f},
         {500.0f, 50.0f},
         {50.0f, 25.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both presenters get the size, so it applies whichever of them takes the tooltip.
        Rect(Presenter(0)->GetGameObject())->SetSizeDelta(c.ownSize);
        Rect(Presenter(1)->GetGameObject())->SetSizeDelta(c.ownSize);
        sys::Ref<AnchorProperty> anchor;
        if (c.anchorPivot.x != 0.5f || c.anchorPivot.y != 0.5f) {
            auto go = engine::CreateUIObject("RectAnchor");
            Rect(go)->SetSizeDelta({40.0f, 20.0f});
            // With pivot (0, 0) the position is the lower left corner and the centre lies 20
            // further right and 10 further up. The tooltip is placed from that centre: 30 + 20 + 5
            // = 55 and 20 + 10 + 5 = 35.
            Rect(go)->SetPivot(c.anchorPivot);
            go->GetTransform()->SetPosition(c.anchor);
            anchor = sys::MakeRef<AnchorProperty>(go->GetTransform());
        } else {
            anchor = AnchorAt(c.anchor);
        }
        // Passing true removes the previous row's tooltip first, which frees presenter 1 for this
        // one.
        controller->AddTooltip(anchor, {5.0f, 5.0f}, 1.0f, "tip", true);
        Step();
        EXPECT_EQ(PlacedAt(1), c.expected);
    }
}

TEST_F(TooltipPresenterTest, MoreTooltipsThanPresentersAreDroppedWithAWarning) {
    controller->AddTooltip(AnchorAt({}), {}, 1.0f, "a", false);
    controller->AddTooltip(AnchorAt({}), {}, 1.0f, "b", false);
    controller->AddTooltip(AnchorAt({}), {}, 1.0f, "c", false);
    EXPECT_EQ(collection->ActivePresenterCount(), 2u);
    // Compares the whole list of warnings, so a second one would fail the test too.
    EXPECT_EQ(log->Messages(sys::LogLevel::Warning),
              std::vector<std::string>{Presentation::TooltipCollectionPresenter::NoFreePresenterWarning});
    // Once the second is over both presenters are free again, so a fourth tooltip finds one.
    Step(62);
    EXPECT_EQ(collection->ActivePresenterCount(), 0u);
    controller->AddTooltip(AnchorAt({}), {}, 1.0f, "d", false);
    EXPECT_EQ(collection->ActivePresenterCount(), 1u);
}

TEST_F(TooltipPresenterTest, APerspectiveCameraIsReportedOnceAndTheTooltipStaysWhereItWas) {
    camera->SetOrthographic(false);
    controller->AddTooltip(AnchorAt({30.0f, 20.0f, 0.0f}), {}, 5.0f, "tip", false);
    const auto before = PlacedAt(1);
    Step(30);
    EXPECT_EQ(PlacedAt(1), before);
    // Thirty steps have passed with the perspective camera, yet exactly one message is expected:
    // the error is not repeated each frame.
    EXPECT_EQ(log->Messages(sys::LogLevel::Error),
              std::vector<std::string>{Presentation::TooltipPresenter::NonOrthographicCameraError});
    camera->SetOrthographic(true);
    // Placement resumes with the next step, without the tooltip being added again.
    Step();
    EXPECT_EQ(PlacedAt(1), (engine::Vector3{30.0f, 20.0f, 0.0f}));
}

TEST_F(TooltipPresenterTest, AnAnchorMovingIsFollowedEveryFrame) {
    auto anchor = AnchorAt({0.0f, 0.0f, 0.0f});
    controller->AddTooltip(anchor, {}, 5.0f, "tip", false);
    // Moved after the tooltip was placed, so the expected position can only come from a later
    // update. With no offset it equals the anchor's own.
    anchor->Value()->SetPosition({-40.0f, 10.0f, 0.0f});
    Step();
    EXPECT_EQ(PlacedAt(1), (engine::Vector3{-40.0f, 10.0f, 0.0f}));
}

} // namespace
