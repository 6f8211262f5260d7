// The game's executable: a start component loads "s_Bootstrap", whose initializer loads the
// loading scene and runs the start-up. In a window where a display exists, headless otherwise.
// With --autoplay a bot plays: it accepts the terms, picks skills, taps enemies and prints a line
// per level.
#include "Autoplay/AutoplayBot.h"
#include "Bootstrapping/BootstrapScenes.h"
#include "Bootstrapping/DebugScenes.h"
#include "Bootstrapping/GameScenes.h"
#include "Bootstrapping/RunRandom.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SdlWindowRenderer.h"
#include "services/cloud/CloudBackend.h"
#include "services/crashreporting/CrashReporter.h"
#include "system/CultureInfo.h"
#include "system/DateTimeOffset.h"
#include "system/Format.h"
#include "system/Log.h"

#include <SDL_events.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// What the command line asked for. A default of -1 frames means no limit and 0 levels means none
// was given; Parse refuses both as typed values, so they can't be confused with a request.
struct Options {
    bool headless = false;
    std::int32_t frames = -1;
    std::string data;
    std::uint64_t seed = 0;
    // Needed beside the number because 0 is a seed one may ask for; cultureGiven likewise, as an
    // empty tag stands for the invariant culture.
    bool seedGiven = false;
    std::string screenshot;
    std::string culture;
    bool cultureGiven = false;
    bool autoplay = false;
    bool debugMenu = false;
    std::int32_t levels = 0;
    std::optional<sys::DateTimeOffset> clockStart;
};

// Where a headless run's wall clock starts unless --clock-start says otherwise.
constexpr const char* DefaultClockStart = "2025-01-01T12:00:00Z";
// The last runs' logs kept in the data folder, and the size at which one stops.
constexpr int KeptLogs = 5;
constexpr std::uintmax_t MaxLogBytes = 4u << 20;

// Hands the code back so that a caller can print and return in one statement: 0 on standard output
// for --help, 2 on standard error for a bad argument.
int Usage(std::FILE* out, int code) {
    std::fprintf(out,
                 "usage: ringfort [options]\n"
                 "  --headless           run without a window (also when no display exists)\n"
                 "  --frames N           stop after N frames (0 to 2147483647)\n"
                 "  --data DIR           keep saves, settings, reports and the log in DIR\n"
                 "  --seed N             seed the run's random sources (0 to 18446744073709551615)\n"
                 "  --clock-start TIME   start the wall clock at TIME (2025-01-01T12:00:00Z); headless\n"
                 "                       runs start there by default, windowed ones use the real clock\n"
                 "  --culture TAG        format numbers and dates as in TAG (\"de-DE\"; \"\" for invariant)\n"
                 "  --screenshot FILE    after the last frame, write it to FILE (PNG); needs --frames\n"
                 "  --autoplay           a bot plays the levels and prints a line per level\n"
                 "  --levels N           with --autoplay: quit after N levels (1 to 2147483647)\n"
                 "  --debug-menu         the F12 key opens the testers' debug menu\n"
                 "  --help               show this text\n");
    return code;
}

// A whole decimal number from 0 to `max`: digits only, no sign.
bool ParseWhole(const std::string& text, std::uint64_t max, std::uint64_t& out) {
    if (text.empty()) {
        return false;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so the value can't wrap. With max 2147483647 and 214748364
        // read so far, a 7 passes because (max - 7) / 10 is 214748364, while an 8 gives 214748363
        // and is refused. A max below 9 would let the subtraction itself wrap.
        if (value > (max - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    out = value;
    return true;
}

int Refuse(const std::string& message) {
    std::fprintf(stderr, "ringfort: %s\n", message.c_str());
    return 2;
}

// Returns -1 when the arguments are good, else the exit code.
int Parse(int argc, char** argv, Options& options) {
    // Arguments are taken from left to right and the first bad one ends the run, so --help wins
    // over mistakes behind it but not over those before it.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return Usage(stdout, 0);
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--autoplay") {
            options.autoplay = true;
            continue;
        }
        if (arg == "--debug-menu") {
            options.debugMenu = true;
            continue;
        }
        const bool takesValue = arg == "--frames" || arg == "--data" || arg == "--seed" ||
                                arg == "--culture" || arg == "--screenshot" || arg == "--clock-start" ||
                                arg == "--levels";
        if (!takesValue) {
            std::fprintf(stderr, "ringfort: bad argument '%s'\n", arg.c_str());
            return Usage(stderr, 2);
        }
        if (i + 1 >= argc) {
            return Refuse(arg + " needs a value");
        }
        // The next argument is the value whatever it looks like: --data --headless names a folder
        // called --headless.
        const std::string value = argv[++i];
        std::uint64_t number = 0;
        if (arg == "--frames") {
            if (!ParseWhole(value, std::numeric_limits<std::int32_t>::max(), number)) {
                return Refuse("--frames needs a whole number from 0 to 2147483647, not '" + value + "'");
            }
            options.frames = static_cast<std::int32_t>(number);
        } else if (arg == "--seed") {
            if (!ParseWhole(value, std::numeric_limits<std::uint64_t>::max(), number)) {
                return Refuse("--seed needs a whole number from 0 to 18446744073709551615, not '" + value +
                              "'");
            }
            options.seed = number;
            options.seedGiven = true;
        } else if (arg == "--levels") {
            // Zero is what options.levels holds when --levels is left out, so it is refused as a
            // value.
            if (!ParseWhole(value, std::numeric_limits<std::int32_t>::max(), number) || number == 0) {
                return Refuse("--levels needs a whole number from 1 to 2147483647, not '" + value + "'");
            }
            options.levels = static_cast<std::int32_t>(number);
        } else if (arg == "--data") {
            if (value.empty()) {
                return Refuse("--data needs a folder");
            }
            options.data = value;
        } else if (arg == "--culture") {
            options.culture = value;
            options.cultureGiven = true;
            if (!sys::CultureInfo::Exists(options.culture)) {
                return Refuse("unknown culture '" + options.culture + "'");
            }
        } else if (arg == "--clock-start") {
            options.clockStart = sys::DateTimeOffset::TryParse(value);
            if (!options.clockStart) {
                return Refuse("--clock-start needs a moment such as 2025-01-01T12:00:00Z, not '" + value +
                              "'");
            }
        } else {
            // What is left is --screenshot. An option added to takesValue needs a branch of its
            // own before this one, or its value would end up as the screenshot file.
            if (value.empty()) {
                return Refuse("--screenshot needs a file");
            }
            options.screenshot = value;
        }
    }
    // Checks between options wait until all have been read, so their order on the command line
    // doesn't matter.
    if (options.levels > 0 && !options.autoplay) {
        std::fprintf(stderr, "ringfort: --levels needs --autoplay\n");
        return 2;
    }
    // A run without a frame count has no last frame to take the picture after.
    if (!options.screenshot.empty() && options.frames < 0) {
        return Refuse("--screenshot needs --frames N");
    }
    if (!options.screenshot.empty() && options.frames == 0) {
        return Refuse("--screenshot needs at least one frame (--frames 1 or more)");
    }
    return -1;
}

// Makes the data folder and checks that files can be written in it.
bool PrepareDataFolder(const std::string& path, std::string& why) {
    std::error_code ec;
    // The return value is false for a folder that already exists, so the error code decides.
    std::filesystem::create_directories(path, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(path, ec)) {
        why = "not a folder";
        return false;
    }
    // The process number keeps two runs on the same folder from using one probe name, and O_EXCL
    // refuses a file that is already there instead of overwriting it.
    const std::string probe = path + "/.write-check-" + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const bool written = ::write(fd, "x", 1) == 1;
    // close and unlink may set errno themselves, so the reason for a failed write is saved first.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) {
        why = std::strerror(writeError);
        return false;
    }
    return true;
}

bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The signal that asked the run to stop (0: none yet).
std::atomic<int> stopSignal{0};
extern "C" void OnStopSignal(int signal) {
    // A signal handler may do very little, and logging or quitting isn't part of it; the number is
    // stored here and acted on between frames by StopRequestedBySignal.
    stopSignal = signal;
}

// Once a stop signal came: one line saying so, and the run ends as a quit does, with the shell's
// code for that signal.
bool StopRequestedBySignal(engine::Engine& engine) {
    const int signal = stopSignal.load();
    if (signal == 0) {
        return false;
    }
    // Logs and quits once, and leaves the exit code of a quit already under way alone. SIGINT is 2
    // and gives 130, SIGTERM is 15 and gives 143.
    if (!engine.App().QuitRequested()) {
        sys::Log::Info(std::string("Stopping: ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") +
                       " received; the run ends as a quit does");
        engine.App().Quit(128 + signal);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    // Negative is the go-ahead because 0 is already the exit code of --help.
    if (int code = Parse(argc, argv, options); code >= 0) {
        return code;
    }
    // Decided before the clock is set up, so a run that lacks a display also gets the fixed start
    // time of a headless one.
    if (!DisplayAvailable()) {
        options.headless = true;
    }
    if (options.cultureGiven) {
        sys::CultureInfo::SetCurrentCulture(sys::CultureInfo::Get(options.culture));
    }
    if (options.data.empty()) {
        options.data = engine::ApplicationState::DefaultPersistentDataPath();
    }
    if (std::string why; !PrepareDataFolder(options.data, why)) {
        std::fprintf(stderr, "ringfort: cannot use the data folder '%s': %s\n", options.data.c_str(),
                     why.c_str());
        return 1;
    }
    // From here on a signal during start-up is remembered and ends the run once the frame loop
    // looks.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    if (!options.seedGiven) {
        // The steady clock differs from run to run; the seed is logged below, so that its draws
        // can be repeated with --seed.
        options.seed =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.persistentDataPath = options.data;
    engine::Engine engine(engineOptions);
    // --clock-start applies to windowed runs too. With neither it nor headless, the engine's clock
    // is left alone.
    if (options.clockStart) {
        engine.StartWallClockAt(*options.clockStart);
    } else if (options.headless) {
        engine.StartWallClockAt(sys::DateTimeOffset::Parse(DefaultClockStart));
    }

    const std::string logFile = options.data + "/ringfort.log";
    sys::Ref<sys::FileLogSink> fileLog;
    try {
        // Old logs are moved on before the new one is opened under the same name. If either of
        // these steps throws, fileLog stays empty and the game runs without a log file.
        sys::FileLogSink::Rotate(logFile, KeptLogs);
        fileLog = sys::MakeRef<sys::FileLogSink>(logFile, MaxLogBytes);
        sys::Log::AddSink(fileLog);
    } catch (const std::exception& e) {
        sys::Log::Warning("The log goes only to standard error: " + std::string(e.what()));
    }
    // Takes the sink out on each way out of main from here, the early return included. It is
    // destroyed before the engine and after the locals declared below it, so what those log while
    // being destroyed still reaches the file.
    struct LogFileScope {
        sys::Ref<sys::FileLogSink> sink;
        ~LogFileScope() {
            if (sink) {
                sys::Log::RemoveSink(sink);
            }
        }
    } logFileScope{fileLog};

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
        // Both the reference and the object behind it may be empty; the entry step then gets no
        // random source here and start-up goes on.
        if (runner->bootstrapEntry && runner->bootstrapEntry->Value()) {
            runner->bootstrapEntry->Value()->random = random;
            runner->bootstrapEntry->Value()->runner = runner;
        }
    } catch (const std::exception& e) {
        sys::Log::Exception(e);
        return 1;
    }
    // Subscribed before the start scene is loaded, so that a quick completion isn't missed. 0.4567
    // seconds is logged as 457 ms.
    auto completed =
        runner->OnCompleted()->Subscribe([](const Kavo::Bootstrap::BootstrapRunner::Completion& done) {
            sys::Log::Info(sys::Format("Bootstrapping completed in {0} ms after {1} retries",
                                       static_cast<std::int64_t>(std::llround(done.seconds * 1000.0)),
                                       done.retryCount));
        });
    boot::RegisterBootstrapScenes(engine.Scenes(), runner);
    boot::RegisterGameScenes(engine.Scenes(), engine.Assets());
    engine.Scenes().LoadScene(boot::StartSceneName);
    if (options.debugMenu) {
        boot::EnableDebugMenuKey();
    }

    std::unique_ptr<Kavo::Ringfort::Autoplay::AutoplayBot> bot;
    if (options.autoplay) {
        Kavo::Ringfort::Autoplay::AutoplaySettings settings;
        // The bot gets the run's seed too, so --seed covers both the game and its player.
        settings.seed = options.seed;
        settings.acceptButtonNames = {"AcceptButton"};
        settings.levelsToPlay = options.levels;
        bot = std::make_unique<Kavo::Ringfort::Autoplay::AutoplayBot>(
            engine, Kavo::Ringfort::Autoplay::AutoplayModels::FromRunner(runner), settings);
        bot->Start();
    }

    // The window's event listener holds a reference to this, so it is declared before the renderer
    // and outlives it.
    bool minimised = false;
    auto renderer = engine::CreateRenderer(engine, options.headless);
    // CreateRenderer may return nothing, and a renderer without a window can still take
    // screenshots, so the loop below is chosen by the window and not by options.headless.
    const bool windowed = renderer && renderer->IsWindowed();
    if (auto* window = dynamic_cast<engine::SdlWindowRenderer*>(renderer.get())) {
        // An output device added or removed reaches the audio, which re-applies its mixer settings.
        // Only those events: other input must not open a sound device before anything plays.
        window->SetEventListener([&minimised](const SDL_Event& e) {
            if (e.type == SDL_AUDIODEVICEADDED || e.type == SDL_AUDIODEVICEREMOVED) {
                engine::AudioSystem::Current().HandleSdlEvent(e);
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                minimised = true;
            } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                                     e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                                     e.window.event == SDL_WINDOWEVENT_MAXIMIZED)) {
                minimised = false;
            }
        });
    }

    // Stays true when no picture was asked for; a missing renderer or a failed save turns it false
    // and makes the exit code 1.
    bool screenshotOk = true;
    auto takeScreenshot = [&] {
        if (options.screenshot.empty()) {
            return;
        }
        screenshotOk = renderer && renderer->SaveScreenshot(options.screenshot);
    };

    if (!windowed) {
        engine::HeadlessRunner headless(engine);
        // Each frame counts as 1/60 s of game time however long it took, which a replay by seed
        // relies on.
        headless.SetFixedDelta(1.0 / 60.0);
        // Without a frame count the game keeps the pace of a real device until it is stopped; the
        // bot plays as fast as it can, so that a seed replays the same.
        headless.SetRealTime(options.frames < 0 && !options.autoplay);
        headless.SetAfterFrame([&](std::int32_t frame) {
            if (frame == options.frames) {
                takeScreenshot();
            }
            StopRequestedBySignal(engine);
        });
        headless.Run(options.frames);
    } else {
        using clock = std::chrono::steady_clock;
        // The game's target frame rate paces the window; 60 until the game sets one.
        auto frameTime = [&engine] {
            // 30 frames a second gives 33333 microseconds and 60 gives 16666; zero, which can't be
            // divided by, and negative rates count as 60.
            const int fps = engine.App().TargetFrameRate();
            return std::chrono::microseconds(1000000 / (fps > 0 ? fps : 60));
        };
        auto last = clock::now();
        std::int32_t frame = 0;
        while (options.frames < 0 || frame < options.frames) {
            // Events are pumped first, so a minimise or a close takes effect before this frame is
            // stepped.
            if (!renderer->PumpEvents(engine) || StopRequestedBySignal(engine) ||
                engine.App().QuitRequested()) {
                break;
            }
            if (minimised != engine.IsApplicationPaused()) {
                engine.SetApplicationPaused(minimised);
            }
            if (minimised) {
                // As a phone's in the background, the loop stands still; the first frame back sees
                // the whole absence in its real delta.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                // Neither frame nor last moves, so time in the background uses up none of
                // --frames.
                continue;
            }
            // Counted before the step, so it equals --frames on the last pass.
            ++frame;
            const auto now = clock::now();
            engine.Step(std::chrono::duration<double>(now - last).count());
            // Set to the moment before the step, so the time spent stepping and drawing is part of
            // the next delta.
            last = now;
            renderer->Render();
            // Comes after Render, so that the file shows this frame.
            if (frame == options.frames) {
                takeScreenshot();
            }
            // The target counts from the start of the frame: at 60 a second, 6 ms of work leaves
            // about 10.7 ms to sleep, and a frame over its time doesn't sleep.
            std::this_thread::sleep_until(now + frameTime());
        }
        engine.Shutdown();
    }
    if (bot) {
        bot->Stop();
    }
    completed->Dispose();
    // A failed screenshot outweighs the exit code the game asked for.
    if (!screenshotOk) {
        return 1;
    }
    return engine.App().ExitCode();
}
