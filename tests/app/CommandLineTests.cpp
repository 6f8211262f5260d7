// The game's command line as a new user meets it: refusals with one clear line, a run that can
// be repeated from its log, the log file, screenshots, stop signals.
#include "GameRun.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::size_t LineCount(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) {
        n += c == '\n';
    }
    return n;
}

struct Refusal {
    const char* name;
    std::string args;
    std::string line;
};

} // namespace

TEST(CommandLine, ARunThatCannotDoWhatItWasAskedSaysWhyInOneLine) {
    testsupport::TempDir dir;
    std::ofstream(dir.File("a-file")) << "x";
    const std::vector<Refusal> cases = {
        {"frames beyond 32 bits", "--frames 4294967296",
         "ringfort: --frames needs a whole number from 0 to 2147483647, not '4294967296'\n"},
        {"frames just beyond the range", "--frames 2147483648",
         "ringfort: --frames needs a whole number from 0 to 2147483647, not '2147483648'\n"},
        {"negative frames", "--frames -5",
         "ringfort: --frames needs a whole number from 0 to 2147483647, not '-5'\n"},
        {"negative seed", "--seed -1 --frames 1",
         "ringfort: --seed needs a whole number from 0 to 18446744073709551615, not '-1'\n"},
        {"seed beyond 64 bits", "--seed 18446744073709551616 --frames 1",
         "ringfort: --seed needs a whole number from 0 to 18446744073709551615, not "
         "'18446744073709551616'\n"},
        {"screenshot of no frame", "--frames 0 --screenshot shot.png",
         "ringfort: --screenshot needs at least one frame (--frames 1 or more)\n"},
        {"a value missing", "--frames", "ringfort: --frames needs a value\n"},
        {"bad clock start", "--clock-start yesterday --frames 1",
         "ringfort: --clock-start needs a moment such as 2025-01-01T12:00:00Z, not 'yesterday'\n"},
    };
    for (const auto& c : cases) {
        auto run = apptests::RunGame(dir, c.args);
        EXPECT_EQ(run.code, 2) << c.name;
        EXPECT_EQ(run.output, c.line) << c.name;
    }
    // A data folder that is a file: the later --data wins over the helper's.
    auto run = apptests::RunGame(dir, "--data " + apptests::Quoted(dir.File("a-file")) + " --frames 1");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(LineCount(run.output), 1u) << run.output;
    EXPECT_EQ(run.output.rfind("ringfort: cannot use the data folder '" + dir.File("a-file") + "': ", 0), 0u)
        << run.output;
}

TEST(CommandLine, TheLoggedSeedIsTheOneThatRepeatsTheRun) {
    testsupport::TempDir dir;
    auto run = apptests::RunGame(dir, "--frames 1 --seed 18446744073709551615");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find(": seed 18446744073709551615, data folder " + dir.Path() + ", assets "),
              std::string::npos)
        << run.output;
}

// Headless, the wall clock starts at a fixed moment and moves with the frames: the same seed and
// flags give the same lines, times included.
TEST(CommandLine, TwoHeadlessRunsWithOneSeedLogTheSameLines) {
    testsupport::TempDir dir;
    const std::string args = "--frames 600 --seed 11 --data " + apptests::Quoted(dir.File("data"));
    auto first = apptests::RunGame(dir, args);
    const std::string firstFile = testsupport::ReadFile(dir.File("data/ringfort.log"));
    fs::remove_all(dir.File("data"));
    auto second = apptests::RunGame(dir, args);
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
    EXPECT_EQ(firstFile, testsupport::ReadFile(dir.File("data/ringfort.log")));
    EXPECT_EQ(first.output, firstFile);
    EXPECT_EQ(first.output.rfind("2025-01-01T12:00:00.000Z [Info] Ringfort ", 0), 0u) << first.output;

    fs::remove_all(dir.File("data"));
    auto later = apptests::RunGame(dir, args + " --clock-start 2030-06-01T08:30:00Z");
    EXPECT_EQ(later.output.rfind("2030-06-01T08:30:00.000Z [Info] Ringfort ", 0), 0u) << later.output;
}

// A headless run shows no picture and plays no sound, so the image and sound libraries and the codecs
// only they bring are never loaded (the loader lists what it loads). Text is still measured with the
// font library, which brings SDL itself.
TEST(CommandLine, AHeadlessRunLoadsNoImageOrSoundLibrary) {
    testsupport::TempDir dir;
    setenv("LD_DEBUG", "files", 1);
    auto run = apptests::RunGame(dir, "--frames 60 --data " + apptests::Quoted(dir.File("data")));
    unsetenv("LD_DEBUG");
    ASSERT_EQ(run.code, 0) << run.output;
    ASSERT_NE(run.output.find("libstdc++"), std::string::npos) << run.output;
    for (const char* library : {"libSDL2_image", "libSDL2_mixer", "libjpeg", "libtiff", "libwebp",
                                "libfluidsynth", "libmodplug", "libopusfile"}) {
        EXPECT_EQ(run.output.find(library), std::string::npos) << library;
    }
}

TEST(CommandLine, TheDataFolderKeepsTheLastFiveRunsLogs) {
    testsupport::TempDir dir;
    for (int seed = 1; seed <= 7; ++seed) {
        ASSERT_EQ(apptests::RunGame(dir, "--frames 1 --seed " + std::to_string(seed)).code, 0);
    }
    EXPECT_NE(testsupport::ReadFile(dir.File("ringfort.log")).find(": seed 7,"), std::string::npos);
    for (int older = 1; older <= 4; ++older) {
        const std::string file = dir.File("ringfort." + std::to_string(older) + ".log");
        EXPECT_NE(testsupport::ReadFile(file).find(": seed " + std::to_string(7 - older) + ","),
                  std::string::npos)
            << file;
    }
    EXPECT_FALSE(fs::exists(dir.File("ringfort.5.log")));
}

// Every pixel of a screenshot is opaque, also while the loading screen fades out.
TEST(CommandLine, ScreenshotsAreOpaque) {
    testsupport::TempDir dir;
    for (int frames : {30, 330, 345, 360}) {
        const std::string file = dir.File("shot.png");
        auto run = apptests::RunGame(dir, "--frames " + std::to_string(frames) + " --seed 3 --screenshot " +
                                              apptests::Quoted(file));
        ASSERT_EQ(run.code, 0) << run.output;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        int translucent = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                translucent += row[x * 4 + 3] != 255;
            }
        }
        SDL_FreeSurface(rgba);
        EXPECT_EQ(translucent, 0) << "frame " << frames;
    }
}

// A screenshot that cannot be written fails the run, and leaves nothing half written behind.
TEST(CommandLine, AFailedScreenshotIsAnErrorAndLeavesNoFileBehind) {
    testsupport::TempDir dir;
    auto missingFolder =
        apptests::RunGame(dir, "--frames 1 --screenshot " + apptests::Quoted(dir.File("no/shot.png")));
    EXPECT_EQ(missingFolder.code, 1);
    EXPECT_NE(missingFolder.output.find("[Error] Cannot write the screenshot " + dir.File("no/shot.png")),
              std::string::npos)
        << missingFolder.output;

    // In the place of the picture stands a folder with a file in it: the rename over it fails.
    fs::create_directories(dir.File("taken"));
    std::ofstream(dir.File("taken/keep")) << "kept";
    auto taken = apptests::RunGame(dir, "--frames 1 --screenshot " + apptests::Quoted(dir.File("taken")));
    EXPECT_EQ(taken.code, 1);
    EXPECT_EQ(testsupport::ReadFile(dir.File("taken/keep")), "kept");
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("taken.tmp"), std::string::npos) << entry.path();
    }
}

TEST(CommandLine, AStopSignalEndsTheRunAsAQuitDoes) {
    for (const char* signal : {"INT", "TERM"}) {
        testsupport::TempDir dir;
        // Without --frames the run goes on in real time until the signal.
        const std::string command = "env -u RINGFORT_ASSETS " + apptests::Quoted(RINGFORT_BINARY) +
                                    " --headless --seed 5 --data " + apptests::Quoted(dir.Path()) + " > " +
                                    apptests::Quoted(dir.File("out.txt")) + " 2>&1 & pid=$!; " +
                                    // The first log line comes after the handlers are set (a
                                    // sanitized build starts slowly).
                                    "for i in $(seq 300); do grep -q ' seed 5' " +
                                    apptests::Quoted(dir.File("out.txt")) +
                                    " && break; sleep 0.1; done; kill -" + signal + " $pid; wait $pid";
        const int status = std::system(("sh -c " + apptests::Quoted(command)).c_str());
        const std::string output = testsupport::ReadFile(dir.File("out.txt"));
        ASSERT_TRUE(WIFEXITED(status)) << output;
        EXPECT_EQ(WEXITSTATUS(status), std::string(signal) == "INT" ? 130 : 143) << output;
        EXPECT_NE(output.find(std::string("[Info] Stopping: SIG") + signal +
                              " received; the run ends as a quit does"),
                  std::string::npos)
            << output;
    }
}

TEST(CommandLine, EngineDemoRefusesABadFrameCount) {
    for (const char* frames : {"0", "abc", "-5", "99999999999"}) {
        const std::string command =
            std::string("'") + ENGINE_DEMO_BINARY + "' --frames " + frames + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << frames;
        EXPECT_EQ(WEXITSTATUS(status), 2) << frames;
    }
    const std::string good = std::string("'") + ENGINE_DEMO_BINARY + "' --frames 3 > /dev/null 2>&1";
    EXPECT_EQ(std::system(good.c_str()), 0);
}
