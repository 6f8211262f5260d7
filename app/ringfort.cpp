// The game's executable: a start component loads "s_Bootstrap", whose initializer loads the
// loading scene and runs the start-up. In a window where a display exists, headless otherwise.
// With --autoplay a bot plays: it accepts the terms, picks skills, taps enemies and prints a line
// per level.
#include "Autoplay/AutoplayBot.h"
#include "Bootstrapping/BootstrapScenes.h"
#include "Bootstrapping/GameScenes.h"
#include "Bootstrapping/RunRandom.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/AudioSystem.h"
#include "services/cloud/CloudBackend.h"
#include "services/crashreporting/CrashReporter.h"
#include "system/CultureInfo.h"
#include "system/Format.h"
#include "system/Log.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#ifdef RINGFORT_HAS_RENDERER
#include "engine/render/IRenderer.h"
#include "engine/render/SdlWindowRenderer.h"

#include <SDL_events.h>
#endif

namespace {

struct Options {
    bool headless = false;
    std::int32_t frames = -1;
    std::string data;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string screenshot;
    std::string culture;
    bool cultureGiven = false;
    bool autoplay = false;
    std::int32_t levels = 0;
};

int Usage(std::FILE* out, int code) {
    std::fprintf(out,
                 "usage: ringfort [options]\n"
                 "  --headless         run without a window (also when no display exists)\n"
                 "  --frames N         stop after N frames\n"
                 "  --data DIR         keep saves, settings and reports in DIR\n"
                 "  --seed N           seed the run's random source\n"
                 "  --culture TAG      format numbers and dates as in TAG (\"de-DE\"; \"\" for invariant)\n"
                 "  --screenshot FILE  after the last frame, write it to FILE (PNG); needs --frames\n"
                 "  --autoplay         a bot plays the levels and prints a line per level\n"
                 "  --levels N         with --autoplay: quit after N levels\n"
                 "  --help             show this text\n");
    return code;
}

bool ParseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

// Returns -1 when the arguments are good, else the exit code.
int Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            return Usage(stdout, 0);
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && hasValue && ParseNumber(argv[i + 1], number) && number >= 0) {
            options.frames = static_cast<std::int32_t>(number);
            ++i;
        } else if (arg == "--data" && hasValue) {
            options.data = argv[++i];
        } else if (arg == "--seed" && hasValue && ParseNumber(argv[i + 1], number)) {
            options.seed = static_cast<std::uint64_t>(number);
            options.seedGiven = true;
            ++i;
        } else if (arg == "--culture" && hasValue) {
            options.culture = argv[++i];
            options.cultureGiven = true;
            if (!sys::CultureInfo::Exists(options.culture)) {
                std::fprintf(stderr, "ringfort: unknown culture '%s'\n", options.culture.c_str());
                return 2;
            }
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--levels" && hasValue && ParseNumber(argv[i + 1], number) && number > 0) {
            options.levels = static_cast<std::int32_t>(number);
            ++i;
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "ringfort: bad argument '%s'\n", arg.c_str());
            return Usage(stderr, 2);
        }
    }
    if (options.levels > 0 && !options.autoplay) {
        std::fprintf(stderr, "ringfort: --levels needs --autoplay\n");
        return 2;
    }
    if (!options.screenshot.empty() && options.frames < 0) {
        std::fprintf(stderr, "ringfort: --screenshot needs --frames N\n");
        return 2;
    }
    return -1;
}

bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::atomic<bool> interrupted{false};
extern "C" void OnInterrupt(int) {
    interrupted = true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (int code = Parse(argc, argv, options); code >= 0) {
        return code;
    }
    if (!DisplayAvailable()) {
        options.headless = true;
    }
    if (options.cultureGiven) {
        sys::CultureInfo::SetCurrentCulture(sys::CultureInfo::Get(options.culture));
    }
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.persistentDataPath = options.data;
    engine::Engine engine(engineOptions);
    // The run's log in the data folder (the one before kept beside it).
    const std::string logPath = engine.App().PersistentDataPath() + "/ringfort.log";
    std::rename(logPath.c_str(), (engine.App().PersistentDataPath() + "/ringfort-previous.log").c_str());
    auto logFile = sys::MakeRef<sys::FileLogSink>(logPath);
    sys::Log::AddSink(logFile);
    struct LogFileScope {
        sys::Ref<sys::FileLogSink> sink;
        ~LogFileScope() { sys::Log::RemoveSink(sink); }
    } logFileScope{logFile};

    if (!options.seedGiven) {
        options.seed =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    namespace boot = Kavo::Ringfort::Bootstrapping;
    // The run's one random source: the entry step binds it for everything that draws.
    auto random = sys::MakeRef<boot::RunRandom>(options.seed);
    // The engine's global draws (animation start times and the like) come from the same source.
    engine::Random::Scope randomScope(random->Source());
    sys::Log::Info(sys::Format("Ringfort {0}: seed {1}, data folder {2}, assets {3}", engine.App().Version(),
                               std::to_string(options.seed), engine.App().PersistentDataPath(),
                               engine.Assets().Root()));

    services::CrashReporting::SetCurrent(sys::MakeRef<services::LocalCrashReporter>(
        engine.App().PersistentDataPath() + "/crash_reports.jsonl"));
    services::CloudBackend::SetAnalytics(sys::MakeRef<services::LocalCloudAnalytics>(
        engine.App().PersistentDataPath() + "/analytics_events.jsonl"));

    sys::Ref<boot::ProjectBootstrapRunner> runner;
    try {
        boot::RegisterBootstrappingClasses(engine.Assets());
        runner = engine.Assets().Load<boot::ProjectBootstrapRunner>(boot::RunnerAssetPath);
        if (runner->bootstrapEntry && runner->bootstrapEntry->Value()) {
            runner->bootstrapEntry->Value()->random = random;
            runner->bootstrapEntry->Value()->runner = runner;
        }
    } catch (const std::exception& e) {
        sys::Log::Exception(e);
        return 1;
    }
    auto completed =
        runner->OnCompleted()->Subscribe([](const Kavo::Bootstrap::BootstrapRunner::Completion& done) {
            sys::Log::Info(sys::Format("Bootstrapping completed in {0} seconds after {1} retries",
                                       done.seconds, done.retryCount));
        });
    boot::RegisterBootstrapScenes(engine.Scenes(), runner);
    boot::RegisterGameScenes(engine.Scenes(), engine.Assets());
    engine.Scenes().LoadScene(boot::StartSceneName);

    std::unique_ptr<Kavo::Ringfort::Autoplay::AutoplayBot> bot;
    if (options.autoplay) {
        Kavo::Ringfort::Autoplay::AutoplaySettings settings;
        settings.seed = options.seed;
        settings.acceptButtonNames = {"AcceptButton"};
        settings.levelsToPlay = options.levels;
        bot = std::make_unique<Kavo::Ringfort::Autoplay::AutoplayBot>(
            engine, Kavo::Ringfort::Autoplay::AutoplayModels::FromRunner(runner), settings);
        bot->Start();
    }

#ifdef RINGFORT_HAS_RENDERER
    auto renderer = engine::CreateRenderer(engine, options.headless);
    const bool windowed = renderer && renderer->IsWindowed();
    if (auto* window = dynamic_cast<engine::SdlWindowRenderer*>(renderer.get())) {
        // An output device added or removed reaches the audio, which re-applies its mixer settings.
        // Only those events: other input must not open a sound device before anything plays.
        window->SetEventListener([](const SDL_Event& e) {
            if (e.type == SDL_AUDIODEVICEADDED || e.type == SDL_AUDIODEVICEREMOVED) {
                engine::AudioSystem::Current().HandleSdlEvent(e);
            }
        });
    }
#else
    const bool windowed = false;
    if (!options.headless) {
        sys::Log::Info("No window renderer in this build; running headless");
    }
#endif

    bool screenshotOk = true;
    auto takeScreenshot = [&] {
        if (options.screenshot.empty()) {
            return;
        }
#ifdef RINGFORT_HAS_RENDERER
        screenshotOk = renderer && renderer->SaveScreenshot(options.screenshot);
#else
        sys::Log::Error("Cannot write " + options.screenshot + ": this build has no renderer");
        screenshotOk = false;
#endif
    };

    if (!windowed) {
        engine::HeadlessRunner headless(engine);
        headless.SetFixedDelta(1.0 / 60.0);
        // Without a frame count the game keeps the pace of a real device until it is stopped; the
        // bot plays as fast as it can, so that a seed replays the same.
        headless.SetRealTime(options.frames < 0 && !options.autoplay);
        headless.SetAfterFrame([&](std::int32_t frame) {
            if (frame == options.frames) {
                takeScreenshot();
            }
            if (interrupted) {
                engine.App().Quit(0);
            }
        });
        headless.Run(options.frames);
    } else {
#ifdef RINGFORT_HAS_RENDERER
        using clock = std::chrono::steady_clock;
        // The game's target frame rate paces the window; 60 until the game sets one.
        auto frameTime = [&engine] {
            const int fps = engine.App().TargetFrameRate();
            return std::chrono::microseconds(1000000 / (fps > 0 ? fps : 60));
        };
        auto last = clock::now();
        for (std::int32_t frame = 1; options.frames < 0 || frame <= options.frames; ++frame) {
            if (!renderer->PumpEvents(engine) || interrupted || engine.App().QuitRequested()) {
                break;
            }
            const auto now = clock::now();
            engine.Step(std::chrono::duration<double>(now - last).count());
            last = now;
            renderer->Render();
            if (frame == options.frames) {
                takeScreenshot();
            }
            std::this_thread::sleep_until(now + frameTime());
        }
        engine.Shutdown();
#endif
    }
    if (bot) {
        bot->Stop();
    }
    completed->Dispose();
    if (!screenshotOk) {
        return 1;
    }
    return engine.App().ExitCode();
}
