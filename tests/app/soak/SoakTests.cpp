// The soak run: the bot plays 200 levels in this process, headless, on the virtual clock. Nothing
// the game keeps may grow with the levels played: the resident memory after level 200 stays within
// 5 % of that after level 20 (by then every scene, pool and cache has been made once).
#include "Autoplay/AutoplayBot.h"
#include "app/InProcessGame.h"
#include "services/performance/SystemMemory.h"
#include "support/TestSupport.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace autoplay = Kavo::Ringfort::Autoplay;

double ResidentMegabytes() {
    return static_cast<double>(services::SystemMemory::ResidentBytes()) / (1024.0 * 1024.0);
}

TEST(RingfortSoak, TwoHundredLevelsKeepResidentMemoryFlat) {
    constexpr std::size_t Levels = 200;
    constexpr std::size_t Baseline = 20;
    sys::Log::SetStderrMinimumLevel(sys::LogLevel::Warning);
    testsupport::TempDir data;
    apptests::Game game(data.Path());
    autoplay::AutoplaySettings settings;
    settings.seed = 1;
    settings.acceptButtonNames = {"AcceptButton"};
    settings.output = [](const std::string&) {};
    autoplay::AutoplayBot bot(*game.engine, autoplay::AutoplayModels::FromRunner(game.runner), settings);
    bot.Start();
    double atBaseline = 0.0;
    // At most 600 simulated seconds a level.
    for (std::size_t frame = 0; frame < Levels * 60 * 600 && bot.Results().size() < Levels; ++frame) {
        game.engine->Step(1.0 / 60.0);
        if (atBaseline == 0.0 && bot.Results().size() == Baseline) {
            atBaseline = ResidentMegabytes();
        }
    }
    const double atEnd = ResidentMegabytes();
    bot.Stop();
    ASSERT_EQ(bot.Results().size(), Levels);
    std::size_t won = 0;
    for (const auto& result : bot.Results()) {
        won += result.Won ? 1 : 0;
    }
    RecordProperty("resident MB after level 20", std::to_string(atBaseline));
    RecordProperty("resident MB after level 200", std::to_string(atEnd));
    std::printf("resident memory: %.1f MB after level %zu, %.1f MB after level %zu; %zu of %zu levels won\n",
                atBaseline, Baseline, atEnd, Levels, won, Levels);
    EXPECT_LE(atEnd, atBaseline * 1.05);
}

} // namespace
