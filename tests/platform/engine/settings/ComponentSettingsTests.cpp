// Instantiate copies every engine component's designer-set settings whole, level by level of its
// class, and leaves its live state (what plays, moves or was emitted) behind.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UniformRoundedCorners.h"
#include "support/ComponentSettingsRows.h"
#include "support/HeadlessEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using testsupport::SettingsCase;
using testsupport::SettingsOf;
using testsupport::WithLive;

// A UI object (with a rect), as most of these need one; a plain transform for the transform.
template <class T, class... Levels> SettingsCase Row(std::string name, SettingsOf<Levels>... settings) {
    // T is the component the case is about, and Levels are the classes whose settings it gives,
    // one struct for each in the same order: Image takes Graphic and then Image, Button only
    // Selectable, RectTransform its own level and then Transform. The calls spell the levels out
    // because a braced list such as {.radius = 8} has no type from which they could be deduced.
    // Settings of a level that is not listed are not given to the case.
    return testsupport::SettingsRow<T, Levels...>(
        [] {
            // The comparison is for the exact type, so RectTransform, though it has a Transform
            // level, gets a UI object like the rest, and only the Transform row takes the plain
            // one. As a function and not a finished object, this can supply a new template at each
            // call.
            return std::is_same_v<T, Transform> ? GameObject::Create("Template") : CreateUIObject("Template");
        },
        std::move(name), settings...);
}

// Holds one case for each component under test, built in Cases and handed over together by the
// single test below. A case pairs a component type with the settings to put on a template, and
// WithLive adds two functions: one gives the component live state, the other checks that a copy
// has none of it. Cases is a member function and not a static table, so its objects are created
// only after both base classes are constructed. To cover a new setting, give it a value in its row
// that differs from the default, since a default would match even if the copying missed it.
class ComponentSettingsTest : public ::testing::Test, public testsupport::HeadlessEngine {
protected:
    // References in the settings point outside the template, so the copy keeps them as they are.
    std::vector<SettingsCase> Cases() {
        // The length of 2 makes this a clip with something to play. The AudioSource row plays it
        // as its live state and expects the copy to have the clip in its settings but no voice,
        // which also relies on .playOnAwake being false in that row.
        auto clip = sys::MakeRef<AudioClip>();
        clip->SetLength(2.0f);
        // The row refers only to the group, not to the mixer it was added to.
        auto mixer = sys::MakeRef<AudioMixer>();
        auto mixerGroup = mixer->AddGroup("SFX");
        // The Animation row gives this clip as a setting, so the copy is expected to have it,
        // while the playing that the row starts must not come along.
        auto animationClip = sys::MakeRef<AnimationClip>();
        animationClip->SetName("Wave");
        // Three rows share this sprite: the particle texture, the Image and the SpriteRenderer.
        // Sharing does no harm, because the rows only refer to it.
        auto sprite = Sprite::Create("Spark", "", Rect{0, 0, 8, 8});
        // A second sprite, so that the Image row can hold different ones in .sprite and
        // .overrideSprite. With one sprite in both, a copy that mixed up the two fields would
        // still match.
        auto otherSprite = Sprite::Create("Glint", "", Rect{0, 0, 4, 4});
        auto font = sys::MakeRef<Font>();
        // The Canvas row's .worldCamera points at this one. It sits on an object of its own,
        // outside the template, as a reference to a camera within the template would be a
        // different case from the one tested here.
        auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
        // Carries the image, the rectangle and the toggle group that several rows refer to. None
        // of the templates is its parent or child, so it is not part of what gets copied.
        auto outside = CreateUIObject("Outside");
        // Stands in for each graphic that a selectable refers to: the target graphic of all four
        // selectable rows, the check mark of the Toggle, and the placeholder and caret of the
        // InputField.
        auto outsideImage = outside->AddComponent<Image>();
        auto outsideRect = outside->GetComponent<RectTransform>();
        // A rectangle different from outsideRect, needed where a component has two references of
        // the same type: .fillRect and .handleRect of the Slider, .content and .viewport of the
        // ScrollRect. A copy that swapped them would not match.
        auto otherRect = CreateUIObject("Other")->GetComponent<RectTransform>();
        // The group that the Toggle row joins. It is separate from the ToggleGroup row, which
        // tests the group's own setting on a template.
        auto toggleGroup = outside->AddComponent<ToggleGroup>();
        auto outsideText = CreateUIObject("OutsideText")->AddComponent<Text>();
        // The Graphic level shared by the Image and Text rows. Both pass it by value next to a
        // struct for their own level, so the settings of the base class are checked once with each
        // derived class.
        GraphicSettings graphic{
            .color = {1, 0, 0, 1}, .raycastTarget = false, .material = sys::MakeRef<Material>("Glow")};
        // The Selectable level shared by the Button, Toggle, InputField and Slider rows. The five
        // state colours are all different (red, green, blue, yellow and cyan), so a colour copied
        // into the wrong state shows up as a difference. The target graphic lies outside the
        // template, like the other references.
        SelectableSettings selectable{.interactable = false,
                                      .transition = Selectable::Transition::None,
                                      .colors = {.normalColor = {1, 0, 0, 1},
                                                 .highlightedColor = {0, 1, 0, 1},
                                                 .pressedColor = {0, 0, 1, 1},
                                                 .selectedColor = {1, 1, 0, 1},
                                                 .disabledColor = {0, 1, 1, 1},
                                                 .colorMultiplier = 2,
                                                 .fadeDuration = 0.5f},
                                      .targetGraphic = outsideImage,
                                      .navigation = Selectable::NavigationMode::None};
        // The LayoutGroup level shared by the horizontal, vertical and grid rows. The four
        // paddings are 1, 2, 3 and 4, so that no two sides can be exchanged unnoticed.
        LayoutGroupSettings layout{.padding = {.left = 1, .right = 2, .top = 3, .bottom = 4},
                                   .childAlignment = TextAnchor::MiddleCenter};
        // The level that the horizontal and vertical groups have in common. The grid row does not
        // use it: GridLayoutGroup has a spacing of its own, with two values, in its own settings.
        HorizontalOrVerticalLayoutGroupSettings rowOrColumn{.spacing = 5,
                                                            .childForceExpand = {false, false},
                                                            .childControl = {false, false},
                                                            .reverseArrangement = true};

        // Values that depend on each other are chosen to agree, so that a component that clamps or
        // rounds its settings would leave them as given. The Slider's value of 4 is whole and lies
        // between 1 and 10, as .wholeNumbers and the limits ask, and the Camera's near plane of 1
        // lies before its far plane of 500. The live step of the ParticleSystem emits 5 particles,
        // well under .maxParticles of 50, and the copy must have 0. Vectors mostly have unequal
        // components, such as {1, 2, 3}, so that exchanged axes are noticed.
        return {
            Row<Transform, Transform>("Transform", {.localPosition = {1, 2, 3},
                                                    .localRotation = Quaternion::Euler({0, 0, 30}),
                                                    .localScale = {2, 3, 4}}),
            WithLive<Rigidbody2D>(
                Row<Rigidbody2D, Rigidbody2D>("Rigidbody2D", {.bodyType = physics2d::BodyType::Kinematic,
                                                              .gravityScale = 0.5f,
                                                              .freezeRotation = true,
                                                              .simulated = false,
                                                              .allowSleep = false}),
                [](Rigidbody2D& body) {
                    // Velocity is not among the settings in the row above, so it counts as live
                    // state: the template moves at (3, 4) and its copy must be at rest.
                    body.SetVelocity({3, 4});
                },
                [](Rigidbody2D& body) { EXPECT_EQ(body.Velocity(), Vector2(0, 0)); }),
            Row<BoxCollider2D, Collider2D, BoxCollider2D>(
                "BoxCollider2D",
                {.isTrigger = true, .offset = {1, 2}, .density = 2, .friction = 0.1f, .bounciness = 0.5f},
                {.size = {3, 4}}),
            Row<CircleCollider2D, Collider2D, CircleCollider2D>(
                "CircleCollider2D",
                {.isTrigger = true, .offset = {-1, 2}, .density = 3, .friction = 0.9f, .bounciness = 0.25f},
                {.radius = 1.5f}),
            WithLive<AudioSource>(
                Row<AudioSource, AudioSource>("AudioSource", {.clip = clip,
                                                              .volume = 0.5f,
                                                              .pitch = 1.5f,
                                                              .loop = true,
                                                              .playOnAwake = false,
                                                              .mute = true,
                                                              .outputAudioMixerGroup = mixerGroup}),
                [](AudioSource& source) { source.Play(); },
                [](AudioSource& source) { EXPECT_EQ(source.VoiceCount(), 0); }),
            WithLive<ParticleSystem>(
                Row<ParticleSystem, ParticleSystem>("ParticleSystem",
                                                    {.duration = 2,
                                                     .loop = false,
                                                     .startLifetime = 3,
                                                     .startSpeed = 4,
                                                     .startSize = 0.5f,
                                                     .startColor = {1, 0, 0, 1},
                                                     .maxParticles = 50,
                                                     .simulationSpace = ParticleSystemSimulationSpace::World,
                                                     .scalingMode = ParticleSystemScalingMode::Hierarchy,
                                                     .playOnAwake = false,
                                                     .gravityModifier = 0.5f,
                                                     .useUnscaledTime = true,
                                                     .randomSeed = 7,
                                                     .rateOverTime = 20,
                                                     .bursts = {{0.5f, 10}},
                                                     .shapePosition = {1, 0, 0},
                                                     .shapeRadius = 2,
                                                     .shapeDirection = {1, 0, 0},
                                                     .shapeAngle = 45,
                                                     .force = {0, -1, 0},
                                                     .drag = 0.5f,
                                                     .attraction = 2,
                                                     .collisionEnabled = false,
                                                     .lifetimeLoss = 0.5f,
                                                     .texture = {.mainTexture = sprite,
                                                                 .offset = {0.5f, 0},
                                                                 .scale = {0.5f, 1},
                                                                 .sortingOrder = 3}}),
                [](ParticleSystem& system) { system.Emit(5); },
                [](ParticleSystem& system) { EXPECT_EQ(system.ParticleCount(), 0); }),
            WithLive<Animation>(
                Row<Animation, Animation>(
                    "Animation",
                    {.clip = animationClip, .playAutomatically = false, .wrapMode = WrapMode::Loop}),
                [](Animation& animation) { animation.Play(); },
                [](Animation& animation) {
                    // The clip comes from the settings, so the copy has exactly one. A count of 0
                    // would mean a lost setting, and 2 that the clip was added twice.
                    EXPECT_EQ(animation.GetClipCount(), 1);
                    // The template was playing when the copy was made, and .playAutomatically is
                    // false in the row, so a copy that plays could only have taken this over from
                    // the template.
                    EXPECT_FALSE(animation.IsPlaying());
                }),
            Row<RectTransform, RectTransform, Transform>(
                "RectTransform",
                {.anchorMin = {0, 0.25f}, .anchorMax = {1, 0.75f}, .sizeDelta = {-10, 20}, .pivot = {0, 1}},
                {.localPosition = {4, 5, 0},
                 .localRotation = Quaternion::Euler({0, 0, 10}),
                 .localScale = {2, 2, 1}}),
            Row<Canvas, Canvas>("Canvas",
                                {.renderMode = RenderMode::WorldSpace,
                                 .worldCamera = camera,
                                 .planeDistance = 50,
                                 .sortingOrder = 3,
                                 .overrideSorting = true,
                                 .sortingLayerId = 2,
                                 .scaleFactor = 2,
                                 .referencePixelsPerUnit = 50,
                                 .additionalShaderChannels = AdditionalCanvasShaderChannels::TexCoord1}),
            Row<CanvasScaler, CanvasScaler>("CanvasScaler",
                                            {.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize,
                                             .scaleFactor = 2,
                                             .referenceResolution = {1080, 1920},
                                             .screenMatchMode = CanvasScaler::ScreenMatchMode::Expand,
                                             .matchWidthOrHeight = 0.5f,
                                             .referencePixelsPerUnit = 50}),
            Row<CanvasGroup, CanvasGroup>(
                "CanvasGroup",
                {.alpha = 0.5f, .interactable = false, .blocksRaycasts = false, .ignoreParentGroups = true}),
            Row<Camera, Camera>("Camera", {.orthographic = false,
                                           .orthographicSize = 3,
                                           .fieldOfView = 45,
                                           .nearClipPlane = 1,
                                           .farClipPlane = 500,
                                           .depth = 2,
                                           .backgroundColor = {0, 0, 0, 1}}),
            Row<Physics2DRaycaster, Physics2DRaycaster>("Physics2DRaycaster", {.eventMask = 0x5u}),
            WithLive<Image>(
                Row<Image, Graphic, Image>("Image", graphic,
                                           {.sprite = sprite,
                                            .overrideSprite = otherSprite,
                                            .type = Image::Type::Filled,
                                            .fillMethod = Image::FillMethod::Horizontal,
                                            .fillOrigin = Image::Right,
                                            .fillAmount = 0.5f,
                                            .fillClockwise = false,
                                            .preserveAspect = true,
                                            .pixelsPerUnitMultiplier = 2}),
                [](Image& image) {
                    // The tint is kept apart from .color, which is a setting and is red in the
                    // shared Graphic level. The copy has to keep that red and yet start with an
                    // untouched tint.
                    image.SetTintColor({0.5f, 0.5f, 0.5f, 1});
                    // Any depth other than -1 would do here, as -1 is what the check below expects
                    // of a copy.
                    image.SetDepth(4);
                },
                [](Image& image) {
                    // White is the neutral tint, as multiplying by 1 in each channel changes
                    // nothing. The grey of 0.5 set above must not appear here.
                    EXPECT_EQ(image.TintColor(), Color::white());
                    // The 4 given to the template must not come along; the copy reports -1
                    // instead.
                    EXPECT_EQ(image.Depth(), -1);
                }),
            Row<Text, Graphic, Text>("Text", graphic,
                                     {.text = "<b>Hi</b>",
                                      .font = font,
                                      .fontSize = 20,
                                      .alignment = TextAlignment::Center,
                                      .wordWrapping = false,
                                      .richText = false,
                                      .lineSpacing = 2}),
            Row<SpriteRenderer, SpriteRenderer>("SpriteRenderer", {.sprite = sprite,
                                                                   .color = {0, 1, 0, 1},
                                                                   .flipX = true,
                                                                   .flipY = true,
                                                                   .sortingLayerId = 1,
                                                                   .sortingOrder = 5}),
            Row<UIGradient, UIGradient>("UIGradient", {.color1 = {1, 0, 0, 1}, .color2 = {0, 0, 1, 1}}),
            Row<UniformRoundedCorners, UniformRoundedCorners>("UniformRoundedCorners", {.radius = 8}),
            Row<Mask, Mask>("Mask", {.showMaskGraphic = false}),
            Row<LayoutElement, LayoutElement>("LayoutElement", {.ignoreLayout = true,
                                                                .minWidth = 10,
                                                                .minHeight = 20,
                                                                .preferredWidth = 30,
                                                                .preferredHeight = 40,
                                                                .flexibleWidth = 1,
                                                                .flexibleHeight = 2,
                                                                .layoutPriority = 3}),
            Row<HorizontalLayoutGroup, LayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup",
                                                                                     layout, rowOrColumn),
            Row<VerticalLayoutGroup, LayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup",
                                                                                   layout, rowOrColumn),
            Row<GridLayoutGroup, LayoutGroup, GridLayoutGroup>(
                "GridLayoutGroup", layout,
                {.startCorner = GridLayoutGroup::Corner::LowerRight,
                 .startAxis = GridLayoutGroup::StartAxis::Vertical,
                 .cellSize = {50, 60},
                 .spacing = {4, 5},
                 .constraint = GridLayoutGroup::Constraint::FixedColumnCount,
                 .constraintCount = 3}),
            Row<ContentSizeFitter, ContentSizeFitter>(
                "ContentSizeFitter",
                {.fit = {ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::MinSize}}),
            Row<AspectRatioFitter, AspectRatioFitter>(
                "AspectRatioFitter",
                {.aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight, .aspectRatio = 2}),
            Row<ToggleGroup, ToggleGroup>("ToggleGroup", {.allowSwitchOff = true}),
            WithLive<Button>(
                Row<Button, Selectable>("Button", selectable),
                [](Button& button) { button.OnClick().AddListener([] {}); },
                [](Button& button) { EXPECT_EQ(button.OnClick().ListenerCount(), 0u); }),
            Row<Toggle, Selectable, Toggle>(
                "Toggle", selectable, {.isOn = true, .checkGraphic = outsideImage, .group = toggleGroup}),
            Row<InputField, Selectable, InputField>("InputField", selectable,
                                                    {.textComponent = outsideText,
                                                     .placeholder = outsideImage,
                                                     .caret = outsideImage,
                                                     .characterLimit = 8}),
            Row<Slider, Selectable, Slider>("Slider", selectable,
                                            {.fillRect = outsideRect,
                                             .handleRect = otherRect,
                                             .direction = Slider::Direction::TopToBottom,
                                             .minValue = 1,
                                             .maxValue = 10,
                                             .wholeNumbers = true,
                                             .value = 4}),
            WithLive<ScrollRect>(
                Row<ScrollRect, ScrollRect>("ScrollRect", {.content = outsideRect,
                                                           .viewport = otherRect,
                                                           .horizontal = false,
                                                           .vertical = false,
                                                           .movementType = ScrollRect::MovementType::Clamped,
                                                           .elasticity = 0.3f,
                                                           .inertia = false,
                                                           .decelerationRate = 0.5f}),
                [](ScrollRect& scroll) {
                    // The velocity is live state, while .inertia and .decelerationRate, which
                    // concern the same movement, are settings and do get copied. The copy must
                    // start with (0, 0).
                    scroll.SetVelocity({5, 5});
                },
                [](ScrollRect& scroll) { EXPECT_EQ(scroll.Velocity(), Vector2(0, 0)); }),
        };
    }
};

// One test runs all the rows, so a component added to Cases is covered without a test of its own.
// The name passed to each row tells the cases apart.
TEST_F(ComponentSettingsTest, InstantiateCopiesSettingsWholeAndNoLiveState) {
    // Cases is called here, in the test body, and its result is a temporary that lives until this
    // call has returned, so the settings and the references they hold stay valid during the whole
    // check.
    testsupport::ExpectInstantiateCopiesSettings(Cases());
}

} // namespace
