/*
 * Checks where rectangles end up on an 800 x 600 screen: anchors, pivots and offsets first, then
 * point conversion, canvas scaling, and the row, column and grid layouts. Expected values are
 * world corners, which equal screen pixels here; corner 0 is the bottom left, 1 the top left and 2
 * the top right, with y pointing up. Layout and scaler changes are applied by
 * Canvas::ForceUpdateCanvases, so those tests call it before reading positions.
 */
#include "UiTestSupport.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;
using uitest::UiTest;

namespace {
// Compares x and y only; depth is not checked.
void ExpectNear(Vector3 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
} // namespace

TEST_F(UiTest, OverlayCanvasCoversTheScreenInPixels) {
    auto rt = canvas->GetRectTransform();
    EXPECT_FLOAT_EQ(rt->Width(), 800.0f);
    EXPECT_FLOAT_EQ(rt->Height(), 600.0f);
    ExpectNear(rt->GetWorldCorners()[0], {0.0f, 0.0f});
    ExpectNear(rt->GetWorldCorners()[2], {800.0f, 600.0f});
}

// Offsets are distances from the anchored corners, so a positive minimum and a negative maximum
// both shrink the rectangle: 800 - 10 - 30 = 760 wide and 600 - 20 - 40 = 540 high.
TEST_F(UiTest, StretchedAnchorsWithOffsets) {
    auto rt = Rect(Child("panel", {0, 0}));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_FLOAT_EQ(rt->Width(), 760.0f);
    EXPECT_FLOAT_EQ(rt->Height(), 540.0f);
    ExpectNear(rt->GetWorldCorners()[0], {10.0f, 20.0f});
    ExpectNear(rt->GetWorldCorners()[2], {770.0f, 560.0f});
    EXPECT_TRUE(rt->OffsetMin() == (Vector2{10, 20}));
    EXPECT_TRUE(rt->OffsetMax() == (Vector2{-30, -40}));
}

TEST_F(UiTest, AnchorCornersAndPivots) {
    // Both anchors share one point, so the size stays 100 x 50. The anchored position runs from
    // that point to the pivot: in the second case the top right corner is at (795, 595), which
    // puts the bottom left at (695, 545).
    struct Case {
        Vector2 anchor, pivot, anchored;
        Vector2 bottomLeft;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {5, 5}, {5, 5}},
        {{1, 1}, {1, 1}, {-5, -5}, {695, 545}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {350, 275}},
        {{0, 1}, {0, 1}, {0, 0}, {0, 550}},
        {{1, 0}, {0.5f, 0}, {0, 10}, {750, 10}},
    };
    for (const auto& c : cases) {
        auto rt = Rect(Child("box", {100, 50}));
        rt->SetAnchors(c.anchor, c.anchor);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchored);
        ExpectNear(rt->GetWorldCorners()[0], c.bottomLeft);
    }
}

// The pivot point stays at (400, 300). With pivot x 0 the bar starts there; with pivot x 1 it ends
// there and starts at 300.
TEST_F(UiTest, MovingThePivotSlidesTheRectangleAroundAFixedPoint) {
    auto rt = Rect(Child("bar", {100, 20}));
    rt->SetPivot({0, 0.5f});
    ExpectNear(rt->GetWorldCorners()[0], {400, 290});
    rt->SetPivotX(1.0f);
    ExpectNear(rt->GetWorldCorners()[0], {300, 290});
    EXPECT_TRUE(rt->AnchoredPosition() == Vector2::zero());
}

TEST_F(UiTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
    auto parent = Child("parent", {200, 200});
    auto child = Rect(Child("child", {20, 20}, parent));
    child->SetAnchors({1, 1}, {1, 1});
    child->SetAnchoredPosition({-10, -10});
    // The parent's top right is (500, 400). The child's centre lies 10 inside it on both axes and
    // the child is 20 wide and high, so the two corners coincide.
    ExpectNear(child->GetWorldCorners()[2], {500, 400});
    Rect(parent)->SetSizeDelta({400, 200});
    // Widening the parent by 200 about its centre moves its right edge, and the child with it, by
    // 100.
    ExpectNear(child->GetWorldCorners()[2], {600, 400});
    EXPECT_TRUE(child->AnchoredPosition() == (Vector2{-10, -10}));
}

TEST_F(UiTest, ScreenAndLocalPointsConvert) {
    auto rt = Rect(Child("box", {100, 100}));
    rt->SetAnchoredPosition({100, 0});
    Vector2 local;
    // Fatal on failure, since local holds a result only after a successful conversion. The result
    // is relative to the box's pivot at (500, 300).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {510, 310}, nullptr, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);
    EXPECT_NEAR(local.y, 10.0f, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {545, 345}, nullptr));
    // The box covers x 450..550, so 445 lies just outside it.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {445, 345}, nullptr));
}

TEST_F(UiTest, ScalerMatchesWidthOrHeight) {
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1600, 900});
    struct Case {
        float match, scale;
    };
    // Screen 800 x 600: width ratio 0.5, height ratio 2/3; blended in log space.
    for (Case c : {Case{0.0f, 0.5f}, Case{1.0f, 2.0f / 3.0f}, Case{0.5f, std::sqrt(0.5f * 2.0f / 3.0f)}}) {
        // Match 0 uses the width ratio, 1 the height ratio, and 0.5 their geometric mean, the
        // square root of 1/3 or about 0.577.
        scaler->SetMatchWidthOrHeight(c.match);
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        // The canvas size is in its own units: at scale 0.5 the 800 pixels are 1600 units, the
        // reference width.
        EXPECT_NEAR(canvas->GetRectTransform()->Width(), 800.0f / c.scale, 1e-2f);
        // The canvas still covers the screen.
        ExpectNear(canvas->GetRectTransform()->GetWorldCorners()[2], {800, 600});
    }
}

TEST_F(UiTest, HorizontalLayoutSharesTheWidth) {
    auto row = Child("row", {320, 50});
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(10);
    // Without expansion the children keep their preferred widths and the spare space stays at the
    // end of the row.
    group->SetChildForceExpandWidth(false);
    std::vector<sys::Ref<RectTransform>> cells;
    for (float w : {40.0f, 60.0f, 80.0f}) {
        // Starts at 1 x 1, so the sizes checked below can only come from the group.
        auto cell = Child("cell", {1, 1}, row);
        cell->AddComponent<LayoutElement>()->SetPreferredWidth(w);
        cells.push_back(Rect(cell));
    }
    Canvas::ForceUpdateCanvases();
    // Row spans x 240..560, y 275..325.
    const float xs[] = {250, 300, 370};
    const float ws[] = {40, 60, 80};
    for (int i = 0; i < 3; ++i) {
        // Each x is the previous one plus width and spacing: 240 + 10 = 250, 250 + 40 + 10 = 300,
        // 300 + 60 + 10 = 370. The bottom is 275 + 5 = 280.
        ExpectNear(cells[i]->GetWorldCorners()[0], {xs[i], 280});
        EXPECT_FLOAT_EQ(cells[i]->Width(), ws[i]);
        EXPECT_FLOAT_EQ(cells[i]->Height(), 40.0f);
    }
    // With force expand, the 100 spare units go to the children equally.
    group->SetChildForceExpandWidth(true);
    Canvas::ForceUpdateCanvases();
    // The spare width is 320 - 20 padding - 20 spacing - 180 preferred = 100, a third of it for
    // each child.
    EXPECT_NEAR(cells[0]->Width(), 40.0f + 100.0f / 3.0f, 1e-3f);
}

TEST_F(UiTest, VerticalLayoutWithFitterGrowsTheContent) {
    auto column = Child("column", {200, 10});
    // With the pivot on the top edge, the height the fitter sets extends the column downwards
    // only.
    Rect(column)->SetPivot({0.5f, 1.0f});
    auto group = column->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetPadding({0, 0, 6, 6});
    // The group still places the cells but leaves their heights of 30, 20 and 50 alone.
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::UpperCenter);
    column->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<sys::Ref<RectTransform>> cells;
    for (float h : {30.0f, 20.0f, 50.0f}) {
        cells.push_back(Rect(Child("cell", {100, h}, column)));
    }
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Rect(column)->Height(), 6 + 30 + 4 + 20 + 4 + 50 + 6);
    // The column's top stays at y 300; the cells run down from it, full width (controlled).
    ExpectNear(cells[0]->GetWorldCorners()[1], {300, 294});
    // 294 - 30 - 4 = 260, and the next cell follows at 260 - 20 - 4 = 236.
    ExpectNear(cells[1]->GetWorldCorners()[1], {300, 260});
    ExpectNear(cells[2]->GetWorldCorners()[1], {300, 236});
    EXPECT_FLOAT_EQ(cells[2]->Width(), 200.0f);
    // An inactive child takes no place.
    cells[1]->Owner()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    // The third cell takes over the second one's place, and only one gap of 4 remains before it.
    ExpectNear(cells[2]->GetWorldCorners()[1], {300, 260});
}

TEST_F(UiTest, GridPlacesRowsByStartCornerAndAlignment) {
    auto grid = Child("grid", {330, 330});
    auto layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 100});
    layout->SetSpacing({10, 10});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    std::vector<sys::Ref<RectTransform>> cells;
    // Seven children leave the third row incomplete. Their 5 x 5 size is replaced by the cell
    // size.
    for (int i = 0; i < 7; ++i) {
        cells.push_back(Rect(Child("cell", {5, 5}, grid)));
    }
    Canvas::ForceUpdateCanvases();
    // Grid spans x 235..565, y 135..465: rows of 3, 3, 1 from the upper left.
    ExpectNear(cells[0]->GetWorldCorners()[1], {235, 465});
    // Index 4 is the second column of the second row, one step of 100 + 10 from the first cell on
    // each axis.
    ExpectNear(cells[4]->GetWorldCorners()[1], {345, 355});
    ExpectNear(cells[6]->GetWorldCorners()[1], {235, 245});
    EXPECT_FLOAT_EQ(cells[6]->Width(), 100.0f);
    layout->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    Canvas::ForceUpdateCanvases();
    // The order is mirrored inside the 320 x 320 block of cells, while the block itself stays at
    // the upper left of the grid. The first child thus gets the third column, 235 + 220 = 455, and
    // the third row, 465 - 220 = 245.
    ExpectNear(cells[0]->GetWorldCorners()[1], {455, 245});
    layout->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    layout->SetStartAxis(GridLayoutGroup::StartAxis::Vertical);
    Canvas::ForceUpdateCanvases();
    // Column by column: the second child sits under the first.
    ExpectNear(cells[1]->GetWorldCorners()[1], {235, 355});
}
