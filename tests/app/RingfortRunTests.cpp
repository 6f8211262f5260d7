/*
 * Runs the game through RunGame with command-line arguments and judges it from outside, by exit
 * code, printed output and the PNG it writes. The screenshot tests share ExpectWholeLoadingScene,
 * which reads the picture back with ReadPicture and compares its size and four corners with the
 * loading screen's backdrop. The windowed variant is skipped where DisplayAvailable finds no
 * display.
 */
#include "GameRun.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using apptests::Run;

Run Ringfort(const testsupport::TempDir& dir, const std::string& args, bool windowed = false) {
    return apptests::RunGame(dir, args, apptests::RunSettings::Windowed(windowed));
}

// A variable that is set but empty counts as unset.
bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

using Rgb = std::array<int, 3>;

struct Picture {
    int width = 0;
    int height = 0;
    std::array<Rgb, 4> corners{}; // top left, top right, bottom left, bottom right
};

// Reads a PNG's size and corner colours; false when it cannot be read.
bool ReadPicture(const std::string& file, Picture& out) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        return false;
    }
    // RGBA32 puts the bytes in the order red, green, blue, alpha on either endianness, so p[0] to
    // p[2] below are the colour whatever format the PNG had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    const int xs[4] = {0, rgba->w - 1, 0, rgba->w - 1};
    const int ys[4] = {0, 0, rgba->h - 1, rgba->h - 1};
    for (int i = 0; i < 4; ++i) {
        // Rows are pitch bytes apart, which can be more than width times 4. In a 1080 pixel wide
        // picture the right corner starts at byte 1079 * 4 = 4316 of its row.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + ys[i] * rgba->pitch;
        const std::uint8_t* p = row + xs[i] * 4;
        out.corners[static_cast<std::size_t>(i)] = {p[0], p[1], p[2]};
    }
    SDL_FreeSurface(rgba);
    return true;
}

// The loading screen's backdrop, (0.11, 0.16, 0.22) in bytes.
constexpr Rgb LoadingBackground{28, 41, 56};

} // namespace

TEST(Ringfort, HeadlessRunCompletesTheStartUp) {
    testsupport::TempDir dir;
    auto run = Ringfort(dir, "--frames 600 --seed 7");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("Bootstrapper BootstrapProjectInternal completed in"), std::string::npos)
        << run.output;
    // Zero retries matters as much as completion: a start-up that failed once and then recovered
    // would still exit with 0.
    EXPECT_NE(run.output.find(" ms after 0 retries"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Exception]"), std::string::npos) << run.output;
}

TEST(Ringfort, HelpAndBadArguments) {
    testsupport::TempDir dir;
    auto help = Ringfort(dir, "--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
    // Exit code 2 stands for arguments the game rejects, here a frame count that is no number and,
    // below, a culture it does not know.
    EXPECT_EQ(Ringfort(dir, "--frames x").code, 2);
    auto unknownCulture = Ringfort(dir, "--culture zz-QQ --frames 1");
    EXPECT_EQ(unknownCulture.code, 2);
    EXPECT_NE(unknownCulture.output.find("unknown culture 'zz-QQ'"), std::string::npos)
        << unknownCulture.output;
    EXPECT_EQ(Ringfort(dir, "--culture de-DE --frames 1").code, 0);
}

// The whole frame at the screen's size, whichever renderer runs: a window scaled to fit the
// desktop must not shrink the picture into a corner.
static void ExpectWholeLoadingScene(bool windowed) {
    testsupport::TempDir dir;
    const std::string file = dir.File("frame.png");
    // Early enough that the loading screen has not begun to fade, even in a slow window run.
    auto run = Ringfort(dir, "--frames 30 --seed 3 --screenshot '" + file + "'", windowed);
    ASSERT_EQ(run.code, 0) << run.output;
    // A run that fell back to no window could still write a correct picture, and the windowed
    // renderer would go untested.
    if (windowed) {
        ASSERT_EQ(run.output.find("Running without a window"), std::string::npos) << run.output;
    }
    Picture picture;
    ASSERT_TRUE(ReadPicture(file, picture)) << IMG_GetError();
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
    const char* names[4] = {"top left", "top right", "bottom left", "bottom right"};
    // A picture drawn too small leaves at least one corner without the backdrop, and names tells
    // which one.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(picture.corners[i], LoadingBackground) << names[i];
    }
}

TEST(Ringfort, HeadlessScreenshotShowsTheWholeLoadingScene) {
    ExpectWholeLoadingScene(false);
}

TEST(Ringfort, WindowScreenshotShowsTheWholeLoadingScene) {
    if (!DisplayAvailable()) {
        GTEST_SKIP() << "no display (DISPLAY and WAYLAND_DISPLAY are unset): run under xvfb-run for the "
                        "windowed screenshot";
    }
    ExpectWholeLoadingScene(true);
}

TEST(Ringfort, ScreenshotOfTheLoadingScene) {
    testsupport::TempDir dir;
    const std::string file = dir.File("f.png");
    auto run = Ringfort(dir, "--frames 120 --screenshot '" + file + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    std::ifstream png(file, std::ios::binary);
    // Zeroed, so that a missing or short file fails the comparison instead of reading stale bytes.
    // A PNG starts with a non-text byte followed by the letters PNG, hence magic + 1.
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}
