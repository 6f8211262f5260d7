/*
 * Checks that a DrawList updated after a change yields the same frame as DrawList::Build produces
 * from nothing, and that an update relists no more graphics than the change affects. The fixture
 * builds one scene that mixes masked, grouped, sliced, filled, graded and text graphics with a
 * nested canvas, a world sprite and particles. The tests alter that scene directly, without
 * stepping the engine, and call Update before and after each change so that there is kept state to
 * reuse. ExpectSameFrame then compares the two frames field by field.
 */
#include "UiTestSupport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"

#include <functional>
#include <string>

namespace {

using namespace engine;

// Two absent rectangles are equal and an absent one never equals a present one. The presence test
// comes first, so both sides hold a value by the time they are dereferenced. Coordinates are
// compared without tolerance, since both frames should come from the same arithmetic.
bool Same(const std::optional<engine::Rect>& a, const std::optional<engine::Rect>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height));
}

// Every field of every command, compared exactly.
void ExpectSameFrame(const DrawFrame& kept, const DrawFrame& fresh) {
    EXPECT_TRUE(kept.background.ExactlyEquals(fresh.background));
    // The sizes are asserted, not merely expected, because the loop indexes both vectors by the
    // length of kept. A failed assertion leaves this helper, but the calling test carries on with
    // its next check.
    ASSERT_EQ(kept.commands.size(), fresh.commands.size());
    for (std::size_t i = 0; i < kept.commands.size(); ++i) {
        // Adds the index to failure messages from the checks below, which would otherwise not tell
        // which command differed.
        SCOPED_TRACE("command " + std::to_string(i));
        const DrawCommand& a = kept.commands[i];
        const DrawCommand& b = fresh.commands[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.sprite, b.sprite);
        EXPECT_TRUE(a.color.ExactlyEquals(b.color));
        EXPECT_EQ(a.font, b.font);
        EXPECT_TRUE(Same(a.clip, b.clip));
        EXPECT_TRUE(Same(a.exclude, b.exclude));
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        for (std::size_t v = 0; v < a.vertices.size(); ++v) {
            EXPECT_TRUE(a.vertices[v].position.ExactlyEquals(b.vertices[v].position));
            EXPECT_TRUE(a.vertices[v].uv.ExactlyEquals(b.vertices[v].uv));
            EXPECT_TRUE(a.vertices[v].tint.ExactlyEquals(b.vertices[v].tint));
        }
        ASSERT_EQ(a.texts.size(), b.texts.size());
        for (std::size_t t = 0; t < a.texts.size(); ++t) {
            EXPECT_EQ(a.texts[t].text, b.texts[t].text);
            EXPECT_TRUE(a.texts[t].color.ExactlyEquals(b.texts[t].color));
            EXPECT_TRUE(a.texts[t].topLeft.ExactlyEquals(b.texts[t].topLeft));
            EXPECT_EQ(a.texts[t].pixelSize, b.texts[t].pixelSize);
            EXPECT_EQ(a.texts[t].cellWidth, b.texts[t].cellWidth);
            EXPECT_EQ(a.texts[t].angle, b.texts[t].angle);
            EXPECT_EQ(a.texts[t].isSprite, b.texts[t].isSprite);
        }
    }
}

// A panel under a rect mask and a canvas group, with a sliced image, a radial fill, a graded
// image and a rich-text label with an inline sprite, beside a nested canvas of its own sorting,
// and a world sprite with a world particle system seen by a camera.
class DrawListTest : public uitest::UiTest {
protected:
    // Members are initialised in declaration order, so panel must precede the graphics parented to
    // it and popUp must precede its image. The graphics under panel are sliced, radial, graded and
    // label; popUpImage lies outside it.
    sys::Ref<GameObject> panel = Child("Panel", {400, 300});
    sys::Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
    sys::Ref<Sprite> frameSprite = Sprite::Create("frame", "", engine::Rect{0, 0, 30, 30});
    sys::Ref<Image> sliced = ImageAt("Sliced", {-100, 50}, {120, 60}, panel);
    sys::Ref<Image> radial = ImageAt("Radial", {100, 50}, {80, 80}, panel);
    sys::Ref<Image> graded = ImageAt("Graded", {0, -80}, {60, 40}, panel);
    sys::Ref<UIGradient> gradient = graded->GetGameObject()->AddComponent<UIGradient>();
    sys::Ref<Text> label = Child("Label", {300, 50}, panel)->AddComponent<Text>();
    sys::Ref<GameObject> popUp = Child("PopUp", {200, 100});
    sys::Ref<Image> popUpImage = ImageAt("PopUpImage", {0, 0}, {50, 50}, popUp);
    sys::Ref<SpriteRenderer> worldSprite = GameObject::Create("Body")->AddComponent<SpriteRenderer>();
    sys::Ref<ParticleSystem> sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();

    DrawListTest() {
        panel->AddComponent<RectMask2D>();
        // On the 30 by 30 sprite, borders of 8 leave a middle part of 14 by 14 to stretch when the
        // image is sliced.
        frameSprite->SetBorder({8, 8, 8, 8});
        sliced->SetSprite(frameSprite);
        sliced->SetType(Image::Type::Sliced);
        radial->SetType(Image::Type::Filled);
        radial->SetFillAmount(0.4f);
        gradient->SetColor1(Color{1, 0, 0, 1});
        label->SetFontSize(20);
        // One string covers plain text, a coloured run and an inline sprite, so the compared text
        // entries differ in more than their letters.
        label->SetText("Gold <color=#FFD700>12</color> <sprite name=\"coin\">");
        auto nested = popUp->AddComponent<Canvas>();
        // Gives popUp a sorting of its own, so that changes are also tested across a canvas that
        // does not simply follow its parent's order.
        nested->SetOverrideSorting(true);
        nested->SetSortingOrder(5);
        auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->SetOrthographicSize(3);
        worldSprite->SetSprite(Sprite::Create("body", "", engine::Rect{0, 0, 100, 100}));
        // Clearing the system and setting its rate to zero leaves the two particles emitted by
        // hand as its content, and zero start speed gives them no motion of their own.
        sparks->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        sparks->SetRateOverTime(0.0f);
        sparks->SetStartSpeed(0.0f);
        sparks->Emit(2);
    }
};

TEST_F(DrawListTest, AKeptFrameIsTheFrameListedFromNothingAfterEachKindOfChange) {
    // The cases share one scene and their changes add up, so order matters. For example, radial
    // gets frameSprite before that sprite's texture size changes, and sliced is destroyed in a
    // later case, after which no case may touch it. A new case for radial belongs before the one
    // that hides it.
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"nothing", [] {}},
        {"an image's colour",
         [this] {
             radial->SetColor(Color{0, 1, 0, 1});
         }},
        {"a selectable's tint",
         [this] {
             sliced->SetTintColor(Color{0.5f, 0.5f, 0.5f, 1});
         }},
        {"a fill amount", [this] { radial->SetFillAmount(0.9f); }},
        {"a fill origin", [this] { radial->SetFillOrigin(2); }},
        {"a sprite", [this] { radial->SetSprite(frameSprite); }},
        {"a sprite's picture size, read late",
         [this] {
             // The sprite is altered behind the images that use it: neither sliced nor radial is
             // called here, yet the kept frame must notice the new size.
             frameSprite->SetTextureRect({});
             frameSprite->SetTextureSize(60, 60);
         }},
        {"the canvas's pixels per unit", [this] { canvas->SetReferencePixelsPerUnit(50); }},
        {"a parent moved",
         [this] {
             Rect(panel)->SetAnchoredPosition({30, -20});
         }},
        {"a parent turned and scaled",
         [this] {
             panel->GetTransform()->SetLocalEulerAngles({0, 0, 10});
             panel->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
         }},
        {"a parent resized",
         [this] {
             Rect(panel)->SetSizeDelta({500, 320});
         }},
        {"a canvas group's alpha", [this] { group->SetAlpha(0.5f); }},
        {"a gradient's colour",
         [this] {
             gradient->SetColor2(Color{0, 0, 1, 1});
         }},
        {"a gradient switched off", [this] { gradient->SetEnabled(false); }},
        {"a text", [this] { label->SetText("Gold <color=#FFD700>13</color>"); }},
        {"a text's colour",
         [this] {
             label->SetColor(Color{0, 0, 0, 1});
         }},
        {"a font size", [this] { label->SetFontSize(30); }},
        {"a graphic switched off", [this] { sliced->SetEnabled(false); }},
        {"an object hidden", [this] { radial->GetGameObject()->SetActive(false); }},
        {"a sibling added first",
         [this] {
             auto first = ImageAt("First", {0, 0}, {10, 10}, panel);
             // Moving the new image to the front shifts the place of the existing siblings, so
             // kept graphics cannot be matched by position in the list.
             first->GetTransform()->SetAsFirstSibling();
         }},
        {"siblings reordered", [this] { label->GetTransform()->SetAsFirstSibling(); }},
        {"a graphic destroyed and another made",
         [this] {
             DestroyImmediate(sliced->GetGameObject());
             // The replacement takes the position and size that sliced had, so an entry kept for
             // the destroyed image must not be reused for it.
             ImageAt("Again", {-100, 50}, {120, 60}, panel);
         }},
        {"the mask moved with a nested sorting",
         [this] {
             Rect(popUp)->SetAnchoredPosition({0, 200});
         }},
        {"the screen resized", [this] { engine.App().SetScreenSize(600, 800); }},
        {"a world sprite moved",
         [this] {
             worldSprite->GetTransform()->SetPosition({1, 1, 0});
         }},
        {"particles emitted", [this] { sparks->Emit(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new list, so nothing kept from an earlier case can hide or cause
        // a difference.
        DrawList list;
        // Fills the list with the state before the change. Without this call the next Update would
        // have nothing to reuse and the comparison would prove little.
        list.Update();
        c.change();
        const DrawFrame& kept = list.Update();
        ExpectSameFrame(kept, DrawList::Build());
        // And the change is kept in turn.
        ExpectSameFrame(list.Update(), DrawList::Build());
    }
}

TEST_F(DrawListTest, AnUnchangedFrameListsNoGraphicAnewAndAChangedOneOnlyWhatChanged) {
    DrawList list;
    list.Update();
    // The five are sliced, radial, graded, label and popUpImage; the world sprite and the
    // particles are not counted.
    EXPECT_EQ(list.GraphicsListedAnew(), 5u);
    list.Update();
    // Zero here shows that the count covers the latest Update and is not a running total.
    EXPECT_EQ(list.GraphicsListedAnew(), 0u);
    label->SetText("Gold <color=#FFD700>14</color> <sprite name=\"coin\">");
    list.Update();
    EXPECT_EQ(list.GraphicsListedAnew(), 1u);
    // A parent's move reaches every graphic below it, and nothing else.
    Rect(panel)->SetAnchoredPosition({5, 5});
    list.Update();
    // The four graphics under panel are listed again, while popUpImage, which hangs under popUp,
    // is kept.
    EXPECT_EQ(list.GraphicsListedAnew(), 4u);
}

} // namespace
