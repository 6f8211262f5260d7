// The battle pass and lucky draw screens drawn headless: each part found in the scene graph, then
// read back at the pixels where it is laid out. Set RINGFORT_TEST_SCREENSHOTS to a folder to keep
// the pictures.
#include "BattlePass/Presentation/BattlePassPagePresenter.h"
#include "LiveOpsRig.h"
#include "LuckyDraw/Presentation/LuckyDrawProbabilitiesPopUpPresenter.h"
#include "LuckyDraw/Presentation/LuckyDrawUIPresenter.h"
#include "engine/math/Rect.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/Screenshot.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace liveops;
using testsupport::Rgb;
namespace BP = Kavo::Template::BattlePass::Presentation;
namespace LD = Kavo::Marbleshot::LuckyDraw::Presentation;

// Each channel goes from 0..1 to the nearest whole byte, so 0.5 becomes 127.5 and rounds to 128.
// Alpha is dropped, so the result can only be compared with pixels where the colour was drawn
// opaque.
Rgb Bytes(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// The tolerance is inclusive and holds for each channel on its own: with 8, (100, 100, 100)
// matches (108, 92, 100) but not (109, 100, 100).
bool Near(const Rgb& a, const Rgb& b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Layout is brought up to date before the rectangle is read, so changes made since the last frame
// count. The object must sit on a RectTransform, because the cast gives null for any other
// transform and its result is dereferenced straight away.
engine::Rect OnScreen(const sys::Ref<engine::GameObject>& object) {
    auto rect = std::dynamic_pointer_cast<engine::RectTransform>(object->GetTransform());
    engine::Canvas::ForceUpdateCanvases();
    return engine::RectTransformUtility::ScreenRect(*rect, nullptr);
}

struct Shot {
    std::unique_ptr<testsupport::Screenshot> picture;
    // The pixel a fraction of the way across and up an object's rectangle.
    Rgb At(const sys::Ref<engine::GameObject>& object, float fx = 0.5f, float fy = 0.5f) const {
        // The rectangle comes from the layout as it is now, not as it was when the picture was
        // saved. Read a shot before stepping frames or moving objects, or the fractions land on
        // the wrong pixels. For a rectangle at x 100 and 200 wide, fx 0.1 reads column 120.
        const auto r = OnScreen(object);
        return picture->At(static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy));
    }
};

// A fresh rig and renderer serve each test. A test fills the rig with data first, then opens the
// scene, then draws, and reads the pixels back from the shot.
struct LiveOpsScreens : ::testing::Test {
    Rig rig;
    engine::NullRenderer renderer;
    Shot Draw(const std::string& name) {
        engine::Canvas::ForceUpdateCanvases();
        const char* keep = std::getenv("RINGFORT_TEST_SCREENSHOTS");
        // The name becomes the file name, so two pictures with the same name in one folder would
        // overwrite each other. The file is written first and then loaded again, which means the
        // pixels tested are those of the saved picture.
        const std::string path = (keep ? std::string(keep) : rig.dir.Path()) + "/" + name + ".png";
        EXPECT_TRUE(renderer.SaveScreenshot(path));
        return Shot{std::make_unique<testsupport::Screenshot>(path)};
    }
    // Expected colours are read from the live Image, so a changed palette does not break these
    // tests. The object must carry an Image itself; one on a child is not found.
    Rgb ColorOf(const sys::Ref<engine::GameObject>& object) const {
        return Bytes(object->GetComponent<engine::Image>()->GetColor());
    }
};

TEST_F(LiveOpsScreens, TheBattlePassPageWithLevelTwoReached) {
    rig.Make(5, 25, {{0, 1}});
    rig.StartStore();
    rig.Open(boot::Scenes::BattlePassPage);
    auto page = rig.Find<BP::BattlePassPagePresenter>(boot::Scenes::BattlePassPage, "BattlePassPage");
    ASSERT_TRUE(page);
    const auto entries = page->levelEntryPresenters.FilledActiveComponents();
    // This has to stop the test, not just report, because the entries are indexed without a check
    // below.
    ASSERT_EQ(entries.size(), 5u);
    // The ladder starts at the top of its view.
    page->scrollRect->Content()->SetAnchoredPosition({0.0f, 0.0f});
    // The picture is taken after the scroll position is set, since the pixel checks need the first
    // entries inside the view.
    const auto shot = Draw("battle-pass-page");
    // Three levels are enough to cross the boundary: 1 and 2 are reached and 3 is the first that
    // is not.
    for (int level = 1; level <= 3; ++level) {
        const auto entry = entries[static_cast<std::size_t>(level - 1)]->GetGameObject();
        EXPECT_EQ(
            entry->GetTransform()->Find("Level")->GetGameObject()->GetComponent<engine::Text>()->GetText(),
            std::to_string(level));
        auto reached = entry->GetTransform()->Find("Reached")->GetGameObject();
        auto notReached = entry->GetTransform()->Find("NotReached")->GetGameObject();
        const auto& shown = level <= 2 ? reached : notReached;
        EXPECT_TRUE(Near(shot.At(shown, 0.1f, 0.2f), ColorOf(shown))) << level;
    }
    // Level 2's free reward waits: its claim button shows, not a lock.
    auto claim = entries[1]->GetTransform()->Find("FreeTrack/ClaimButton")->GetGameObject();
    // The button has to be active together with all its parents to be seen, while for the lock its
    // own inactive flag is enough to hide it.
    EXPECT_TRUE(claim->ActiveInHierarchy());
    EXPECT_FALSE(entries[1]->GetTransform()->Find("FreeTrack/Locked")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Near(shot.At(claim, 0.05f, 0.5f), ColorOf(claim)));
    EXPECT_EQ(rig.Text(boot::Scenes::BattlePassPage, "NextLevelText"), "3");
    EXPECT_EQ(rig.Text(boot::Scenes::BattlePassPage, "ProgressText"), "25/30");
    auto bar = rig.Object(boot::Scenes::BattlePassPage, "ProgressBar");
    // 25 of 30 is about 0.83, so a point 0.2 across lies in the fill, and one 0.9 across must
    // still show the bar's own colour.
    EXPECT_TRUE(Near(shot.At(bar, 0.2f, 0.15f), ColorOf(bar->GetTransform()->Find("Fill")->GetGameObject())));
    EXPECT_TRUE(Near(shot.At(bar, 0.9f, 0.15f), ColorOf(bar)));
    auto unlock = rig.Object(boot::Scenes::BattlePassPage, "UnlockPremiumButton");
    EXPECT_EQ(
        unlock->GetTransform()->Find("Caption")->GetGameObject()->GetComponent<engine::Text>()->GetText(),
        "$4.99");
    // The caption is a child drawn on the button, and a pixel of its text would not match the
    // button's colour. The point is therefore taken close to the left edge.
    EXPECT_TRUE(Near(shot.At(unlock, 0.03f, 0.5f), ColorOf(unlock)));
}

TEST_F(LiveOpsScreens, TheBattlePassPageAtTheLastLevel) {
    rig.Make(5, 50);
    rig.Open(boot::Scenes::BattlePassPage);
    const auto shot = Draw("battle-pass-page-max");
    EXPECT_EQ(rig.Text(boot::Scenes::BattlePassPage, "NextLevelText"), "MAX");
    auto bar = rig.Object(boot::Scenes::BattlePassPage, "ProgressBar");
    const auto fill = ColorOf(bar->GetTransform()->Find("Fill")->GetGameObject());
    // Both ends are read because a fill that stops short would pass at 0.05 and fail only at 0.97.
    EXPECT_TRUE(Near(shot.At(bar, 0.05f, 0.5f), fill));
    EXPECT_TRUE(Near(shot.At(bar, 0.97f, 0.5f), fill));
}

TEST_F(LiveOpsScreens, TheLuckyDrawScreenItsSpinAndItsEnd) {
    const std::vector<std::string> rewards = {"hard-currency:50",  "soft-currency:100", "soft-currency:200",
                                              "soft-currency:300", "soft-currency:400", "soft-currency:500",
                                              "soft-currency:600", "soft-currency:700"};
    // Slots 0, 1 and 2 open, one of each rarity.
    rig.MakeDraw(std::vector<float>(8, 1.0f), rewards, {3, 4, 5, 6, 7});
    rig.Open(boot::Scenes::LuckyDrawScreen);
    auto ui = rig.Find<LD::LuckyDrawUIPresenter>(boot::Scenes::LuckyDrawScreen, "LuckyDrawScreen");
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->itemEntries.size(), 8u);
    auto shot = Draw("lucky-draw");
    // Matching each outline to its own Image would still pass if all three had one colour.
    // Collecting the pixels in a set proves that they differ.
    std::set<Rgb> outlines;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto outline = ui->itemEntries[i]->outlineImage->GetGameObject();
        const auto pixel = shot.At(outline, 0.02f, 0.5f);
        EXPECT_TRUE(Near(pixel, ColorOf(outline))) << i;
        outlines.insert(pixel);
    }
    EXPECT_EQ(outlines.size(), 3u);
    EXPECT_NE(rig.Text(boot::Scenes::LuckyDrawScreen, "Cost").find("1"), std::string::npos);
    EXPECT_NE(rig.Text(boot::Scenes::LuckyDrawScreen, "TimeRemaining").find("Ends in"), std::string::npos);
    EXPECT_TRUE(rig.Object(boot::Scenes::LuckyDrawScreen, "SpinButton")->ActiveSelf());

    // The pinned draw wins slot 0; 1.2 s after the 2 s roulette, it is scaling up and highlighted.
    rig.pinned = 0.0f;
    rig.Find<engine::Button>(boot::Scenes::LuckyDrawScreen, "SpinButton")->Press();
    // At 60 frames a second, 120 frames are the 2 s of roulette and 72 are the 1.2 s after it.
    rig.Frames(120 + 72);
    shot = Draw("lucky-draw-spin");
    const auto result = ui->itemEntries[0]->GetGameObject();
    const auto other = ui->itemEntries[1]->GetGameObject();
    // Both slots are measured at the same moment, so the test needs no fixed size in pixels.
    EXPECT_GT(OnScreen(result).width, OnScreen(other).width * 1.2f);
    EXPECT_TRUE(ui->itemEntries[0]->IsHighlighted());
    const auto highlight = result->GetTransform()->Find("Highlight")->GetGameObject();
    // The frame's right edge, drawn over the neighbour it now reaches into.
    EXPECT_GT(OnScreen(result).x + OnScreen(result).width, OnScreen(other).x);
    // Were the neighbour drawn on top, its colour could show at this edge, so the pixel checks the
    // drawing order as well as the highlight.
    EXPECT_TRUE(Near(shot.At(result, 0.985f, 0.5f), ColorOf(highlight)));

    // This brings the total to 372 frames, 6.2 s after the press, by which time the win is
    // recorded.
    rig.Frames(180);
    shot = Draw("lucky-draw-won");
    EXPECT_TRUE(rig.draw->ClaimedSlots()->Contains(0));
    // The won mark covers the slot as it covers slot 3, won before and of the same rarity.
    const auto won = result->GetTransform()->Find("Claimed")->GetGameObject();
    const auto wonBefore = ui->itemEntries[3]->GetTransform()->Find("Claimed")->GetGameObject();
    // Comparing two pictured marks works even where a mark lets the slot's colour through, which
    // the mark's own Image colour could not predict.
    EXPECT_TRUE(Near(shot.At(won, 0.1f, 0.9f), shot.At(wonBefore, 0.1f, 0.9f)));
    // Two slots without any mark would match each other too, so the pixel must also differ from
    // the slot's outline.
    EXPECT_FALSE(Near(shot.At(won, 0.1f, 0.9f), ColorOf(ui->itemEntries[0]->outlineImage->GetGameObject())));
}

TEST_F(LiveOpsScreens, TheLuckyDrawScreenWithEverySlotWon) {
    rig.MakeDraw(std::vector<float>(8, 1.0f), std::vector<std::string>(8, "soft-currency:10"),
                 {0, 1, 2, 3, 4, 5, 6, 7});
    rig.Open(boot::Scenes::LuckyDrawScreen);
    const auto shot = Draw("lucky-draw-all-won");
    EXPECT_FALSE(rig.Object(boot::Scenes::LuckyDrawScreen, "SpinButton")->ActiveSelf());
    EXPECT_FALSE(rig.Object(boot::Scenes::LuckyDrawScreen, "ProbabilityButton")->ActiveSelf());
    auto claimedAll = rig.Object(boot::Scenes::LuckyDrawScreen, "ClaimedAll");
    EXPECT_TRUE(claimedAll->ActiveSelf());
    EXPECT_EQ(claimedAll->GetComponent<engine::Text>()->GetText(), "Every reward won!");
    // Where the spin button was, the backdrop shows behind the text.
    const auto backdrop = ColorOf(rig.Object(boot::Scenes::LuckyDrawScreen, "Backdrop"));
    // An inactive button keeps its rectangle, so its old place can still be sampled. The point is
    // near the lower left corner, away from the middle.
    EXPECT_TRUE(
        Near(shot.At(rig.Object(boot::Scenes::LuckyDrawScreen, "SpinButton"), 0.03f, 0.1f), backdrop));
}

TEST_F(LiveOpsScreens, TheProbabilitiesPopUp) {
    // The weights add up to 4, so the third slot has 2/4 = 50% and the other two 1/4 = 25% each.
    rig.MakeDraw({1, 1, 2}, {"soft-currency:1", "soft-currency:2", "hard-currency:3"});
    rig.Open(boot::Scenes::LuckyDrawProbabilitiesPopUp);
    auto popUp = rig.Find<LD::LuckyDrawProbabilitiesPopUpPresenter>(boot::Scenes::LuckyDrawProbabilitiesPopUp,
                                                                    "LuckyDrawProbabilitiesPopUp");
    ASSERT_TRUE(popUp);
    Draw("lucky-draw-odds");
    std::vector<std::pair<float, std::string>> labels;
    for (const auto& view : popUp->itemPresenters.FilledActiveComponents()) {
        auto label = view->GetTransform()->Find("Base/Probability")->GetGameObject();
        labels.emplace_back(OnScreen(label).y, label->GetComponent<engine::Text>()->GetText());
    }
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].second, "50%");
    EXPECT_EQ(labels[1].second, "25%");
    EXPECT_EQ(labels[2].second, "25%");
    // Heights grow upwards, so falling values mean the rows run from top to bottom in the order of
    // the list. This would catch a list that is sorted correctly but laid out the other way round.
    EXPECT_GT(labels[0].first, labels[1].first);
    EXPECT_GT(labels[1].first, labels[2].first);
}

} // namespace
