/*
 * Feeds injected pointer and key events to a headless engine and checks what game code sees of
 * them. An injected event waits for a later Step, which routes it to the topmost Pad under the
 * pointer and sets the state that Input reports for that frame. Pad records events through handler
 * interfaces, while BackKey polls Input from its Update. The last cases cover Application, Screen
 * and a runner that steps frames until quit.
 */
#include "engine/EventSystem.h"
#include "engine/Time.h"
#include "platform/engine/core/EngineTestSupport.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A screen rectangle that takes rays and notes the pointer events it gets.
class Pad : public Behaviour,
            public IPointerTarget,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerClickHandler,
            public IBeginDragHandler,
            public IDragHandler,
            public IEndDragHandler {
public:
    Pad(float x0, float y0, float x1, float y1, int order) : x0(x0), y0(y0), x1(x1), y1(y1), order(order) {}
    // The bounds are inclusive on all four sides. The order is written even on a miss, so the
    // return value alone says whether the hit counts.
    bool HitTest(Vector2 p, RaycastResult& hit) const override {
        hit.sortingOrder = order;
        return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override {
        // The position tells clicks apart; the cast drops any fraction.
        events.push_back("click@" + std::to_string(static_cast<int>(e.position.x)));
    }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }

    float x0, y0, x1, y1;
    int order;
    std::vector<std::string> events;
};

// Counts the Escape presses it sees in Update.
class BackKey : public Behaviour {
public:
    int presses = 0;
    int touchesBegan = 0;

protected:
    // Counts frames, not events: a press or a Began phase that lasted two frames would be counted
    // twice.
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) {
            ++presses;
        }
        // GetTouch throws for an index with no touch, so the count has to be checked first.
        if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
            ++touchesBegan;
        }
    }
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(EngineTest, InjectedClickReachesTheTopmostTarget) {
    // The pads overlap from 50 to 100. At 75 both are hit and order 5 beats 0; at 10 just the back
    // pad is hit.
    auto back = GameObject::Create("Back")->AddComponent<Pad>(0.f, 0.f, 100.f, 100.f, 0);
    auto front = GameObject::Create("Front")->AddComponent<Pad>(50.f, 50.f, 100.f, 100.f, 5);
    engine.GetInput().InjectClick({75, 75});
    engine.GetInput().InjectClick({10, 10});
    EXPECT_TRUE(front->events.empty()); // applied at the next frame
    Step();
    EXPECT_EQ(front->events, (Events{"down", "up", "click@75"}));
    EXPECT_EQ(back->events, (Events{"down", "up", "click@10"}));

    front->GetGameObject()->SetActive(false);
    engine.GetInput().InjectClick({75, 75});
    Step();
    EXPECT_EQ(back->events.back(), "click@75"); // an inactive object takes no rays
}

TEST_F(EngineTest, ReleaseOutsideIsNoClickAndDragsAreRouted) {
    auto pad = GameObject::Create("Pad")->AddComponent<Pad>(0.f, 0.f, 100.f, 100.f, 0);
    auto& input = engine.GetInput();
    // Press and release fall in the same frame. The distance makes it a drag, and its events still
    // go to the pressed pad although 500 lies outside it.
    input.InjectPointerDown({10, 10});
    input.InjectPointerUp({500, 500});
    Step();
    EXPECT_EQ(pad->events, (Events{"down", "begin", "drag", "up", "end"})); // no click

    pad->events.clear();
    // Two moves take x from 10 to 90 and give two drag events. The release is still over the
    // pressed pad, so this time a click comes as well, between up and end.
    input.InjectDrag({10, 10}, {90, 10}, 2);
    Step(4);
    EXPECT_EQ(pad->events, (Events{"down", "begin", "drag", "drag", "up", "click@90", "end"}));
}

TEST_F(EngineTest, KeysAndTouchesAreFrameState) {
    auto keys = GameObject::Create("Keys")->AddComponent<BackKey>();
    auto& input = engine.GetInput();
    input.InjectKeyPress(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // The injected press also releases itself, so further frames add no second press.
    Step(3);
    EXPECT_EQ(keys->presses, 1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    input.InjectPointerDown({3, 4});
    Step();
    EXPECT_EQ(keys->touchesBegan, 1);
    EXPECT_EQ(Input::TouchCount(), 1);
    input.InjectPointerMove({6, 8});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(6, 8));
    input.InjectPointerUp({6, 8});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch can be read for one frame and is gone in the next, after which index 0 is out
    // of range.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), sys::ArgumentOutOfRangeException);
}

TEST_F(EngineTest, ApplicationFacts) {
    EXPECT_EQ(Application::Version(), "1.2.3");
    EXPECT_EQ(Application::PersistentDataPath(), dir.Path());
    EXPECT_FALSE(Application::IsEditor());
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), -1);
    Application::SetSystemCopyBuffer("code");
    EXPECT_EQ(Application::SystemCopyBuffer(), "code");
    // The whole string is recorded and logged unchanged, shell characters included.
    Application::OpenURL("https://example.com/terms; rm -rf /");
    EXPECT_EQ(engine.App().OpenedUrls().size(), 1u);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Info, "OpenURL: https://example.com/terms; rm -rf /"));
    Application::Quit();
    EXPECT_TRUE(engine.App().QuitRequested());
}

TEST_F(EngineTest, HeadlessRunnerStopsAtQuitAndCapsTheDelta) {
    HeadlessRunner runner(engine);
    // Each frame asks for 2 seconds, but DeltaTime reports no more than 1/3. Quitting after frame
    // 3 ends the run there, below the limit of 10, and Run returns the frames done.
    runner.SetFixedDelta(2.0);
    runner.SetAfterFrame([&](std::int32_t frame) {
        if (frame == 3) {
            Application::Quit();
        }
    });
    EXPECT_EQ(runner.Run(10), 3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(Time::FrameCount(), 3);
}
