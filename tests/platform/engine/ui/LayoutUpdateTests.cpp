// Canvas updates lay out only what changed: a change marks its branch, pointer events and
// steady frames lay out nothing, texts are measured again only when they change.
#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <functional>

using namespace engine;
using uitest::UiTest;

namespace {

// Builds columns of rows and reads the layout counter. The tests change something, update the
// canvases, and compare both the number of layouts run and the resulting positions.
class LayoutUpdateTest : public UiTest {
protected:
    struct Column {
        sys::Ref<GameObject> object;
        std::vector<sys::Ref<GameObject>> rows;
    };

    // A column of `rows` rows 30 high under the canvas, laid out top-down with 5 between rows.
    Column MakeColumn(const std::string& name, Vector2 anchored, int rows) {
        Column column;
        column.object = Child(name, {200, 400});
        Rect(column.object)->SetAnchoredPosition(anchored);
        auto group = column.object->AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(5);
        // The group sets the row heights from their LayoutElements, so changing a preferred height
        // is enough to move the rows below.
        group->SetChildControlHeight(true);
        group->SetChildForceExpandHeight(false);
        for (int i = 0; i < rows; ++i) {
            // The names follow the pattern "ARow0"; the pointer test identifies rows by them.
            auto row = Child(name + "Row" + std::to_string(i), {200, 30}, column.object);
            row->AddComponent<LayoutElement>()->SetPreferredHeight(30);
            column.rows.push_back(row);
        }
        return column;
    }
    float Top(const sys::Ref<GameObject>& go) { return Rect(go)->GetWorldCorners()[1].y; }
    // The counter is static and shared by all canvases, so tests compare it with an earlier
    // reading, not with fixed numbers.
    std::uint64_t Layouts() const { return LayoutRebuilder::RebuildCount(); }
};

} // namespace

TEST_F(LayoutUpdateTest, ASteadyUpdateLaysOutNothing) {
    MakeColumn("A", {0, 0}, 3);
    Canvas::ForceUpdateCanvases();
    // Read after the first update, which handles the layout still pending from building the
    // column.
    const auto before = Layouts();
    for (int i = 0; i < 3; ++i) {
        Canvas::ForceUpdateCanvases();
        Step();
    }
    EXPECT_EQ(Layouts(), before);
}

TEST_F(LayoutUpdateTest, AChangeDeepInALayoutLaysOutItsBranchOnly) {
    auto a = MakeColumn("A", {-200, 0}, 3);
    auto b = MakeColumn("B", {200, 0}, 3);
    Canvas::ForceUpdateCanvases();
    // Row height 30 plus spacing 5.
    const float rowStep = Top(a.rows[0]) - Top(a.rows[1]);
    EXPECT_FLOAT_EQ(rowStep, 35.0f);
    // Moved by hand, B's last row stays where it is put unless B is laid out again.
    auto moved = Rect(b.rows[2])->LocalPosition();
    // Layout would pull the row back to its x, so this shift reveals whether B was laid out,
    // independently of the counter.
    moved.x += 7.0f;
    Rect(b.rows[2])->SetLocalPosition(moved);
    const auto before = Layouts();
    a.rows[0]->GetComponent<LayoutElement>()->SetPreferredHeight(50);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Layouts(), before + 1);
    // The first row is now 50 high, plus 5. The second and third rows keep their distance of 35
    // and only move down together.
    EXPECT_FLOAT_EQ(Top(a.rows[0]) - Top(a.rows[1]), 55.0f);
    EXPECT_FLOAT_EQ(Top(a.rows[1]) - Top(a.rows[2]), 35.0f);
    EXPECT_FLOAT_EQ(Rect(b.rows[2])->LocalPosition().x, moved.x);
    // Two changes in one branch lay it out once; a change in each of two branches lays out both.
    a.rows[1]->GetComponent<LayoutElement>()->SetPreferredHeight(40);
    Rect(a.rows[2])->SetSizeDelta({150, 30});
    Canvas::ForceUpdateCanvases();
    // Two rows of the same column changed, one by its preferred height and one by its size, but
    // the counter rises by one.
    EXPECT_EQ(Layouts(), before + 2);
    a.rows[0]->GetComponent<LayoutElement>()->SetPreferredHeight(30);
    b.rows[0]->GetComponent<LayoutElement>()->SetPreferredHeight(60);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Layouts(), before + 4);
    // Now that B has been laid out, the shift of 7 is gone.
    EXPECT_FLOAT_EQ(Rect(b.rows[2])->LocalPosition().x, moved.x - 7.0f);
}

TEST_F(LayoutUpdateTest, ABranchLaidOutAloneEndsAsAWholeLayoutWould) {
    auto a = MakeColumn("A", {0, 0}, 4);
    Canvas::ForceUpdateCanvases();
    a.rows[1]->GetComponent<LayoutElement>()->SetPreferredHeight(70);
    Canvas::ForceUpdateCanvases();
    std::vector<float> tops;
    for (const auto& row : a.rows) {
        tops.push_back(Top(row));
    }
    // Lays out everything from the canvas down, as the reference for the partial update whose
    // positions were saved above.
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->GetRectTransform());
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        EXPECT_FLOAT_EQ(Top(a.rows[i]), tops[i]) << i;
    }
}

TEST_F(LayoutUpdateTest, StructureAndStateChangesEndAsAWholeLayoutWould) {
    auto a = MakeColumn("A", {0, 0}, 3);
    Canvas::ForceUpdateCanvases();
    // The cases build on each other: each starts from the state the previous one left, so their
    // order matters. The second, for example, undoes the first.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a row deactivated", [&] { a.rows[0]->SetActive(false); }},
        {"the row back", [&] { a.rows[0]->SetActive(true); }},
        {"rows reordered", [&] { a.rows[2]->GetTransform()->SetSiblingIndex(0); }},
        {"an element disabled", [&] { a.rows[1]->GetComponent<LayoutElement>()->SetEnabled(false); }},
        {"a row added",
         [&] {
             // Index 1 puts the new row in the middle, so the rows after it have to move.
             Child("Extra", {200, 30}, a.object)->GetTransform()->SetSiblingIndex(1);
         }},
        {"a row destroyed", [&] { DestroyImmediate(a.rows[2]); }},
        {"the screen resized", [&] { engine.App().SetScreenSize(1000, 700); }},
    };
    for (const auto& [what, change] : cases) {
        change();
        Canvas::ForceUpdateCanvases();
        std::vector<float> tops;
        // The children are read afresh each time because rows are added, destroyed and reordered;
        // a.rows does not follow those changes.
        for (const auto& child : a.object->Children()) {
            tops.push_back(Top(child));
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->GetRectTransform());
        for (std::size_t i = 0; i < tops.size(); ++i) {
            EXPECT_FLOAT_EQ(Top(a.object->Children()[i]), tops[i]) << what << " " << i;
        }
    }
}

TEST_F(LayoutUpdateTest, PointerEventsLayOutNothingButSeeChangesMadeSince) {
    auto a = MakeColumn("A", {0, 0}, 3);
    for (const auto& row : a.rows) {
        // Gives each row a graphic for the rays below to hit.
        row->AddComponent<Image>();
    }
    Canvas::ForceUpdateCanvases();
    auto& input = engine.GetInput();
    const auto before = Layouts();
    for (int i = 0; i < 5; ++i) {
        input.InjectPointerMove({400.0f, 300.0f + static_cast<float>(i) * 20.0f});
        Step();
    }
    // The column's top is at y 500, so the first row covers 470..500.
    EXPECT_EQ(engine.Events().RaycastTopmost({400, 490}).gameObject->Name(), "ARow0");
    EXPECT_EQ(Layouts(), before);
    // The first row grows: a ray right after meets the new layout, laid out once for it.
    a.rows[0]->GetComponent<LayoutElement>()->SetPreferredHeight(100);
    // The first row now reaches from 500 down to 400. In the old layout y 420 belonged to the
    // third row, so this answer proves that the ray saw the change without an explicit update.
    EXPECT_EQ(engine.Events().RaycastTopmost({400, 420}).gameObject->Name(), "ARow0");
    EXPECT_EQ(Layouts(), before + 1);
    // The second row now spans 365..395. The layout is current already, so this ray must not
    // trigger another.
    EXPECT_EQ(engine.Events().RaycastTopmost({400, 390}).gameObject->Name(), "ARow1");
    EXPECT_EQ(Layouts(), before + 1);
}

TEST_F(LayoutUpdateTest, TextsAreMeasuredAgainOnlyWhenTheyChange) {
    auto label = Child("Label", {300, 50});
    auto text = label->AddComponent<Text>();
    text->SetText("Gold <color=#FFD700>12</color>");
    Canvas::ForceUpdateCanvases();
    // The address is kept to show below that a repeated call returns the same stored result.
    const TextLayoutResult* first = &text->LayoutInRect();
    // Copied, because the stored layout changes with the text.
    const std::string firstPiece = first->pieces.at(0).text;
    EXPECT_EQ(&text->LayoutInRect(), first);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), text->PreferredWidth());
    const auto before = Layouts();
    text->SetText("Gold <color=#FFD700>12</color>"); // the same text marks nothing
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Layouts(), before);
    const float width = text->PreferredWidth();
    text->SetText("Gold <color=#FFD700>1200</color>");
    // The new width is available immediately, with no canvas update in between.
    EXPECT_GT(text->PreferredWidth(), width);
    EXPECT_EQ(text->LayoutInRect().pieces.back().text, "1200");
    EXPECT_EQ(text->LayoutInRect().pieces.at(0).text, firstPiece);
    text->SetColor(Color{1, 0, 0, 1});
    // A new base colour must reach the stored pieces too; the first piece has no colour tag of its
    // own, so its green drops to 0.
    EXPECT_FLOAT_EQ(text->LayoutInRect().pieces.at(0).color.g, 0.0f);
    Rect(label)->SetSizeDelta({40, 50});
    // Narrowing the rectangle to 40 has to renew the layout as well, although text and font are
    // unchanged.
    EXPECT_GT(text->LayoutInRect().lineCount, 1);
}

TEST_F(LayoutUpdateTest, NewTextMetricsMeasureEveryTextAgain) {
    struct Wide : ITextMetrics {
        float Advance(const std::string& utf8, float size, const Font*) override {
            // Counts bytes, which for the plain ASCII "abcd" equals characters: 4 x 10 = 40.
            return static_cast<float>(utf8.size()) * size;
        }
        float LineHeight(float size, const Font*) override { return size; }
    } wide;
    auto label = Child("Label", {10, 50});
    auto text = label->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("abcd");
    auto fitter = label->AddComponent<ContentSizeFitter>();
    // Ties the rectangle's width to the measured text, so a change of metrics becomes visible in
    // the layout.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    const float before = Rect(label)->Width();
    // Nothing on the label itself changes here; installing the metrics alone must make the next
    // update measure it again.
    TextMetrics::Install(&wide);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Rect(label)->Width(), 40.0f);
    // Goes back to the default metrics before the local object is destroyed. The check above is
    // not fatal, so this runs even if it fails.
    TextMetrics::Install(nullptr);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Rect(label)->Width(), before);
}
