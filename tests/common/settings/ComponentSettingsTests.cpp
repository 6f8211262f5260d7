// Instantiate copies every framework component's designer-set settings whole, level by level of
// its class.
#include "Animations/ActiveHandler.h"
#include "Audio/Presentation/AudioMusicToggle.h"
#include "Cameras/CameraReactiveAsset.h"
#include "Cameras/ParallaxBackground.h"
#include "Cameras/SetReactiveAssetCamera.h"
#include "Cameras/SetUICamera.h"
#include "ColorPalettes/ApplyShadedColorToUIGraphics.h"
#include "Haptics/Presentation/HapticsToggle.h"
#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InAppPurchases/Presentation/BuyIAPButton.h"
#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/DailyPurchaseOptionRequirementPresenter.h"
#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/TimedPurchaseOptionRequirementPresenter.h"
#include "Inventory/Presentation/Shop/PurchaseRewards/ShopOfferCurrencyPurchaseRewardPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferInAppPurchasePurchaseOptionPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferView.h"
#include "LuckyDraw/Presentation/LuckyDrawItemProbabilityPresenter.h"
#include "Onboarding/OnboardingDialoguePresenter.h"
#include "Onboarding/OnboardingHighlightUIButtonCollectionPresenter.h"
#include "Onboarding/OnboardingHighlightUIButtonEntryPresenter.h"
#include "Onboarding/OnboardingPointerPresenter.h"
#include "Onboarding/OnboardingReactiveAssets.h"
#include "Onboarding/OnboardingSceneSwitches.h"
#include "OverlayText/OverlayTextControllerReactiveAsset.h"
#include "OverlayText/Presentation/OverlayTextListPresenter.h"
#include "ScreenEffects/ScreenEffectParticlesPlayer.h"
#include "ScreenEffects/ScreenEffectPlayer.h"
#include "ScriptableCommands/CommandButton.h"
#include "ScriptableCommands/Commands.h"
#include "SignalBus/SignalBusReactiveAsset.h"
#include "Ticks/Runtime/AddComponentsToCompositeTickable.h"
#include "Ticks/Runtime/CompositeTickableReactiveAsset.h"
#include "TimeProvider/TimeProviderReactiveAsset.h"
#include "Tooltips/Presentation/TooltipCollectionPresenter.h"
#include "Tooltips/Presentation/TooltipPresenter.h"
#include "UI/Buttons/OpenLinkButton.h"
#include "UI/FollowRectTransform.h"
#include "UI/LayoutUpdater.h"
#include "UI/RecycleScroller/SwipeableContentView.h"
#include "UI/Selectables/HoldableCustomButton.h"
#include "UI/Text/TextTrailingDotsAnimator.h"
#include "UI/Text/TextView.h"
#include "UI/Text/TimeSpanUntilNextDayView.h"
#include "UI/Text/TimeSpanView.h"
#include "UI/Text/VersionText.h"
#include "Utilities/CanvasScalingController.h"
#include "Utilities/ControlParticles.h"
#include "Utilities/OrthographicWorldCanvasScaler.h"
#include "Utilities/PlaySynchronizedAnimationClip.h"
#include "Utilities/RandomizeAnimationTime.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UniformRoundedCorners.h"
#include "services/crashreporting/CrashReporter.h"
#include "services/store/LocalStore.h"
#include "support/ComponentSettingsRows.h"
#include "support/HeadlessEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using testsupport::OnUIObject;
using testsupport::Row;
using testsupport::SettingsCase;

// The case builders are members, not free functions or static tables, because their rows create
// objects, components and assets while they are being built. HeadlessEngine is a base class, so it
// is constructed before the test body calls Cases(), and it is destroyed only after the body has
// released the rows. Building the same rows in a namespace-scope table would run them before any
// fixture exists. To cover another component, add a Row to the builder that suits its area;
// nothing else in the class has to change.
class ComponentSettingsTest : public ::testing::Test, public testsupport::HeadlessEngine {
protected:
    // References in the settings point outside the template, so the copy keeps them as they are.
    std::vector<SettingsCase> OnboardingCases() {
        using namespace Kavo::Onboarding;
        // One dictionary asset serves two rows, the flow completion row and the signal row.
        // Sharing is fine because the rows use it only as a reference to carry across, paired with
        // the plain key "Tutorial".
        auto flows = sys::MakeRef<OnboardingFlowContollerDictionaryReactiveAsset>();
        // Two handlers exist so that fields of the same type in one settings struct can hold
        // different references. In the highlight collection row inputBlocker takes this one and
        // background the other, so a copy that crossed the two fields would no longer match its
        // template.
        auto handler = OnUIObject<Kavo::Animations::ActiveHandler>("Handler");
        auto otherHandler = OnUIObject<Kavo::Animations::ActiveHandler>("Other handler");
        // The RectTransform is fetched with GetComponent instead of being named as a type for
        // OnUIObject, since a UI object already comes with one. The pointer view row needs two
        // distinct transforms, one for Transform and one for PointerTransform; the dialogue row
        // reuses the first as its text container.
        auto rect = engine::CreateUIObject("Rect")->GetComponent<engine::RectTransform>();
        auto otherRect = engine::CreateUIObject("Other rect")->GetComponent<engine::RectTransform>();
        auto text = OnUIObject<Kavo::UI::TextView>("Text");
        auto button = OnUIObject<engine::Button>("Button");
        // In the highlight entry row the two images alternate: fill takes this one, outline the
        // other and shine this one again. Neighbouring graphics therefore differ, and a copy
        // shifted by one field would show.
        auto image = OnUIObject<engine::Image>("Image");
        auto otherImage = OnUIObject<engine::Image>("Other image");
        // The first type given to Row is the component, and each type after it is a class level
        // whose settings follow as one braced group. In this list component and level are the same
        // class, so one group is enough. The types have to be written out because a braced list
        // has no type to deduce from. Designated initializers must follow the declaration order of
        // the settings struct, and a field left out keeps its default, so a new field compiles
        // here without being covered until it is named. The vector copies its elements out of the
        // list, so SettingsCase must stay copyable.
        return {
            Row<ActivateGameObjectOnOnboardingFlowCompletion, ActivateGameObjectOnOnboardingFlowCompletion>(
                "ActivateGameObjectOnOnboardingFlowCompletion",
                {.onboardingFlowControllers = flows, .onboardingFlowKey = "Tutorial"}),
            Row<EnableGameObjectOnOnboardingSignal, EnableGameObjectOnOnboardingSignal>(
                "EnableGameObjectOnOnboardingSignal",
                {.onboardingFlowControllers = flows,
                 .signalBus = sys::MakeRef<Kavo::SignalBus::SignalBusReactiveAsset>(),
                 .signalKey = "Shown",
                 .isActiveByDefault = true,
                 .enableWhenFlowIsCompletedKey = "Tutorial",
                 .gameObjectsToEnable = {engine::GameObject::Create("Shown")}}),
            Row<OnboardingFlowActiveHandler, OnboardingFlowActiveHandler>(
                "OnboardingFlowActiveHandler", {.activeHandler = handler,
                                                .requiredOnboardingFlow = "Tutorial",
                                                .activateOnCompletion = false}),
            Row<PlayAnimationUntilButtonIsClicked, PlayAnimationUntilButtonIsClicked>(
                "PlayAnimationUntilButtonIsClicked", {.button = button,
                                                      .animation = OnUIObject<engine::Animation>("Animation"),
                                                      .playerPrefsKey = "Clicked"}),
            Row<OnboardingPointerView, OnboardingPointerView>(
                "OnboardingPointerView", {.Transform = rect, .PointerTransform = otherRect, .Text = text}),
            Row<OnboardingPointerPresenter, OnboardingPointerPresenter>(
                "OnboardingPointerPresenter",
                {.canvas = OnUIObject<engine::Canvas>("Canvas"),
                 .activeCamera = sys::MakeRef<Kavo::Cameras::CameraReactiveAsset>(),
                 .controller = sys::MakeRef<OnboardingPointerControllerReactiveAsset>(),
                 .pointers = {OnUIObject<OnboardingPointerView>("Pointer")},
                 .inputBlocker = image}),
            Row<OnboardingDialoguePresenter, OnboardingDialoguePresenter>("OnboardingDialoguePresenter",
                                                                          {.dialogueText = text,
                                                                           .skipButton = button,
                                                                           .inputBlocker = handler,
                                                                           .content = otherHandler,
                                                                           .background = handler,
                                                                           .textContainer = rect}),
            Row<OnboardingHighlightUIButtonEntryPresenter, OnboardingHighlightUIButtonEntryPresenter>(
                "OnboardingHighlightUIButtonEntryPresenter",
                {.canvasGroup = OnUIObject<engine::CanvasGroup>("Group"),
                 .fillGraphic = image,
                 .outlineGraphic = otherImage,
                 .shineGraphic = image,
                 .uniformModifiers = {OnUIObject<engine::UniformRoundedCorners>("Corners")}}),
            Row<OnboardingHighlightUIButtonCollectionPresenter,
                OnboardingHighlightUIButtonCollectionPresenter>(
                "OnboardingHighlightUIButtonCollectionPresenter",
                {.inputBlocker = handler,
                 .background = otherHandler,
                 .buttonHighlights = {OnUIObject<OnboardingHighlightUIButtonEntryPresenter>("Highlight")}}),
        };
    }

    // Seven rows for colour, lucky draw, purchase and shop presenters. Objects that several rows
    // need are made once at the top, and those with a single user are made inside their row. The
    // using directive shortens only the shop presenter names; the other types keep their full
    // path.
    std::vector<SettingsCase> PresentationCases() {
        using namespace Kavo::Shop::Presentation;
        // The lucky draw row has three text fields and two views. They alternate, with amountLabel
        // on this view, nameLabel on the other and probabilityLabel on this one again, so adjacent
        // labels never hold the same reference.
        auto text = OnUIObject<Kavo::UI::TextView>("Text");
        auto otherText = OnUIObject<Kavo::UI::TextView>("Other text");
        auto image = OnUIObject<engine::Image>("Image");
        auto otherImage = OnUIObject<engine::Image>("Other image");
        // Plain game objects, not components, because the fields they fill refer to whole objects.
        // The daily row puts them in isAvailableText and isUnavailableObject, and the lucky draw
        // row in infoLabel and claimedOverlay, so in both rows the two object fields stay
        // distinguishable.
        auto shown = engine::GameObject::Create("Shown");
        auto hidden = engine::GameObject::Create("Hidden");
        auto timeSpan = OnUIObject<Kavo::UI::TimeSpanView>("Time span");
        auto timeProvider = sys::MakeRef<Kavo::TimeProviders::TimeProviderReactiveAsset>();
        // This presenter is only an element for the requirementPresenters list of ShopOfferView
        // and gets no settings here. The settings of its own type are given separately, in the row
        // that carries its name.
        auto daily = OnUIObject<DailyPurchaseOptionRequirementPresenter>("Daily");
        // The colour setting of the first row joins this reference with an enum value, Shade200.
        // Both halves have to arrive in the copy: the same config object and the same shade.
        auto green = sys::MakeRef<Kavo::ColorPalettes::ShadedColorConfig>();
        // The purchase in the BuyIAPButton row is constructed with a manager, and the manager with
        // a store and a crash reporter, so all three are built here. The catalogue is valid JSON
        // with an empty product list, which means that "gems" has no entry in it. That is enough,
        // because the row uses the purchase only as a reference for the iap field.
        auto manager = sys::MakeRef<Kavo::InAppPurchases::InAppPurchaseManager>(
            sys::MakeRef<services::LocalStore>(services::LocalStore::ParseCatalogue(R"({"products": []})")),
            sys::MakeRef<services::LocalCrashReporter>());
        // The colours are a struct stored by value inside the settings, unlike the references
        // around them, so the copy has to carry their contents. One member is set explicitly and
        // the others keep their defaults.
        Kavo::Marbleshot::LuckyDraw::Presentation::RarityColors colors;
        colors.outlineColorEpic = {0, 0, 0, 1};
        // The first row shows the form for settings spread over a class hierarchy. Its component
        // is followed by two levels, ApplyShadedColorBehaviour and ApplyShadedColorToUIGraphics,
        // and then by two braced groups in the same order: color belongs to the base level and
        // graphics to the derived one. Swapping the groups would not compile, since neither level
        // has the other's field. The remaining six rows have a single level.
        return {
            Row<Kavo::ColorPalettes::ApplyShadedColorToUIGraphics,
                Kavo::ColorPalettes::ApplyShadedColorBehaviour,
                Kavo::ColorPalettes::ApplyShadedColorToUIGraphics>(
                "ApplyShadedColorToUIGraphics", {.color = {green, Kavo::ColorPalettes::ShadeType::Shade200}},
                {.graphics = {image, otherImage}}),
            Row<Kavo::Marbleshot::LuckyDraw::Presentation::LuckyDrawItemProbabilityPresenter,
                Kavo::Marbleshot::LuckyDraw::Presentation::LuckyDrawItemProbabilityPresenter>(
                "LuckyDrawItemProbabilityPresenter",
                {.inventoryItemPresentationProvider = sys::MakeRef<Kavo::ReactiveAssets::ReactiveAsset<
                     Kavo::Inventory::IInventoryItemPresentationProvider>>(),
                 .icon = image,
                 .amountLabel = text,
                 .nameLabel = otherText,
                 .probabilityLabel = text,
                 .button = OnUIObject<engine::Button>("Button"),
                 .infoLabel = shown,
                 .claimedOverlay = hidden,
                 .outlineImage = otherImage,
                 .baseImage = image,
                 .colors = colors}),
            Row<Kavo::InAppPurchases::Presentation::BuyIAPButton,
                Kavo::InAppPurchases::Presentation::BuyIAPButton>(
                "BuyIAPButton", {.button = OnUIObject<engine::Button>("Buy"),
                                 .iap = sys::MakeRef<Kavo::InAppPurchases::ConsumableInAppPurchase>(
                                     "gems", manager, nullptr, nullptr),
                                 .priceView = text}),
            Row<DailyPurchaseOptionRequirementPresenter, DailyPurchaseOptionRequirementPresenter>(
                "DailyPurchaseOptionRequirementPresenter", {.isAvailableText = shown,
                                                            .timeUntilAvailableText = timeSpan,
                                                            .isUnavailableObject = hidden,
                                                            .timeProvider = timeProvider}),
            Row<TimedPurchaseOptionRequirementPresenter, TimedPurchaseOptionRequirementPresenter>(
                "TimedPurchaseOptionRequirementPresenter",
                {.isAvailableText = shown, .timeUntilAvailableText = timeSpan, .timeProvider = timeProvider}),
            Row<ShopOfferInAppPurchasePurchaseOptionPresenter, ShopOfferInAppPurchasePurchaseOptionPresenter>(
                "ShopOfferInAppPurchasePurchaseOptionPresenter", {.costText = text}),
            Row<ShopOfferView, ShopOfferView>(
                "ShopOfferView",
                {.titleText = text,
                 .rewardPresenters = {OnUIObject<ShopOfferIntCurrencyPurchaseRewardPresenter>("Reward")},
                 .purchaseOptionPresenters = {OnUIObject<ShopOfferInAppPurchasePurchaseOptionPresenter>(
                     "Option")},
                 .requirementPresenters = {daily}}),
        };
    }

    // Toggles, cameras, overlays, effects, commands, ticks, tooltips, buttons, texts and utilities.
    std::vector<SettingsCase> FrameworkCases() {
        using namespace Kavo;
        // This view appears in several roles: as the text of the tooltip, trailing dots and
        // version rows, as a list element in the overlay row, and as a plain component in the
        // AddComponentsToCompositeTickable row.
        auto text = OnUIObject<UI::TextView>("Text");
        // The swipeable content row needs two buttons, previousButton and nextButton, so that
        // exchanged references would be noticed. The command and link rows have one button field
        // each and share the first.
        auto button = OnUIObject<engine::Button>("Button");
        auto otherButton = OnUIObject<engine::Button>("Other button");
        auto toggle = OnUIObject<engine::Toggle>("Toggle");
        auto canvas = OnUIObject<engine::Canvas>("Canvas");
        // This is the Animation component, used by the ScreenEffectPlayer and
        // RandomizeAnimationTime rows. Take care not to mix it up with the clip on the next line:
        // the field of PlaySynchronizedAnimationClip is also called animation, yet it takes the
        // clip.
        auto animation = OnUIObject<engine::Animation>("Animation");
        // The clip is created directly with MakeRef and sits on no object, unlike the components
        // made through OnUIObject.
        auto clip = sys::MakeRef<engine::AnimationClip>();
        auto particles = OnUIObject<engine::ParticleSystem>("Particles");
        // One camera asset fills three differently named fields: reactiveCamera, uiCamera and
        // activeCamera. They belong to three separate rows, so sharing it cannot hide a mix-up
        // inside one settings struct.
        auto cameraAsset = sys::MakeRef<Cameras::CameraReactiveAsset>();
        auto handler = OnUIObject<Animations::ActiveHandler>("Handler");
        auto timeSpan = OnUIObject<UI::TimeSpanView>("Time span");
        auto rect = engine::CreateUIObject("Target")->GetComponent<engine::RectTransform>();
        // Most of these 26 rows have one level, but six do not name just their own class.
        // AudioMusicToggle lists only AudioVolumeToggle, because the toggle reference is set at
        // that level. The overlay list, both screen effect players, OpenLinkButton and
        // TimeSpanView give two groups, base first. For TimeSpanView, text, format and
        // formatArgumentCount go to TextViewBase, while autoTickDown goes to TimeSpanView itself.
        // When adding a plain value, pick one that differs from the field's default, since a fresh
        // component would otherwise hold the same value even if nothing had been copied.
        return {
            Row<Audio::Presentation::AudioMusicToggle, Audio::Presentation::AudioVolumeToggle>(
                "AudioMusicToggle", {.toggle = toggle}),
            Row<Haptics::Presentation::HapticsToggle, Haptics::Presentation::HapticsToggle>(
                "HapticsToggle", {.toggle = toggle}),
            Row<Cameras::ParallaxBackground, Cameras::ParallaxBackground>("ParallaxBackground",
                                                                          {.parallaxEffectStrength = 0.25f}),
            Row<Cameras::SetReactiveAssetCamera, Cameras::SetReactiveAssetCamera>(
                "SetReactiveAssetCamera", {.reactiveCamera = cameraAsset,
                                           .cameraToSet = OnUIObject<engine::Camera>("Camera"),
                                           .destroyExisting = true}),
            Row<Cameras::SetUICamera, Cameras::SetUICamera>(
                "SetUICamera", {.uiCamera = cameraAsset, .canvas = canvas, .deleteExistingCamera = false}),
            Row<OverlayText::Presentation::OverlayTextListPresenter,
                OverlayText::Presentation::OverlayTextPresenter,
                OverlayText::Presentation::OverlayTextListPresenter>(
                "OverlayTextListPresenter",
                {.controller = sys::MakeRef<OverlayText::OverlayTextControllerReactiveAsset>()},
                {.textViews = {text}, .activeHandlers = {handler}, .activeDurationInSeconds = 4}),
            Row<ScreenEffects::ScreenEffectParticlesPlayer, ScreenEffects::ScreenEffectPlayerBase,
                ScreenEffects::ScreenEffectParticlesPlayer>("ScreenEffectParticlesPlayer",
                                                            {.useCustomDuration = true, .duration = 2},
                                                            {.particleSystems = {particles}}),
            Row<ScreenEffects::ScreenEffectPlayer, ScreenEffects::ScreenEffectPlayerBase,
                ScreenEffects::ScreenEffectPlayer>(
                "ScreenEffectPlayer", {.useCustomDuration = true, .duration = 3}, {.animation = animation}),
            Row<ScriptableCommands::CommandButton, ScriptableCommands::CommandButton>(
                "CommandButton",
                {.command = sys::MakeRef<ScriptableCommands::Delay>(1.0f), .button = button}),
            Row<Ticks::AddComponentsToCompositeTickable, Ticks::AddComponentsToCompositeTickable>(
                "AddComponentsToCompositeTickable",
                {.components = {text}, .tickables = sys::MakeRef<Ticks::CompositeTickableReactiveAsset>()}),
            Row<Tooltips::Presentation::TooltipPresenter, Tooltips::Presentation::TooltipPresenter>(
                "TooltipPresenter", {.canvas = canvas, .activeCamera = cameraAsset, .textView = text}),
            Row<Tooltips::Presentation::TooltipCollectionPresenter,
                Tooltips::Presentation::TooltipCollectionPresenter>(
                "TooltipCollectionPresenter",
                {.tooltipPresenters = {OnUIObject<Tooltips::Presentation::TooltipPresenter>("Tooltip")}}),
            Row<UI::OpenLinkButton, UI::ButtonClickBehaviour, UI::OpenLinkButton>(
                "OpenLinkButton", {.button = button}, {.url = "https://example.com"}),
            Row<UI::FollowRectTransform, UI::FollowRectTransform>("FollowRectTransform",
                                                                  {.Target = rect, .Direction = {0, 1}}),
            Row<UI::LayoutUpdater, UI::LayoutUpdater>(
                "LayoutUpdater", {.layoutGroups = {OnUIObject<engine::VerticalLayoutGroup>("Column")},
                                  .contentSizeFitters = {OnUIObject<engine::ContentSizeFitter>("Fitter")}}),
            Row<UI::SwipeableContentView, UI::SwipeableContentView>("SwipeableContentView",
                                                                    {.previousButton = button,
                                                                     .nextButton = otherButton,
                                                                     .animationDuration = 0.5f,
                                                                     .swipeAnimationClip = clip,
                                                                     .dragSpeedMultiplier = 2,
                                                                     .fastSwipeThreshold = 0.4f}),
            Row<Selectables::Presentation::HoldableCustomButton,
                Selectables::Presentation::HoldableCustomButton>(
                "HoldableCustomButton",
                {.heldAmountMaxCurve = 20, .holdTimeCurve = tween::AnimationCurve::Linear(0, 1, 1, 0.25f)}),
            Row<UI::TextTrailingDotsAnimator, UI::TextTrailingDotsAnimator>(
                "TextTrailingDotsAnimator",
                {.textView = text, .intervalTimeSeconds = 0.25f, .trailingDots = 5}),
            Row<UI::TimeSpanView, UI::TextViewBase, UI::TimeSpanView>(
                "TimeSpanView",
                {.text = OnUIObject<engine::Text>("Label"), .format = "{0} left", .formatArgumentCount = 1},
                {.autoTickDown = true}),
            Row<UI::TimeSpanUntilNextDayView, UI::TimeSpanUntilNextDayView>(
                "TimeSpanUntilNextDayView",
                {.timeProvider = sys::MakeRef<TimeProviders::TimeProviderReactiveAsset>(),
                 .timeSpanView = timeSpan}),
            Row<UI::VersionText, UI::VersionText>("VersionText", {.textView = text}),
            Row<Utilities::CanvasScalingController, Utilities::CanvasScalingController>(
                "CanvasScalingController", {.canvasScaler = OnUIObject<engine::CanvasScaler>("Scaler")}),
            Row<Utilities::ControlParticles, Utilities::ControlParticles>("ControlParticles",
                                                                          {.particleSystems = {particles}}),
            Row<Template::UI::OrthographicWorldCanvasScaler, Template::UI::OrthographicWorldCanvasScaler>(
                "OrthographicWorldCanvasScaler", {.orthographicSize = 8}),
            Row<Utilities::PlaySynchronizedAnimationClip, Utilities::PlaySynchronizedAnimationClip>(
                "PlaySynchronizedAnimationClip", {.animation = clip}),
            Row<Utilities::RandomizeAnimationTime, Utilities::RandomizeAnimationTime>(
                "RandomizeAnimationTime", {.animation = animation}),
        };
    }

    // Joins the three groups into one list in a fixed order. With 9, 7 and 26 rows the result has
    // 42, and the row at index 9 is ApplyShadedColorToUIGraphics, the first of the second group.
    std::vector<SettingsCase> Cases() {
        std::vector<SettingsCase> cases;
        // The braced list calls the three builders from left to right, and all of them finish
        // before the first pass of the loop. Its elements are const, so group is taken by value:
        // that gives a modifiable copy whose rows can be moved out. With a const reference the
        // code would still compile, but std::move below would silently copy each row.
        for (auto group : {OnboardingCases(), PresentationCases(), FrameworkCases()}) {
            // The rows are taken by reference so that the move empties the element in group and
            // not a further copy. The emptied rows are never read again, as group ends with this
            // pass of the outer loop.
            for (auto& row : group) {
                cases.push_back(std::move(row));
            }
        }
        return cases;
    }
};

// One test covers every row, so a new component needs no test of its own. The name string in each
// row is the only label that ties a case to its component, so keep it equal to the class name and
// unique.
TEST_F(ComponentSettingsTest, InstantiateCopiesSettingsWhole) {
    // Cases() runs inside the body, when the headless engine base is already in place. The list is
    // a temporary and lives until this call returns, so the helper can use the rows throughout
    // without keeping them.
    testsupport::ExpectInstantiateCopiesSettings(Cases());
}

} // namespace
