/*
 * Checks how a tap on the screen finds its target in the world, either a button on a world-space
 * canvas or a handler on an object with a 2D collider. The fixture sets up the camera, a test
 * builds an enemy, asks ScreenPointOf for its pixel and passes that to Tap, which injects the
 * click and steps the engine before the counters are read. Positions must be read after the step
 * that moves a body, or the tap goes to the old place. The tests also fix who wins when targets
 * overlap: screen overlay before world canvas, button before collider.
 */
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "platform/engine/ui/UiTestSupport.h"

#include <cmath>

using namespace engine;
using uitest::UiTest;

namespace {

// Used as a bit index into the raycaster's event mask as well, so it has to stay below 32.
constexpr int EnemyLayer = 8;

// A world object's own pointer handler, reached through its 2D collider.
class TapTarget : public Behaviour, public IPointerClickHandler {
public:
    // Declaring the copy constructor removes the implicit default one, so both are spelled out.
    TapTarget() = default;
    TapTarget(const TapTarget&) = default;
    ENGINE_CLONEABLE(TapTarget)
    void OnPointerClick(PointerEventData& data) override {
        ++clicks;
        camera = data.pressEventCamera;
    }
    int clicks = 0;
    // Kept from the last click so that a test can compare it with the camera that carried the
    // raycaster.
    sys::Ref<Component> camera;
};

// The battle's view: an orthographic camera over x -8..8, y -3..9 on the 800 x 600 screen, and
// enemies with a body, a collider and a small world-space canvas holding their tap button.
class WorldPointerTest : public UiTest {
protected:
    sys::Ref<Camera> camera;

    // An orthographic size of 6 is half the view's height: 12 units over 600 pixels, or 50 pixels
    // a unit, which every pixel figure in these tests builds on. The camera's y of 3 shifts the
    // range to -3..9.
    WorldPointerTest() {
        auto cam = GameObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0.0f, 3.0f, -10.0f});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(6.0f);
    }

    // The enemy stands at the world origin until a test moves it, which is pixel (400, 150). Its
    // button is 100 canvas units wide, scaled by 0.01 to one world unit, so it covers 25 pixels to
    // each side of the centre.
    sys::Ref<GameObject> EnemyTemplate() {
        auto enemy = GameObject::Create("Enemy");
        enemy->SetLayer(EnemyLayer);
        // Gravity does not pull a kinematic body, so the enemy stays where it was put while the
        // engine steps.
        enemy->AddComponent<Rigidbody2D>()->SetBodyType(physics2d::BodyType::Kinematic);
        auto circle = enemy->AddComponent<CircleCollider2D>();
        circle->SetIsTrigger(true);
        circle->SetRadius(0.5f);
        auto canvasGo = CreateUIObject("Canvas", enemy->GetTransform());
        auto worldCanvas = canvasGo->AddComponent<Canvas>();
        worldCanvas->SetRenderMode(RenderMode::WorldSpace);
        worldCanvas->SetWorldCamera(camera);
        Rect(canvasGo)->SetSizeDelta({100.0f, 100.0f});
        canvasGo->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f}); // one world unit across
        auto buttonGo = CreateUIObject("TapButton", canvasGo->GetTransform());
        Rect(buttonGo)->SetSizeDelta({100.0f, 100.0f});
        buttonGo->AddComponent<Image>();
        buttonGo->AddComponent<Button>();
        return enemy;
    }

    // The flag includes inactive objects in the search; the pooled test needs this to reach the
    // button of its switched-off template.
    static sys::Ref<Button> TapButton(const sys::Ref<GameObject>& enemy) {
        return enemy->GetComponentInChildren<Button>(true);
    }

    // Reads the transform at the time of the call and drops the depth, so call it again after the
    // object has moved.
    Vector2 ScreenPointOf(const sys::Ref<GameObject>& go) const {
        Vector3 s = camera->WorldToScreenPoint(go->GetTransform()->Position());
        return {s.x, s.y};
    }

    // The injected click is handled during the step, so click counters are up to date when this
    // returns.
    void Tap(Vector2 screen) {
        engine.GetInput().InjectClick(screen);
        Step();
    }
};

} // namespace

TEST_F(WorldPointerTest, CameraConversionsMapTheWorldToTheScreenAndBack) {
    struct Case {
        const char* name;
        Vector3 world;
        Vector3 screen;
    };
    // With 50 pixels a unit around the view's centre (0, 3), world (4, 6) gives x = 400 + 4 * 50 =
    // 600 and y = 300 + 3 * 50 = 450. The third number is the distance from the camera at z -10,
    // so z -5 gives 5. Points off the screen are not clamped.
    const Case cases[] = {
        {"centre", {0.0f, 3.0f, 0.0f}, {400.0f, 300.0f, 10.0f}},
        {"upper right", {4.0f, 6.0f, 0.0f}, {600.0f, 450.0f, 10.0f}},
        {"bottom left corner", {-8.0f, -3.0f, 0.0f}, {0.0f, 0.0f, 10.0f}},
        {"in front", {2.0f, 0.0f, -5.0f}, {500.0f, 150.0f, 5.0f}},
        {"the hand-back spot is off screen", {1000.0f, 1000.0f, 0.0f}, {50400.0f, 50150.0f, 10.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.1f);
        EXPECT_NEAR(s.y, c.screen.y, 0.1f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        // The depth in s.z is what lets the way back recover the full world point, not just a
        // direction.
        Vector3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(Vector3::Distance(back, c.world), 0.0f, 1e-2f);
        // An orthographic ray starts on the near plane and runs along the view.
        Ray ray = camera->ScreenPointToRay(Vector2{s.x, s.y});
        EXPECT_NEAR(ray.origin.z, -10.0f + camera->NearClipPlane(), 1e-4f);
        EXPECT_NEAR(ray.direction.z, 1.0f, 1e-6f);
        EXPECT_NEAR(ray.origin.x, c.world.x, 1e-3f);
    }
    // A perspective camera's ray through a point's screen position passes through the point.
    camera->SetOrthographic(false);
    Vector3 p{1.5f, 4.0f, 2.0f};
    Vector3 s = camera->WorldToScreenPoint(p);
    // Depth is still measured along the view axis: 2 - (-10) = 12.
    EXPECT_NEAR(s.z, 12.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(camera->ScreenToWorldPoint(s), p), 0.0f, 1e-3f);
    Ray ray = camera->ScreenPointToRay(Vector2{s.x, s.y});
    Vector3 toPoint = (p - ray.origin).Normalized();
    // A dot product of 1 between unit vectors means the ray points straight at p, wherever on the
    // line its origin lies.
    EXPECT_NEAR(Vector3::Dot(toPoint, ray.direction), 1.0f, 1e-5f);
}

TEST_F(WorldPointerTest, ATapAtAPooledEnemysScreenPointReachesTheButtonOfItsWorldCanvas) {
    auto tpl = EnemyTemplate();
    // The template is off while it is copied, as in a pool, and the copy is switched on
    // explicitly.
    tpl->SetActive(false);
    auto enemy = Instantiate(tpl);
    enemy->SetActive(true);
    // Separate counters show that the copy has a button of its own and that its taps do not leak
    // to the template's subscribers.
    int taps = 0, templateTaps = 0;
    auto sub = TapButton(enemy)->OnClickAsObservable()->Subscribe([&](const rx::Unit&) { ++taps; });
    auto tplSub = TapButton(tpl)->OnClickAsObservable()->Subscribe([&](const rx::Unit&) { ++templateTaps; });
    // The model moves the body; the canvas rides along with its object.
    enemy->GetComponent<Rigidbody2D>()->MovePosition({3.0f, 6.5f});
    // The move is carried out by the physics step, so the screen point is taken after it: x = 400
    // + 3 * 50 = 550.
    engine.Step(0.02);
    ASSERT_NEAR(enemy->GetTransform()->Position().x, 3.0f, 1e-5f);
    Vector2 at = ScreenPointOf(enemy);
    EXPECT_NEAR(at.x, 550.0f, 1e-2f);
    Tap(at);
    EXPECT_EQ(taps, 1);
    // Just inside and just outside the button's half-unit edge (50 pixels per unit on this screen).
    Tap(at + Vector2{24.0f, 0.0f});
    EXPECT_EQ(taps, 2);
    // 26 pixels are 0.52 units, past the edge at 0.5, while the 24 pixels before were 0.48. The
    // next tap hits the screen's centre, where nothing stands.
    Tap(at + Vector2{26.0f, 0.0f});
    Tap({400.0f, 300.0f});
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(templateTaps, 0);
    // The handlers refer to local counters, so they are detached before those go out of scope.
    sub->Dispose();
    tplSub->Dispose();
}

TEST_F(WorldPointerTest, AScreenSpaceOverlayTakesTheTapBeforeAWorldCanvasUnderIt) {
    auto enemy = EnemyTemplate();
    int enemyTaps = 0, overlayTaps = 0;
    auto sub = TapButton(enemy)->OnClickAsObservable()->Subscribe([&](const rx::Unit&) { ++enemyTaps; });
    Vector2 at = ScreenPointOf(enemy);
    auto overlay = Child("pop-up button", {60.0f, 60.0f});
    // Anchored positions count from the screen's centre, so half the screen is taken off: (400,
    // 150) becomes (0, -150). At 60 pixels the overlay covers the enemy's whole 50 pixel button.
    Rect(overlay)->SetAnchoredPosition(at - Vector2{400.0f, 300.0f});
    overlay->AddComponent<Image>();
    auto overlayButton = overlay->AddComponent<Button>();
    overlayButton->OnClick().AddListener([&] { ++overlayTaps; });
    Tap(at);
    EXPECT_EQ(overlayTaps, 1);
    EXPECT_EQ(enemyTaps, 0);
    // A graphic that takes no rays lets the tap through to the world.
    overlay->GetComponent<Image>()->SetRaycastTarget(false);
    Tap(at);
    EXPECT_EQ(overlayTaps, 1);
    EXPECT_EQ(enemyTaps, 1);
    sub->Dispose();
}

TEST_F(WorldPointerTest, APhysicsRaycasterBringsTapsToHandlersOnObjectsWithColliders) {
    auto raycaster = camera->GetGameObject()->AddComponent<Physics2DRaycaster>();
    auto enemy = GameObject::Create("Enemy");
    enemy->SetLayer(EnemyLayer);
    // Appears at pixel (300, 500): 400 - 2 * 50 and 300 + 4 * 50.
    enemy->GetTransform()->SetPosition({-2.0f, 7.0f, 0.0f});
    enemy->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto target = enemy->AddComponent<TapTarget>();
    Vector2 at = ScreenPointOf(enemy);
    Tap(at);
    EXPECT_EQ(target->clicks, 1);
    EXPECT_EQ(target->camera, camera);
    Tap(at + Vector2{0.0f, 30.0f}); // 0.6 units above the centre: outside the circle
    EXPECT_EQ(target->clicks, 1);
    // A body moved by the world carries its collider, and the taps follow it.
    auto rb = enemy->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({5.0f, 0.0f});
    // 5 units a second for 0.2 seconds moves the body one unit, from x -2 to -1. Gravity is off so
    // that y stays put.
    engine.Step(0.2);
    // Stopped before the tap, because Tap steps the engine too and would carry the body further.
    rb->SetVelocity({});
    Tap(ScreenPointOf(enemy));
    EXPECT_EQ(target->clicks, 2);
    EXPECT_NEAR(enemy->GetTransform()->Position().x, -1.0f, 1e-4f);
    // Layers outside the event mask take no taps.
    raycaster->SetEventMask(~(1u << EnemyLayer));
    Tap(ScreenPointOf(enemy));
    EXPECT_EQ(target->clicks, 2);
    // All layers are back on, so that the miss below can come from the disabled collider alone.
    raycaster->SetEventMask(0xFFFFFFFFu);
    // The collider off: no hit.
    enemy->GetComponent<CircleCollider2D>()->SetEnabled(false);
    Tap(ScreenPointOf(enemy));
    EXPECT_EQ(target->clicks, 2);
}

TEST_F(WorldPointerTest, AnEnemysTapButtonIsAboveItsOwnCollider) {
    // Button and circle share the same centre, so this tap could hit either. Exactly one of them
    // may receive it, and it has to be the button.
    camera->GetGameObject()->AddComponent<Physics2DRaycaster>();
    auto enemy = EnemyTemplate();
    auto target = enemy->AddComponent<TapTarget>();
    int taps = 0;
    auto sub = TapButton(enemy)->OnClickAsObservable()->Subscribe([&](const rx::Unit&) { ++taps; });
    Tap(ScreenPointOf(enemy));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(target->clicks, 0);
    sub->Dispose();
}
