// The energy bar and the energy offer pop-up drawn headless and read back from screenshots.
#include "EnergyPresentationRig.h"
#include "Extensions/TimeSpanExtensions.h"
#include "engine/render/NullRenderer.h"
#include "support/Screenshot.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

using energyui::Rig;
using energyui::T0;
using sys::TimeSpan;
using testsupport::Rgb;
using testsupport::Screenshot;

// Where the rig draws them: the three indicators of the top bar, its timer, and the pop-up.
struct Spot {
    int x, y;
};
constexpr Spot Full{30, 275};
constexpr Spot Infinite{80, 275};
constexpr Spot Finite{130, 275};

// Screenshot request comes before Render, because the render call is what writes the file that is
// read back here. Each shot needs its own name, or it would overwrite an earlier one in the rig's
// directory.
std::unique_ptr<Screenshot> Shoot(Rig& rig, const std::string& name) {
    engine::NullRenderer renderer;
    const std::string path = rig.dir.File(name + ".png");
    renderer.RequestScreenshot(path);
    renderer.Render();
    return std::make_unique<Screenshot>(path);
}

// One sampled pixel stands for the whole indicator. The three channels are summed, so a colour
// such as 0, 200, 0 counts as shown whatever its hue, while a dark background stays under 150.
bool Shown(const Screenshot& shot, Spot spot) {
    return shot.At(spot.x, spot.y).Sum() > 150;
}

std::vector<Rgb> Indicators(const Screenshot& shot) {
    return {shot.At(Full.x, Full.y), shot.At(Infinite.x, Infinite.y), shot.At(Finite.x, Finite.y)};
}

// One rig passes through three states in turn, so each block starts from the energy the block
// before it left. A frame has to run between a change and its screenshot for the views to pick the
// change up.
TEST(EnergyScreenTest, TheBarAndThePopUpDrawTheirStates) {
    // 3 of 5, the refill clock 10 minutes into a 30-minute period.
    Rig rig(3, T0 - TimeSpan::FromMinutes(10), 100);
    rig.Frames(1);

    auto below = Shoot(rig, "below");
    ASSERT_TRUE(below->Loaded());
    ASSERT_EQ(below->Width(), 400);
    EXPECT_TRUE(Shown(*below, Finite));
    EXPECT_FALSE(Shown(*below, Full));
    EXPECT_FALSE(Shown(*below, Infinite));
    const std::string timer = rig.Shown(rig.topBar->settings.timer);
    // 10 minutes of the 30 are gone, so 20 remain on the refill clock.
    EXPECT_EQ(timer, Kavo::Extensions::TimeSpanExtensions::Format(TimeSpan::FromMinutes(20)));
    EXPECT_TRUE(std::regex_match(timer, std::regex("[0-9]+m [0-9]+s"))) << timer << " has two units";
    EXPECT_GT(below->Lit(160, 257, 360, 293), 20) << "the timer is drawn";
    EXPECT_EQ(rig.Shown(rig.popUp->settings.energyAmountTextView), "3");
    EXPECT_GT(below->Lit(20, 150, 120, 186), 10) << "the energy is drawn";
    EXPECT_EQ(rig.Shown(rig.popUp->settings.buyRefillHardCurrencyCostText), "25");
    EXPECT_GT(below->Lit(20, 90, 120, 126), 10) << "the price is drawn";
    const Rgb buy = below->At(100, 45);
    const Rgb advert = below->At(300, 45);
    EXPECT_GT(buy.b, 200) << "the buy button";
    EXPECT_GT(advert.r, 200) << "the advert button";
    EXPECT_GT(advert.g, 150);
    EXPECT_LT(below->At(370, 170).Sum(), 60) << "no full view below the cap";

    // At 5 of 5: full, and no timer.
    rig.energy->Add(2);
    rig.Frames(1);
    auto full = Shoot(rig, "full");
    EXPECT_TRUE(Shown(*full, Full));
    // The cap adds the full indicator beside the finite one; infinite energy below switches both
    // off.
    EXPECT_TRUE(Shown(*full, Finite));
    EXPECT_FALSE(Shown(*full, Infinite));
    // Zero is exact here: a single lit pixel in the timer's rectangle would mean that a stale text
    // is still drawn.
    EXPECT_EQ(full->Lit(160, 257, 360, 293), 0) << "no timer at the cap";
    EXPECT_GT(full->At(370, 170).g, 200) << "the pop-up's full view";

    // Infinite energy.
    rig.energy->AddInfiniteEnergy(600);
    rig.Frames(1);
    auto infinite = Shoot(rig, "infinite");
    EXPECT_TRUE(Shown(*infinite, Infinite));
    EXPECT_FALSE(Shown(*infinite, Finite));
    EXPECT_FALSE(Shown(*infinite, Full));
    EXPECT_GT(infinite->Lit(160, 257, 360, 293), 20) << "the time until infinite energy ends";

    // Comparing the three samples as a whole catches two states that look alike even where the
    // single checks pass.
    EXPECT_NE(Indicators(*below), Indicators(*full));
    EXPECT_NE(Indicators(*full), Indicators(*infinite));
    EXPECT_NE(Indicators(*below), Indicators(*infinite));
}

} // namespace
