// Instantiate copies every framework component's designer-set settings whole, level by level of
// its class.
#include "Animations/ActiveHandler.h"
#include "Cameras/CameraReactiveAsset.h"
#include "ColorPalettes/ApplyShadedColorToUIGraphics.h"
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
#include "SignalBus/SignalBusReactiveAsset.h"
#include "TimeProvider/TimeProviderReactiveAsset.h"
#include "UI/Text/TextView.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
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

class ComponentSettingsTest : public ::testing::Test, public testsupport::HeadlessEngine {
protected:
    // References in the settings point outside the template, so the copy keeps them as they are.
    std::vector<SettingsCase> OnboardingCases() {
        using namespace Kavo::Onboarding;
        auto flows = sys::MakeRef<OnboardingFlowContollerDictionaryReactiveAsset>();
        auto handler = OnUIObject<Kavo::Animations::ActiveHandler>("Handler");
        auto otherHandler = OnUIObject<Kavo::Animations::ActiveHandler>("Other handler");
        auto rect = engine::CreateUIObject("Rect")->GetComponent<engine::RectTransform>();
        auto otherRect = engine::CreateUIObject("Other rect")->GetComponent<engine::RectTransform>();
        auto text = OnUIObject<Kavo::UI::TextView>("Text");
        auto button = OnUIObject<engine::Button>("Button");
        auto image = OnUIObject<engine::Image>("Image");
        auto otherImage = OnUIObject<engine::Image>("Other image");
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

    std::vector<SettingsCase> PresentationCases() {
        using namespace Kavo::Shop::Presentation;
        auto text = OnUIObject<Kavo::UI::TextView>("Text");
        auto otherText = OnUIObject<Kavo::UI::TextView>("Other text");
        auto image = OnUIObject<engine::Image>("Image");
        auto otherImage = OnUIObject<engine::Image>("Other image");
        auto shown = engine::GameObject::Create("Shown");
        auto hidden = engine::GameObject::Create("Hidden");
        auto timeSpan = OnUIObject<Kavo::UI::TimeSpanView>("Time span");
        auto timeProvider = sys::MakeRef<Kavo::TimeProviders::TimeProviderReactiveAsset>();
        auto daily = OnUIObject<DailyPurchaseOptionRequirementPresenter>("Daily");
        auto green = sys::MakeRef<Kavo::ColorPalettes::ShadedColorConfig>();
        auto manager = sys::MakeRef<Kavo::InAppPurchases::InAppPurchaseManager>(
            sys::MakeRef<services::LocalStore>(services::LocalStore::ParseCatalogue(R"({"products": []})")),
            sys::MakeRef<services::LocalCrashReporter>());
        Kavo::Marbleshot::LuckyDraw::Presentation::RarityColors colors;
        colors.outlineColorEpic = {0, 0, 0, 1};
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

    std::vector<SettingsCase> Cases() {
        std::vector<SettingsCase> cases;
        for (auto group : {OnboardingCases(), PresentationCases()}) {
            for (auto& row : group) {
                cases.push_back(std::move(row));
            }
        }
        return cases;
    }
};

TEST_F(ComponentSettingsTest, InstantiateCopiesSettingsWhole) {
    testsupport::ExpectInstantiateCopiesSettings(Cases());
}

} // namespace
