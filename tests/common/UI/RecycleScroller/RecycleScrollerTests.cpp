/*
 * Drives a recycling scroller against a real layout and checks which models have live cells as the
 * list fills, scrolls, grows and shrinks. The fixture builds the view and gives the scroller
 * callbacks that show, hide, present, despawn and create cells. Hidden cells go into a pool that
 * the create callback draws on before it makes a new one, so the counters tell reuse from
 * creation; the long refill test supplies its own callbacks without a pool. Each cell remembers
 * the model last presented to it, and the tests read the live window back from that. The first
 * models appear only once an update has run.
 */
#include "UI/RecycleScroller/RecycleScroller.h"
#include "common/UI/UiTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

using namespace Kavo::UI;

namespace {

class Cell : public engine::Behaviour {
public:
    // No test adds a model of -1, so a cell that was created but not presented would stand out in
    // the window.
    int model = -1;
};

// A 400 x 300 scroll view in the middle of an 800 x 600 screen; its content grows upwards from the
// bottom in a vertical layout; cells are 50 high and narrower than the view.
struct ScrollerTest : UiTest {
    sys::Ref<RecyclableScrollRect> scroll;
    sys::Ref<engine::RectTransform> content;
    sys::Ref<engine::VerticalLayoutGroup> layout;
    std::vector<sys::Ref<Cell>> pool;
    int made = 0;
    int despawned = 0;
    float cellHeight = 50.0f;
    float spacing = 10.0f;

    static sys::Ref<engine::RectTransform> Rect(const sys::Ref<engine::GameObject>& o) {
        return std::dynamic_pointer_cast<engine::RectTransform>(o->GetTransform());
    }

    void SetUp() override {
        UiTest::SetUp();
        engine->App().SetScreenSize(800, 600);
        auto canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto view = engine::CreateUIObject("Scroll", canvas->GetTransform());
        Rect(view)->SetSizeDelta({400, 300});
        scroll = view->AddComponent<RecyclableScrollRect>();
        // Inertia could move the content between updates and a restricted movement type could pull
        // it back; with both out of the way the positions the tests set stay put.
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        auto c = engine::CreateUIObject("Content", view->GetTransform());
        content = Rect(c);
        // Anchors and pivot all sit on the bottom edge, so at position 0 the content's foot rests
        // on the view's foot and added height goes upwards.
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({1, 0});
        content->SetPivot({0.5f, 0});
        content->SetSizeDelta({0, 0});
        content->SetAnchoredPosition({0, 0});
        layout = c->AddComponent<engine::VerticalLayoutGroup>();
        layout->SetSpacing(spacing);
        // The side padding leaves cells 400 - 20 = 380 wide; zero at top and bottom keeps the
        // height a plain sum of cells and gaps.
        layout->SetPadding({10, 10, 0, 0});
        layout->SetChildControlHeight(true);
        layout->SetChildControlWidth(true);
        layout->SetChildForceExpandHeight(false);
        c->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
        engine::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        scroll = nullptr;
        content = nullptr;
        layout = nullptr;
        pool.clear();
        UiTest::TearDown();
    }

    // The scroller is told the spacing separately from the layout group, so the two values have to
    // agree. Its callbacks capture the fixture and must not outlive it.
    RecycleScroller<int, Cell> Scroller(int minCells) {
        return RecycleScroller<int, Cell>(
            minCells, scroll, content, spacing, [](const sys::Ref<Cell>& c) { c->Owner()->SetActive(true); },
            [this](const sys::Ref<Cell>& c) {
                c->Owner()->SetActive(false);
                pool.push_back(c);
            },
            [](int model, const sys::Ref<Cell>& c) { c->model = model; },
            [this](int, const sys::Ref<Cell>&) { ++despawned; },
            [this](int) {
                // `made` rises only when the pool is empty, which lets a test put a bound on new
                // cells.
                if (!pool.empty()) {
                    auto c = pool.back();
                    pool.pop_back();
                    return c;
                }
                ++made;
                auto o = engine::CreateUIObject("Cell");
                o->AddComponent<engine::LayoutElement>()->SetPreferredHeight(cellHeight);
                return o->AddComponent<Cell>();
            });
    }
    static std::vector<int> Window(const RecycleScroller<int, Cell>& s) {
        std::vector<int> out;
        for (const auto& c : s.InstantiatedCells()) {
            out.push_back(c->model);
        }
        return out;
    }
    // Inclusive at both ends: Range(94, 99) holds six numbers.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) {
            out.push_back(i);
        }
        return out;
    }
};

} // namespace

TEST_F(ScrollerTest, OneUpdateFillsUpwardsFromTheLastModel) {
    auto scroller = Scroller(3);
    for (int i = 0; i < 100; ++i) {
        scroller.Add(i);
    }
    scroller.Update(false);
    // 300 px hold five cells of 50 with 10 between; the sixth reaches past the top.
    EXPECT_EQ(Window(scroller), Range(94, 99));
    // Five cells with their gaps take 5 x 60 = 300, so the sixth starts exactly at the view's top
    // edge and none of it shows. It is at the front because the lowest model sits highest.
    EXPECT_TRUE(scroller.IsFirstInstanceFullyOutOfFrame());
    EXPECT_FALSE(scroller.IsInstanceFullyInFrame(scroller.InstantiatedCells().front()));
    EXPECT_TRUE(scroller.IsInstanceFullyInFrame(scroller.InstantiatedCells()[1]));
    EXPECT_EQ(scroller.InstantiatedCellsByModel().size(), 6u);
}

TEST_F(ScrollerTest, ScrollingUpRecyclesCellsFromTheBottom) {
    auto scroller = Scroller(3);
    for (int i = 0; i < 100; ++i) {
        scroller.Add(i);
    }
    scroller.Update(false);
    const int madeBefore = made;
    for (int step = 0; step < 10; ++step) {
        // 60 is one cell and its gap; a negative y moves the content down, so earlier models come
        // in at the top.
        scroll->ChangeAnchoredPosition({0, -60});
        scroller.Update(true);
    }
    const auto window = Window(scroller);
    ASSERT_FALSE(window.empty());
    EXPECT_LT(window.back(), 99);
    // At a pitch of 60 a 300 px view touches at most six cells of 50, and the bound leaves room
    // for one more.
    EXPECT_LE(window.size(), 7u);
    // Consecutive models, and the cells came back to the pool and out again.
    for (std::size_t i = 1; i < window.size(); ++i) {
        EXPECT_EQ(window[i], window[i - 1] + 1);
    }
    EXPECT_GT(despawned, 0);
    // Ten steps bring in far more than two models, so the rest must have been shown in pooled
    // cells.
    EXPECT_LE(made - madeBefore, 2);
}

TEST_F(ScrollerTest, AddOnlyFollowsWhenTheLastModelIsShown) {
    auto scroller = Scroller(3);
    scroller.Add(0);
    EXPECT_TRUE(scroller.InstantiatedCells().empty());
    scroller.Update(false);
    EXPECT_EQ(Window(scroller), (std::vector<int>{0}));
    // Model 1 still waits for the next update, while model 2 further down gets its cell within Add
    // itself.
    scroller.Add(1);
    EXPECT_EQ(Window(scroller), (std::vector<int>{0}));
    scroller.Update(false);
    EXPECT_EQ(Window(scroller), (std::vector<int>{0, 1}));
    scroller.Add(2);
    EXPECT_EQ(Window(scroller), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(content->AnchoredPosition(), (engine::Vector2{0, 0}));

    for (int i = 3; i < 40; ++i) {
        scroller.Add(i);
    }
    scroller.Update(true);
    // Moves the content down by a whole view height, which takes the last model out of sight.
    // Adding model 40 must then leave both the cells and the position as the reader had them.
    scroll->ChangeAnchoredPosition({0, -300});
    scroller.Update(true);
    const auto window = Window(scroller);
    const auto position = content->AnchoredPosition();
    scroller.Add(40);
    EXPECT_EQ(Window(scroller), window);
    EXPECT_EQ(content->AnchoredPosition(), position);
}

TEST_F(ScrollerTest, RemoveReleasesALiveCell) {
    auto scroller = Scroller(3);
    for (int i = 0; i < 10; ++i) {
        scroller.Add(i);
    }
    scroller.Update(false);
    // Six cells are live here, models 4 to 9, so removing 8 has to give its cell back at once.
    scroller.Remove(8);
    EXPECT_EQ(scroller.InstantiatedCellsByModel().count(8), 0u);
    EXPECT_EQ(despawned, 1);
    // Model 1 has no cell, so only the model list shrinks: 10 - 2 = 8.
    scroller.Remove(1);
    EXPECT_EQ(scroller.Models().size(), 8u);
    scroller.Update(true);
    const auto window = Window(scroller);
    EXPECT_EQ(window.back(), 9);
    EXPECT_EQ(std::count(window.begin(), window.end(), 8), 0);
}

// Short cells in the view make a long refill; it runs as a loop, so every cell is presented at
// the same depth of the stack (a refill that recursed per cell would go 300 frames deep).
TEST_F(ScrollerTest, ALongRefillIsALoop) {
    // The height is read when a cell is created, so it has to change before the update. The layout
    // copied the old spacing in SetUp and needs the new one as well.
    cellHeight = 1.0f;
    spacing = 0.0f;
    layout->SetSpacing(spacing);
    // Starting at the opposite extremes makes the first presented cell set both bounds.
    std::uintptr_t lowest = UINTPTR_MAX;
    std::uintptr_t highest = 0;
    auto scroller = RecycleScroller<int, Cell>(
        3, scroll, content, spacing, [](const sys::Ref<Cell>&) {}, [](const sys::Ref<Cell>&) {},
        [&](int model, const sys::Ref<Cell>& c) {
            c->model = model;
            const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
            lowest = std::min(lowest, here);
            highest = std::max(highest, here);
        },
        [](int, const sys::Ref<Cell>&) {},
        [this](int) {
            auto o = engine::CreateUIObject("Cell");
            o->AddComponent<engine::LayoutElement>()->SetPreferredHeight(cellHeight);
            return o->AddComponent<Cell>();
        });
    for (int i = 0; i < 10000; ++i) {
        scroller.Add(i);
    }
    scroller.Update(false);
    const auto window = Window(scroller);
    // Cells of 1 px without gaps need 300 to cover the 300 px view.
    EXPECT_GE(window.size(), 300u);
    EXPECT_EQ(window.back(), 9999);
    // Even at 8 bytes of stack per level, 300 nested calls would spread over 2400 bytes; a loop
    // keeps the presenting frames together.
    EXPECT_LT(highest - lowest, 1024u);
}

TEST_F(ScrollerTest, NoModelsDoNothing) {
    auto scroller = Scroller(3);
    scroller.Update(true);
    EXPECT_TRUE(scroller.InstantiatedCells().empty());
    EXPECT_EQ(made, 0);
}
