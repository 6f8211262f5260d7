// engine-demo: runs a small scene headless for a number of frames and logs, frame by frame, what
// its objects do: a routine blinking a light, a button pressed by injected input that loads a
// second scene additively, and the back key closing that scene again.
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace engine;

namespace {

void Note(const std::string& text) {
    std::printf("[frame %3d] %s\n", Time::FrameCount(), text.c_str());
}

std::string Where(const GameObject& go) {
    std::string path = go.Name();
    // Walks up to the root and puts each parent in front, so the light comes out as
    // World/Lamp/Light.
    for (GameObject* p = go.ParentObject(); p; p = p->ParentObject()) {
        path = p->Name() + "/" + path;
    }
    return path;
}

// Turns its object about z a little every frame.
class Spinner : public Behaviour {
protected:
    void Start() override { Note(Where(*Owner()) + " starts spinning"); }
    void Update() override {
        auto t = GetTransform();
        // 90 degrees a second times the frame's delta; at the demo's fixed 1/30 s that is 3
        // degrees a frame.
        t->SetLocalEulerAngles({0, 0, t->LocalEulerAngles().z + 90.0f * Time::DeltaTime()});
    }
};

// A routine that switches its child light on and off every quarter second, four times.
class Blinker : public Behaviour {
protected:
    // Blink takes child 0 when it starts, so the light must already hang below this object by
    // then.
    void OnEnable() override { StartRoutine(Blink(4)); }

private:
    Routine Blink(int times) {
        auto light = GetTransform()->GetChild(0)->GetGameObject();
        for (int i = 0; i < times; ++i) {
            // Switches the child, not the object that runs the routine. From the off state
            // BuildDemo sets, four passes give on, off, on, off, and the routine ends after about
            // a second.
            light->SetActive(!light->ActiveSelf());
            Note(Where(*light) + (light->ActiveSelf() ? " on" : " off"));
            co_await tasks::Delay(0.25);
        }
        Note("blinking done");
    }
};

// A screen rectangle that takes taps; the first tap loads the overlay scene additively.
class OverlayButton : public Behaviour, public IPointerTarget, public IPointerClickHandler {
public:
    bool HitTest(Vector2 p, RaycastResult&) const override {
        // Edges count as inside; the bot's tap at (200, 150) is the middle of this rectangle.
        return p.x >= 100 && p.x <= 300 && p.y >= 100 && p.y <= 200;
    }
    void OnPointerClick(PointerEventData& e) override {
        Note("button clicked at (" + std::to_string(int(e.position.x)) + ", " +
             std::to_string(int(e.position.y)) + ")");
        // A tap during a load is logged but starts no second one. The flag falls once the scene is
        // open, so a later tap loads again.
        if (!loading_) {
            loading_ = true;
            StartRoutine(OpenOverlay());
        }
    }

private:
    Routine OpenOverlay() {
        Note("loading s_Overlay additively");
        co_await SceneManager::LoadSceneAsync("s_Overlay", LoadSceneMode::Additive);
        Note("s_Overlay loaded; scenes open: " + std::to_string(SceneManager::SceneCount()));
        loading_ = false;
    }
    bool loading_ = false;
};

// In the overlay scene: Escape (the back button) closes the scene.
class CloseOnBack : public Behaviour {
protected:
    void Awake() override { Note("overlay awake in scene " + Owner()->GetScene()->Name()); }
    void Update() override {
        // The key check alone would start another unload if Escape went down again before the
        // scene is gone.
        if (Input::GetKeyDown(KeyCode::Escape) && !closing_) {
            closing_ = true;
            Note("back pressed: unloading s_Overlay");
            Close().Forget();
        }
    }
    void OnDestroy() override { Note("overlay destroyed"); }

private:
    static tasks::Task<> Close() {
        // The unload destroys this component while the coroutine is still waiting, so Close is
        // static and uses no member; Forget lets it run on without an awaiter.
        co_await SceneManager::UnloadSceneAsync("s_Overlay");
        Note("s_Overlay unloaded; scenes open: " + std::to_string(SceneManager::SceneCount()));
    }
    bool closing_ = false;
};

// Plays as a player would: taps the button, then presses back.
class Bot : public Behaviour {
protected:
    void Update() override {
        auto& input = Engine::Current().GetInput();
        // Frame numbers are compared for equality, so each input goes in once. The seven frames
        // between them give the overlay time to load; before that no component listens for Escape.
        if (Time::FrameCount() == 5) {
            Note("bot taps (200, 150)");
            input.InjectClick({200, 150});
        }
        if (Time::FrameCount() == 12) {
            Note("bot presses Escape");
            input.InjectKeyPress(KeyCode::Escape);
        }
    }
};

void BuildDemo(Scene&) {
    // World must be the first root and Spinner its first child: main reaches them by index 0. It
    // also looks up Lamp/Light and Spinner by name, so a rename here has to be made there too.
    auto world = GameObject::Create("World");
    auto spinner = GameObject::Create("Spinner", world->GetTransform());
    spinner->AddComponent<Spinner>();
    auto lamp = GameObject::Create("Lamp", world->GetTransform());
    lamp->GetTransform()->SetLocalPosition({2, 0, 0});
    auto light = GameObject::Create("Light", lamp->GetTransform());
    // Set before the Blinker is added, so that its first switch turns the light on.
    light->SetActive(false);
    lamp->AddComponent<Blinker>();
    GameObject::Create("Button", world->GetTransform())->AddComponent<OverlayButton>();
    GameObject::Create("Bot")->AddComponent<Bot>();
}

void BuildOverlay(Scene&) {
    GameObject::Create("Overlay")->AddComponent<CloseOnBack>();
}

int Usage(int code) {
    std::fprintf(code == 0 ? stdout : stderr, "usage: engine-demo [--frames N] [--realtime] [--data DIR]\n");
    return code;
}

} // namespace

int main(int argc, char** argv) {
    int frames = 30;
    bool realTime = false;
    std::string data;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // As the last argument, --frames has no value and falls through to the usage text with
        // exit code 2; the same goes for --data.
        if (arg == "--frames" && i + 1 < argc) {
            // 1 to 100000 frames, digits only: the demo's scene needs at least one frame.
            const char* text = argv[++i];
            char* end = nullptr;
            errno = 0;
            const long n = std::strtol(text, &end, 10);
            // strtol skips leading blanks and takes a sign, so the first character is checked
            // apart. That also refuses an empty text; the end check refuses 12x, and errno a
            // number too large for long.
            if (*text < '0' || *text > '9' || *end != '\0' || errno != 0 || n < 1 || n > 100000) {
                std::fprintf(stderr,
                             "engine-demo: --frames needs a whole number from 1 to 100000, not '%s'\n", text);
                return 2;
            }
            frames = static_cast<int>(n);
        } else if (arg == "--realtime") {
            realTime = true;
        } else if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (arg == "--help") {
            return Usage(0);
        } else {
            return Usage(2);
        }
    }

    EngineOptions options;
    options.headless = true;
    options.persistentDataPath = data;
    Engine engine(options);
    engine.Scenes().Register("s_Demo", BuildDemo);
    engine.Scenes().Register("s_Overlay", BuildOverlay);
    engine.Scenes().LoadScene("s_Demo");

    HeadlessRunner runner(engine);
    // At this step the default 30 frames come to one second of game time, however long they take
    // to run.
    runner.SetFixedDelta(1.0 / 30.0);
    runner.SetRealTime(realTime);
    runner.SetAfterFrame([&](std::int32_t frame) {
        // Null while the scene isn't open, in which case the status line is left out.
        auto demo = SceneManager::GetSceneByName("s_Demo");
        auto world = demo ? demo->GetRootGameObjects()[0]->GetTransform() : nullptr;
        if (world) {
            bool lit = world->Find("Lamp/Light")->GetGameObject()->ActiveSelf();
            char line[160];
            std::snprintf(line, sizeof line, "end of frame: scenes open %zu, light %s, spinner %.1f deg",
                          SceneManager::SceneCount(), lit ? "on" : "off",
                          world->Find("Spinner")->LocalEulerAngles().z);
            Note(line);
        }
        if (frame == 1) {
            auto scene = SceneManager::GetActiveScene();
            std::string roots;
            for (const auto& r : scene->GetRootGameObjects()) {
                roots += " " + r->Name();
            }
            Note("scene " + scene->Name() + " roots:" + roots);
        }
    });
    int ran = runner.Run(frames);
    auto spinner =
        SceneManager::GetSceneByName("s_Demo")->GetRootGameObjects()[0]->GetTransform()->GetChild(0);
    std::printf("ran %d frames; spinner at %.1f degrees; scenes open: %zu\n", ran,
                spinner->LocalEulerAngles().z, SceneManager::SceneCount());
    return engine.App().ExitCode();
}
