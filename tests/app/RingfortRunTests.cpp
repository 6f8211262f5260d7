#include "support/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

struct Run {
    int code = -1;
    std::string output;
};

// Runs the game headless in a fresh data folder; arguments are fixed strings of this file.
Run Ringfort(const testsupport::TempDir& dir, const std::string& args) {
    const std::string log = dir.File("out.txt");
    const std::string command = std::string("'") + RINGFORT_BINARY + "' --headless --data '" + dir.Path() +
                                "' " + args + " > '" + log + "' 2>&1";
    Run run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

} // namespace

TEST(Ringfort, HeadlessRunCompletesTheStartUp) {
    testsupport::TempDir dir;
    auto run = Ringfort(dir, "--frames 600 --seed 7");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("Bootstrapper BootstrapProjectInternal completed in"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Bootstrapping completed in 0 seconds after 0 retries"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Exception]"), std::string::npos) << run.output;
}

TEST(Ringfort, HelpAndBadArguments) {
    testsupport::TempDir dir;
    auto help = Ringfort(dir, "--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
    EXPECT_EQ(Ringfort(dir, "--frames x").code, 2);
}

TEST(Ringfort, ScreenshotOfTheLoadingScene) {
    testsupport::TempDir dir;
    const std::string file = dir.File("f.png");
    auto run = Ringfort(dir, "--frames 120 --screenshot '" + file + "'");
    if (run.output.find("this build has no renderer") != std::string::npos) {
        GTEST_SKIP() << "the renderers are not built yet";
    }
    EXPECT_EQ(run.code, 0) << run.output;
    std::ifstream png(file, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}
