#include "GameRun.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A new player's run: the bot accepts the terms, plays level 1 and the program quits after it.
TEST(RingfortAutoplay, AFreshPlayerAcceptsTheTermsAndWinsLevelOne) {
    for (const char* seed : {"1", "2"}) {
        SCOPED_TRACE(seed);
        testsupport::TempDir data;
        apptests::RunSettings settings;
        settings.termsAccepted = false;
        // The frame cap only stops a run that never ends (1000 simulated seconds).
        const auto run = apptests::RunGame(
            data, std::string("--autoplay --levels 1 --frames 60000 --seed ") + seed, settings);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_NE(run.output.find("level 1: won, wave 3/3, "), std::string::npos) << run.output;
        // Shutdown cancels what is still running; that is no error either.
        for (const char* line : {"[Exception]", "[Error]"}) {
            EXPECT_EQ(run.output.find(line), std::string::npos) << run.output;
        }

        const std::string log = ReadAll(data.Path() + "/ringfort.log");
        EXPECT_NE(log.find("Bootstrapper BootstrapAcceptTermsOfService completed"), std::string::npos);
        EXPECT_NE(log.find("Bootstrapping completed"), std::string::npos);
        EXPECT_NE(log.find("[Info] Autoplay level 1: won, wave 3/3, "), std::string::npos) << log;
        EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
        EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
        EXPECT_EQ(log.find("Autoplay: a skill choice is open"), std::string::npos);
    }
}

TEST(RingfortAutoplay, LevelsNeedsAutoplay) {
    testsupport::TempDir data;
    const auto run = apptests::RunGame(data, "--levels 1");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("--levels needs --autoplay"), std::string::npos) << run.output;
}

} // namespace
