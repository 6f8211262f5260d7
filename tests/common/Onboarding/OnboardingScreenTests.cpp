// A test screen of the onboarding drawn headless and read back from its screenshot: a pointer
// beside one button, a second button highlighted above the dark background, and the dialogue box
// with only part of its text typed (RINGFORT_TEST_SCREENSHOTS names a folder to keep it). The services are
// bound into their reactive assets as a game that uses onboarding binds them.
#include "Onboarding/OnboardingDialoguePresenter.h"
#include "Onboarding/OnboardingHighlightUIButtonCollectionPresenter.h"
#include "Onboarding/OnboardingPointerPresenter.h"
#include "Onboarding/OnboardingReactiveAssets.h"
#include "OnboardingRig.h"
#include "ReactiveAssets/Runtime/BasicTypes/TransformReactiveAsset.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "support/Screenshot.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace onboardingtest {
namespace {

using testsupport::Rgb;

// The colours are far enough apart for the pixel checks to tell them from each other, and each
// plain one from its darkened form, by simple channel limits.
const engine::Color Backdrop{0.6f, 0.6f, 0.6f, 1.0f};
const engine::Color Red{0.9f, 0.2f, 0.2f, 1.0f};
const engine::Color Green{0.2f, 0.85f, 0.2f, 1.0f};
const engine::Color Yellow{1.0f, 0.9f, 0.1f, 1.0f};

// Builds the scene by hand from boxes and full-size layers. The names and sizes given here are the
// source of the coordinates checked at the end of the test.
class OnboardingScreenTest : public OnboardingTest {
protected:
    sys::Ref<engine::GameObject> screen;

    void SetUp() override {
        // Positions and pixel samples below all assume this size, with one unit to a pixel and the
        // origin at the bottom left.
        engine.App().SetScreenSize(400, 300);
        screen = engine::CreateUIObject("Screen");
        screen->AddComponent<engine::Canvas>()->SetPlaneDistance(10.0f);
    }
    // Gives null for an object whose transform is not a RectTransform; the objects passed here
    // come from CreateUIObject, which gives them one.
    static sys::Ref<engine::RectTransform> Rect(const sys::Ref<engine::GameObject>& go) {
        return std::dynamic_pointer_cast<engine::RectTransform>(go->GetTransform());
    }
    // A rectangle anchored at its parent's bottom-left corner, from (x, y) of this size.
    sys::Ref<engine::GameObject> Box(const std::string& name, const sys::Ref<engine::GameObject>& parent,
                                     float x, float y, float w, float h) {
        auto o = engine::CreateUIObject(name, parent->GetTransform());
        auto rt = Rect(o);
        // With both anchors and the pivot at zero, the anchored position is the box's lower left
        // corner and the size delta is its plain size. The red button, 100 by 50 at (40, 200),
        // therefore covers x 40 to 140 and y 200 to 250, with its centre at (90, 225).
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        return o;
    }
    // Fills its parent; centred pivot, as the onboarding's layers are.
    sys::Ref<engine::GameObject> Layer(const std::string& name, const sys::Ref<engine::GameObject>& parent) {
        auto o = engine::CreateUIObject(name, parent->GetTransform());
        Rect(o)->SetAnchors({0, 0}, {1, 1});
        // Between opposite anchors the size delta is added to the parent's size, so zero gives an
        // exact fit.
        Rect(o)->SetSizeDelta({0, 0});
        return o;
    }
    static sys::Ref<engine::Image> Paint(const sys::Ref<engine::GameObject>& o, engine::Color color) {
        auto image = o->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }
    // Pointers and highlights take their target through an asset, not as an object. Each call
    // makes a fresh one, so two targets never share an asset.
    static sys::Ref<Kavo::ReactiveAssets::TransformReactiveAsset>
    AnchorAsset(const sys::Ref<engine::GameObject>& o) {
        auto asset = sys::MakeRef<Kavo::ReactiveAssets::TransformReactiveAsset>();
        asset->ResetValue();
        asset->SetValue(o->GetTransform());
        return asset;
    }
};

TEST_F(OnboardingScreenTest, APointerAHighlightAboveTheDarkBackgroundAndAHalfTypedDialogue) {
    // What a game binds: the flows' dictionary and the three service controllers.
    auto run = Start();
    auto dictionary =
        sys::MakeRef<rx::ReactiveDictionary<std::string, sys::Ref<IOnboardingFlowController>>>();
    for (const auto& flow : run->flows) {
        dictionary->Add(flow->Id(), flow);
    }
    auto flowsAsset = sys::MakeRef<OnboardingFlowContollerDictionaryReactiveAsset>();
    flowsAsset->ResetValue();
    flowsAsset->SetValue(dictionary);
    auto pointers = sys::MakeRef<OnboardingPointerController>();
    auto pointersAsset = sys::MakeRef<OnboardingPointerControllerReactiveAsset>();
    pointersAsset->ResetValue();
    pointersAsset->SetValue(pointers);
    auto highlights = sys::MakeRef<OnboardingHighlightUIButtonController>();
    auto highlightsAsset = sys::MakeRef<OnboardingHighlightUIButtonControllerReactiveAsset>();
    highlightsAsset->ResetValue();
    highlightsAsset->SetValue(highlights);
    auto dialogue = sys::MakeRef<OnboardingDialogueController>();
    auto dialogueAsset = sys::MakeRef<OnboardingDialogueControllerReactiveAsset>();
    dialogueAsset->ResetValue();
    dialogueAsset->SetValue(dialogue);
    auto cameraAsset = sys::MakeRef<Kavo::Cameras::CameraReactiveAsset>();
    auto camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraAsset->ResetValue();
    cameraAsset->SetValue(camera);

    // The game's screen: a grey backdrop, a red button and a green one.
    Paint(Layer("Backdrop", screen), Backdrop);
    auto red = Box("RedButton", screen, 40, 200, 100, 50);
    Paint(red, Red);
    red->AddComponent<engine::Button>();
    auto green = Box("GreenButton", screen, 240, 40, 100, 50);
    Paint(green, Green);
    green->AddComponent<engine::Button>();

    // The onboarding's layer over it, built inactive and switched on as a scene loads.
    auto onboarding = Layer("Onboarding", screen);
    onboarding->SetActive(false);
    // The order in which the layers are created is the order in which they are drawn: dark
    // background, highlights, pointers, dialogue. The game's buttons come before all of them, so
    // the dark layer covers a button unless its sorting order is raised.
    auto dark = Layer("DarkBackground", onboarding);
    // An alpha of 0.6 leaves 40 percent of the colour beneath, the factor behind the darkness
    // limits checked on the pixels.
    Paint(dark, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    auto highlightLayer = Layer("Highlights", onboarding);
    auto collection = highlightLayer->AddComponent<OnboardingHighlightUIButtonCollectionPresenter>();
    collection->Model()->SetAsset(highlightsAsset);
    // The handler sits on the dark layer itself, so the collection shows or hides the whole
    // background through it.
    collection->background = dark->AddComponent<Kavo::Animations::ActiveHandler>();
    auto entryObject = engine::CreateUIObject("Highlight", highlightLayer->GetTransform());
    auto entry = entryObject->AddComponent<OnboardingHighlightUIButtonEntryPresenter>();
    auto frame = Layer("Frame", entryObject);
    entry->canvasGroup = frame->AddComponent<engine::CanvasGroup>();
    // This white would hide the highlighted button if it stayed opaque; the fill colour of the
    // highlight's configuration takes over once one is added.
    entry->fillGraphic = Paint(frame, engine::Color{1, 1, 1, 1});
    entry->uniformModifiers = {frame->AddComponent<engine::UniformRoundedCorners>()};
    collection->buttonHighlights = {entry};

    auto pointerLayer = Layer("Pointers", onboarding);
    auto pointerPresenter = pointerLayer->AddComponent<OnboardingPointerPresenter>();
    pointerPresenter->canvas = screen->GetComponent<engine::Canvas>();
    pointerPresenter->activeCamera = cameraAsset;
    pointerPresenter->controller = pointersAsset;
    auto pointerObject = engine::CreateUIObject("Pointer", pointerLayer->GetTransform());
    // Half of this width, 20, appears again below, in the pointer's distance from the button and
    // in the arrow's offset.
    Rect(pointerObject)->SetSizeDelta({40, 40});
    Paint(pointerObject, Yellow);
    auto view = pointerObject->AddComponent<OnboardingPointerView>();
    view->Transform = Rect(pointerObject);
    auto arrow = engine::CreateUIObject("Arrow", pointerObject->GetTransform());
    Rect(arrow)->SetSizeDelta({10, 10});
    Paint(arrow, engine::Color{0.1f, 0.2f, 0.9f, 1.0f});
    view->PointerTransform = Rect(arrow);
    pointerPresenter->pointers = {view};

    // The box is the text's container: the presenter sizes it to the text's lines.
    auto dialogueLayer = Layer("Dialogue", onboarding);
    // The height of 60 is only a start. The left and bottom edges stay put when the presenter
    // sizes the box, as the pivot is in that corner.
    auto dialogueBox = Box("DialogueBox", dialogueLayer, 200, 100, 190, 60);
    Paint(dialogueBox, engine::Color{0.95f, 0.95f, 0.85f, 1.0f});
    auto dialoguePresenter = dialogueLayer->AddComponent<OnboardingDialoguePresenter>();
    dialoguePresenter->Model()->SetAsset(dialogueAsset);
    dialoguePresenter->content = dialogueBox->AddComponent<Kavo::Animations::ActiveHandler>();
    auto textObject = Layer("Text", dialogueBox);
    auto text = textObject->AddComponent<engine::Text>();
    text->SetFontSize(16);
    text->SetColor(engine::Color{0.1f, 0.1f, 0.1f, 1.0f});
    dialoguePresenter->dialogueText = textObject->AddComponent<Kavo::UI::TextView>();
    dialoguePresenter->textContainer = Rect(dialogueBox);
    // Switched on only after all references are filled, so the presenters never wake half wired.
    // The canvases are then laid out and one frame run before a pointer or highlight is asked for.
    onboarding->SetActive(true);
    engine::Canvas::ForceUpdateCanvases();
    Step();

    // What the flows' steps would do.
    pointers->AddPointer(AnchorAsset(red), 0.0f, {0.0f, 0.0f}, "", true);
    auto animation = sys::MakeRef<OnboardingHighlightUIButtonAnimationConfig>();
    // Asking for the overlay has two effects checked below: the dark layer becomes active and the
    // button gets the sorting order meant for use with it.
    animation->HasDarkBackgroundOverlay = true;
    // Zero alpha keeps the frame's fill clear, so the pixel sampled on the button is the button's
    // own green.
    animation->FillColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    auto animationAsset = sys::MakeRef<OnboardingHighlightUIButtonAnimationConfigReactiveAsset>();
    animationAsset->ResetValue();
    animationAsset->SetValue(animation);
    auto config = sys::MakeRef<OnboardingHighlightUIButtonConfig>();
    config->SceneAnchor = AnchorAsset(green);
    config->AnimationConfig = animationAsset;
    highlights->AddHighlight(config);
    const std::string line = "Tap the green button to build your first fort!";
    dialogue->Add([&] {
        auto series = sys::MakeRef<OnboardingDialogueConfig>();
        series->Texts = {line};
        return series;
    }());
    // Six steps of 0.02 make 0.12 seconds, enough for the first letters but not for all 46
    // characters, which leaves the box in the middle of typing.
    for (int i = 0; i < 6; ++i) {
        engine.Step(0.02);
    }

    // The scene graph: the pointer 70 units right of the red button's centre, the arrow at its
    // left edge; the green button raised; part of the text typed.
    auto onScreen = [](const sys::Ref<engine::GameObject>& o) {
        const auto p = o->GetTransform()->Position();
        return engine::Vector2{p.x, p.y};
    };
    const auto pointerCentre = onScreen(pointerObject);
    ASSERT_TRUE(pointerObject->ActiveSelf());
    // The 70 is half of the button's 100 plus half of the pointer's 40, so the pointer's left edge
    // meets the button's right edge at x 140.
    EXPECT_NEAR(pointerCentre.x, 90.0f + 70.0f, 1e-3f);
    EXPECT_NEAR(pointerCentre.y, 225.0f, 1e-3f);
    // Measured from the pointer's centre, so -20 is the left edge of a view 40 wide, the side
    // towards the button.
    EXPECT_NEAR(Rect(arrow)->LocalPosition().x, -20.0f, 1e-3f);
    // The test gave the green button no canvas of its own; the one read here was added by the
    // highlight.
    EXPECT_EQ(green->GetComponent<engine::Canvas>()->SortingOrder(),
              OnboardingHighlightUIButtonEntryPresenter::SortingOrderWithBackground);
    EXPECT_TRUE(dark->ActiveSelf());
    const auto typed = dialoguePresenter->dialogueText->GetText();
    // Together these checks ask for a true beginning of the line: not empty, shorter than the
    // whole, and equal to it letter by letter as far as it goes.
    EXPECT_TRUE(dialoguePresenter->IsTyping());
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), line.size());
    EXPECT_EQ(line.substr(0, typed.size()), typed);

    engine::Canvas::ForceUpdateCanvases();
    engine::NullRenderer renderer;
    const std::string path = dir.Path() + "/onboarding.png";
    // The request has to come before Render, which writes the file. Only then can it be copied and
    // loaded.
    renderer.RequestScreenshot(path);
    renderer.Render();
    // The copy is optional and replaces one left by an earlier run. The folder must exist already,
    // since copy_file does not create it and throws on failure.
    if (const char* keep = std::getenv("RINGFORT_TEST_SCREENSHOTS")) {
        std::filesystem::copy_file(path, std::string(keep) + "/onboarding.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    testsupport::Screenshot shot(path);
    // Asserts rather than expectations, because the samples below mean nothing in a picture that
    // is missing or of another size.
    ASSERT_TRUE(shot.Loaded());
    ASSERT_EQ(shot.Width(), 400);
    ASSERT_EQ(shot.Height(), 300);
    // The pointer's centre, clear of the arrow, which covers only x 135 to 145. The yellow of 1.0,
    // 0.9 and 0.1 comes to about 255, 230 and 26, so the limits also prove that it lies above the
    // dark layer.
    const Rgb pointerPixel = shot.At(160, 225);
    EXPECT_GT(pointerPixel.r, 200);
    EXPECT_GT(pointerPixel.g, 180);
    EXPECT_LT(pointerPixel.b, 80) << "the pointer's view beside the red button";
    EXPECT_GT(shot.At(140, 225).b, 150) << "its arrow at the edge facing the button";
    // The centre of the green button. Its 0.85 gives about 217; under the dark layer it would be
    // about 87 and miss the limit of 200.
    const Rgb greenPixel = shot.At(290, 65);
    EXPECT_GT(greenPixel.g, 200) << "the highlighted button is drawn above the dark background";
    // The red of 0.9 is about 230 when drawn plainly and about 92 at 40 percent.
    EXPECT_LT(shot.At(90, 225).r, 120) << "the other button is darkened";
    // The grey of 0.6 gives about 153 a channel, 61 when darkened, so the sum falls from 459 to
    // about 184.
    EXPECT_LT(shot.At(20, 20).Sum(), 200) << "and so is the rest of the screen";
    // The lower right corner of the box, away from the typed text; its colour sums to about 701.
    EXPECT_GT(shot.At(380, 110).Sum(), 600) << "the dialogue box";
    // Dark text pixels: the typed start of the first line, nothing where the rest would wrap to.
    auto darkIn = [&shot](int x0, int y0, int x1, int y1) {
        int dark = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                dark += shot.At(x, y).Sum() < 300 ? 1 : 0;
            }
        }
        return dark;
    };
    // The height is worked out from the full line, not from the letters typed so far, because the
    // box is sized for the whole text from the start.
    const float boxTop = 100.0f + OnboardingDialoguePresenter::ContainerHeight(line);
    // The topmost 24 pixels at the left edge hold the start of the first line. More than ten dark
    // pixels are asked for, so a stray one does not pass for text.
    EXPECT_GT(darkIn(200, static_cast<int>(boxTop) - 24, 260, static_cast<int>(boxTop)), 10);
    EXPECT_EQ(darkIn(200, 100, 390, static_cast<int>(boxTop) - 48), 0) << "the rest is not typed yet";
}

} // namespace
} // namespace onboardingtest
