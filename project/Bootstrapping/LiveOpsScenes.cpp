/*
 * Assembles four live-operation screens and two top bar buttons in code, handing each presenter
 * its widgets and shared assets. RegisterLiveOpsScenes stores a callback per scene name, and the
 * callback builds that scene's object tree when it runs. A screen builder makes an inactive
 * canvas, adds the widgets, fills the presenter's fields, binds the presenter's model with
 * SetAsset and activates the canvas last. Screens and buttons meet only through the assets that
 * Services loads by path, so the same path must be used on both sides. Level entries and odds rows
 * are built once as inactive templates and handed to pools.
 */
#include "Bootstrapping/LiveOpsScenes.h"

#include "Animations/ActiveHandler.h"
#include "BattlePass/BattlePassReactiveAssets.h"
#include "BattlePass/Presentation/BattlePassLevelEntryPresenter.h"
#include "BattlePass/Presentation/BattlePassMainMenuButtonPresenter.h"
#include "BattlePass/Presentation/BattlePassNextLevelProgressPresenter.h"
#include "BattlePass/Presentation/BattlePassPagePresenter.h"
#include "BattlePass/Presentation/BattlePassUnlockTrackButton.h"
#include "BattlePass/Presentation/PremiumBattlePassOfferPopUpPresenter.h"
#include "Bootstrapping/SceneKit.h"
#include "Bootstrapping/SceneNames.h"
#include "Inventory/Presentation/InventoryItemPresentationProviderReactiveAsset.h"
#include "LuckyDraw/LuckyDrawReactiveAssets.h"
#include "LuckyDraw/Presentation/LuckyDrawItemProbabilityPresenter.h"
#include "LuckyDraw/Presentation/LuckyDrawProbabilitiesPopUpPresenter.h"
#include "LuckyDraw/Presentation/LuckyDrawUIPresenter.h"
#include "LuckyDraw/Presentation/OpenLuckyDrawButtonPresenter.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManagerReactiveAsset.h"
#include "SceneManagement/SceneButtons.h"
#include "SceneManagement/SceneManagementReactiveAssets.h"
#include "ScreenEffects/ScreenEffectReactiveAsset.h"
#include "UI/FlyingIcons/FlyingIconsControllerReactiveAsset.h"
#include "engine/AssetDatabase.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

#include <string>

namespace Kavo::Ringfort::Bootstrapping {

namespace {

using namespace Kit;
using engine::GameObject;
namespace BP = Template::BattlePass::Presentation;
namespace LD = Marbleshot::LuckyDraw::Presentation;

// Above the pages (20) and the top bar (30); the pop-up with the other pop-ups (50).
constexpr int BattlePassPageOrder = 35;
// Above BattlePassPageOrder, because the offer opens over the page: 50 against 35.
constexpr int PremiumPopUpOrder = 50;
// The slots' own canvases start at this value plus one, so 36 is in use too; the odds pop-up at 50
// still covers both.
constexpr int LuckyDrawOrder = 35;
constexpr int ProbabilitiesPopUpOrder = 50;
// Serves as both minimum and preferred height, so the layout cannot squeeze an entry. With the
// spacing of 12, one level starts 162 units below the one before it.
constexpr float LevelEntryHeight = 150.0f;
constexpr float LadderSpacing = 12.0f;
constexpr int LadderPadding = 16;

namespace LiveOpsColors {
inline const engine::Color Free{0.26f, 0.40f, 0.56f, 1.0f};
inline const engine::Color Premium{0.55f, 0.38f, 0.16f, 1.0f};
inline const engine::Color Reached{0.36f, 0.74f, 0.42f, 1.0f};
inline const engine::Color NotReached{0.30f, 0.33f, 0.38f, 1.0f};
// An alpha below one lets the reward show through the cover that lies on top of it; Claimed and
// Overlay are see-through for the same reason.
inline const engine::Color Locked{0.05f, 0.06f, 0.08f, 0.7f};
inline const engine::Color Claimed{0.12f, 0.30f, 0.16f, 0.85f};
inline const engine::Color Overlay{0.0f, 0.0f, 0.0f, 0.35f};
} // namespace LiveOpsColors

// Looks the shared assets up by path on each call and caches nothing itself. It holds a plain
// reference to the database, which must outlive it; the builders keep the assets it returns, not
// the Services object.
struct Services {
    engine::AssetDatabase& db;
    sys::Ref<Kavo::BattlePass::BattlePassControllerReactiveAsset> pass() const {
        return db.Load<Kavo::BattlePass::BattlePassControllerReactiveAsset>(BattlePassControllerAssetPath);
    }
    sys::Ref<Inventory::InventoryItemPresentationProviderReactiveAsset> provider() const {
        return db.Load<Inventory::InventoryItemPresentationProviderReactiveAsset>(
            "Services/InventoryItemPresentationProvider");
    }
    // The path is "Scenes/" plus the scene's name. A screen, its close button and the button that
    // opens it ask with the same name, so they work through the same loader path.
    sys::Ref<SceneManagement::SceneLoaderReactiveAsset> loader(const char* scene) const {
        return db.Load<SceneManagement::SceneLoaderReactiveAsset>(std::string("Scenes/") + scene);
    }
    sys::Ref<Kavo::LuckyDraw::LuckyDrawControllerReactiveAsset> draw() const {
        return db.Load<Kavo::LuckyDraw::LuckyDrawControllerReactiveAsset>(LuckyDrawControllerAssetPath);
    }
    sys::Ref<ReactiveAssets::PooledReactiveAssetReferenceComponentsManagerReactiveAsset> pools() const {
        return db.Load<ReactiveAssets::PooledReactiveAssetReferenceComponentsManagerReactiveAsset>(
            "Services/PooledReferenceManager");
    }
};

// Gives null when the object's transform is not a RectTransform, so pass objects made by the kit's
// Rect or Panel, which add one.
sys::Ref<engine::RectTransform> RectOf(const sys::Ref<GameObject>& object) {
    return std::dynamic_pointer_cast<engine::RectTransform>(object->GetTransform());
}

// One track's cell of a level: the reward, its claim button, and the marks laid over them.
BP::TrackPresenter BuildTrackCell(const Services& s, const sys::Ref<GameObject>& entry, int track,
                                  Anchors anchors) {
    // Track 0 is the free track; another index gets the premium name and colour. The callers pass
    // 0 and 1.
    auto cell = Panel(track == 0 ? "FreeTrack" : "PremiumTrack", entry, anchors,
                      track == 0 ? LiveOpsColors::Free : LiveOpsColors::Premium)
                    ->GetGameObject();
    auto reward = cell->AddComponent<BP::BattlePassLevelRewardPresenter>();
    reward->trackIndex = track;
    reward->battlePassController = s.pass();
    reward->inventoryItemPresentationProvider = s.provider();
    // The icon and the two containers after it share one area, left of the text and above the
    // claim button: 0.04 to 0.3 across and 0.42 to 0.94 up.
    auto icon = Panel("RewardImage", cell, {{0.04f, 0.42f}, {0.3f, 0.94f}}, Colors::Body);
    icon->SetRaycastTarget(false);
    reward->rewardImages = {icon};
    reward->multiRewardImage = Rect("MultiReward", cell, {{0.04f, 0.42f}, {0.3f, 0.94f}});
    reward->singleRewardImage = Rect("SingleReward", cell, {{0.04f, 0.42f}, {0.3f, 0.94f}});
    reward->rewardTexts = {
        View(Label("RewardText", cell, {{0.32f, 0.42f}, {0.98f, 0.94f}}, "", 22.0f, Colors::Title))};
    // The placeholders here are named, unlike the numbered {0} of the formats given to View, so
    // this string belongs to the reward presenter and the label's view gets no format.
    reward->rewardTextFormat = "{amount} {name}";
    BP::TrackPresenter presenter;
    presenter.RewardPresenter = reward;
    presenter.ClaimButton =
        Button("ClaimButton", cell, {{0.12f, 0.06f}, {0.88f, 0.38f}}, "Claim", Colors::Accept, 28.0f);
    // Both covers are added after the reward and the claim button and stretch over the whole cell,
    // so they draw on top. Their captions sit between 0.06 and 0.38, the height of the claim
    // button, and so stand in its place.
    auto locked = Panel("Locked", cell, Stretch, LiveOpsColors::Locked);
    Label("Caption", locked->GetGameObject(), {{0.0f, 0.06f}, {1.0f, 0.38f}}, "Locked", 26.0f);
    presenter.lockedIndicators = {locked->GetGameObject()};
    auto claimed = Panel("Claimed", cell, Stretch, LiveOpsColors::Claimed);
    Label("Caption", claimed->GetGameObject(), {{0.0f, 0.06f}, {1.0f, 0.38f}}, "Claimed", 26.0f);
    presenter.claimedIndicators = {claimed->GetGameObject()};
    return presenter;
}

// The template of a ladder's level entry: the free reward, the level's number, the premium one.
sys::Ref<BP::BattlePassLevelEntryPresenter> BuildLevelEntryTemplate(const Services& s,
                                                                    const sys::Ref<GameObject>& parent) {
    // Both vertical anchors are 1, so the rect hangs from the parent's top edge with no height of
    // its own; the layout element below supplies it.
    auto entry = Rect("LevelEntry", parent, {{0.0f, 1.0f}, {1.0f, 1.0f}});
    // This object is only a pattern for the pool and must not appear as a level in the ladder, so
    // it is left inactive when the function returns.
    entry->SetActive(false);
    auto element = entry->AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(LevelEntryHeight);
    element->SetMinHeight(LevelEntryHeight);
    auto presenter = entry->AddComponent<BP::BattlePassLevelEntryPresenter>();
    presenter->battlePassController = s.pass();
    presenter->inventoryItemPresentationProvider = s.provider();
    presenter->hardCurrencyFlyingIconsController =
        s.db.Load<FlyingIcons::FlyingIconsControllerReactiveAsset>("Services/HardCurrencyFlyingIcons");
    // The order of the two pushes fixes the positions in tracks: free at 0 and premium at 1, the
    // same numbers as the cells' trackIndex. Keep them in step.
    presenter->tracks.push_back(BuildTrackCell(s, entry, 0, {{0.0f, 0.0f}, {0.4f, 1.0f}}));
    // The two badges lie on the same spot, in the gap between the free cell ending at 0.4 and the
    // premium cell starting at 0.6. They go into separate lists so that the presenter can tell
    // them apart.
    auto reached = Panel("Reached", entry, {{0.43f, 0.15f}, {0.57f, 0.85f}}, LiveOpsColors::Reached);
    auto notReached = Panel("NotReached", entry, {{0.43f, 0.15f}, {0.57f, 0.85f}}, LiveOpsColors::NotReached);
    presenter->levelReachedIndicators = {reached->GetGameObject()};
    presenter->levelNotReachedIndicators = {notReached->GetGameObject()};
    // Created after both badges, so the number draws over whichever of them is showing.
    presenter->levelTexts = {
        View(Label("Level", entry, {{0.43f, 0.15f}, {0.57f, 0.85f}}, "", 48.0f), "{0}", 1)};
    presenter->tracks.push_back(BuildTrackCell(s, entry, 1, {{0.6f, 0.0f}, {1.0f, 1.0f}}));
    return presenter;
}

// A vertical list of level entries, as tall as its entries.
sys::Ref<engine::VerticalLayoutGroup> LadderContent(const sys::Ref<GameObject>& content) {
    // The group is returned so that a caller can adjust it: the page stores it in its presenter,
    // and the odds pop-up replaces the padding and spacing.
    auto group = content->AddComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({LadderPadding, LadderPadding, LadderPadding, LadderPadding});
    group->SetSpacing(LadderSpacing);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    // Spare height is not shared out among the entries, so a short ladder keeps its rows at their
    // preferred height instead of stretching them.
    group->SetChildForceExpandHeight(false);
    // The fitter sets the content's own height from what the group asks for. Three level entries
    // need 3 * 150 + 2 * 12 + 2 * 16 = 506 units. Without it the content would keep its zero
    // height and the ladder would have nothing to scroll.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    return group;
}

// Shared by the page and the pop-up, so both buttons follow the same pass asset. The caption is
// created empty and handed over as textView.
sys::Ref<BP::BattlePassUnlockTrackButton> UnlockButton(const Services& s, const sys::Ref<GameObject>& parent,
                                                       Anchors anchors) {
    auto button = Button("UnlockPremiumButton", parent, anchors, "", Colors::Accept, 36.0f);
    auto unlock = button->GetGameObject()->AddComponent<BP::BattlePassUnlockTrackButton>();
    // The premium track, numbered as in BuildLevelEntryTemplate.
    unlock->trackIndex = 1;
    unlock->button = button;
    unlock->textView = View(CaptionOf(button));
    unlock->activeText = "Premium active";
    unlock->celebrateEffect =
        s.db.Load<ScreenEffects::ScreenEffectReactiveAsset>(BattlePassCelebrateEffectAssetPath);
    // Bound after the fields are filled, so whatever reacts to the binding finds the button, text
    // and effect in place.
    unlock->Model()->SetAsset(s.pass());
    return unlock;
}

// The page is laid out by fractions of the canvas from the title at the top to the back button at
// the bottom. Siblings draw in the order they are made, which is why the backdrop comes first.
void BuildBattlePassPage(const Services& s) {
    auto canvas = Canvas("BattlePassPage", BattlePassPageOrder);
    // Components added to an active object could start while their fields are still empty. Keep
    // this at the top and the matching activation at the very end.
    canvas->SetActive(false);
    Panel("Backdrop", canvas, Stretch, Colors::Backdrop);
    Label("Title", canvas, {{0.05f, 0.9f}, {0.95f, 0.97f}}, "Battle Pass", 68.0f, Colors::Title);
    auto page = canvas->AddComponent<BP::BattlePassPagePresenter>();
    page->sceneLoader = s.loader(Scenes::BattlePassPage);
    auto timeLeft = Label("TimeLeft", canvas, {{0.05f, 0.86f}, {0.95f, 0.9f}}, "", 34.0f);
    // The view lives on the same object as the text it writes to, and its format takes one
    // argument, the time.
    page->timeUntilInactiveView = timeLeft->GetGameObject()->AddComponent<UI::TimeSpanView>();
    page->timeUntilInactiveView->text = timeLeft;
    page->timeUntilInactiveView->SetFormatString("Ends in {0}", 1);

    // The bar toward the next level.
    auto barRow = Rect("NextLevel", canvas, {{0.05f, 0.79f}, {0.95f, 0.85f}});
    auto bar = barRow->AddComponent<BP::BattlePassNextLevelProgressPresenter>();
    Panel("Badge", barRow, {{0.0f, 0.0f}, {0.16f, 1.0f}}, LiveOpsColors::Reached);
    // Shares the badge's rect and is made after it, so the number stands on the coloured square.
    bar->nextLevelView =
        View(Label("NextLevelText", barRow, {{0.0f, 0.0f}, {0.16f, 1.0f}}, "", 40.0f), "{0}", 1);
    auto back = Panel("ProgressBar", barRow, {{0.2f, 0.2f}, {1.0f, 0.8f}}, Colors::BarBack)->GetGameObject();
    auto fill = Panel("Fill", back, Stretch, Colors::BarFill);
    fill->SetRaycastTarget(false);
    auto slider = back->AddComponent<engine::Slider>();
    // Fill is a child of the bar, so the filled part is measured against the bar's width and not
    // the row's, which also holds the badge.
    slider->SetFillRect(RectOf(fill->GetGameObject()));
    // The slider only displays progress: dragging is off, and with no transition the
    // non-interactable state does not tint the bar.
    slider->SetInteractable(false);
    slider->SetTransition(engine::Selectable::Transition::None);
    bar->progressToNextLevelSlider = slider;
    // The format takes two arguments, so 30 and 100 read "30/100".
    bar->progressText = View(Label("ProgressText", back, Stretch, "", 30.0f), "{0}/{1}", 2);
    bar->Model()->SetAsset(s.pass());

    // The premium track: its price, and the offer while it is locked.
    UnlockButton(s, canvas, {{0.52f, 0.71f}, {0.95f, 0.77f}});
    auto offer = Button("PremiumOfferButton", canvas, {{0.05f, 0.71f}, {0.48f, 0.77f}}, "Premium rewards",
                        Colors::Neutral, 32.0f);
    // The click is handled by this component and the pop-up's loader; the page presenter has no
    // part in opening the offer.
    auto loadOffer = offer->GetGameObject()->AddComponent<SceneManagement::LoadSceneButton>();
    loadOffer->button = offer;
    loadOffer->Model()->SetAsset(s.loader(Scenes::PremiumBattlePassPopUp));
    // Handed over as an object and not as a Button, because the page needs it for showing and
    // hiding, not for clicks.
    page->premiumPassOfferButtons = {offer->GetGameObject()};

    // The ladder: level 1 at the top; the overlay dims the levels not yet reached from below.
    Label("FreeHeader", canvas, {{0.05f, 0.665f}, {0.41f, 0.7f}}, "Free", 30.0f);
    Label("PremiumHeader", canvas, {{0.59f, 0.665f}, {0.95f, 0.7f}}, "Premium", 30.0f);
    auto scrollView =
        Panel("Ladder", canvas, {{0.05f, 0.13f}, {0.95f, 0.66f}}, Colors::Panel)->GetGameObject();
    // Clips the content to the ladder's rect, so entries scrolled out of it do not draw over the
    // headers or the buttons.
    scrollView->AddComponent<engine::RectMask2D>();
    auto content = Rect("Content", scrollView, {{0.0f, 1.0f}, {1.0f, 1.0f}});
    auto contentRect = RectOf(content);
    // With anchors and pivot both at the top edge, the content grows downward as its height
    // increases, and the first level stays at the top.
    contentRect->SetPivot({0.5f, 1.0f});
    page->scrollContentGroup = LadderContent(content);
    // A thin strip down the middle, from 0.48 to 0.52. Its vertical anchors are both 1 and its
    // pivot is at the top, so it starts with no height and a height set later extends down from
    // the first level.
    auto progressBar =
        Panel("ProgressTrack", content, {{0.48f, 1.0f}, {0.52f, 1.0f}}, LiveOpsColors::Reached);
    progressBar->SetRaycastTarget(false);
    RectOf(progressBar->GetGameObject())->SetPivot({0.5f, 1.0f});
    // The strip is a child of the layout group but not a row. Without this the group would place
    // it among the entries and push them down.
    progressBar->GetGameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    page->progressBar = RectOf(progressBar->GetGameObject());
    // The mirror of the strip above: anchors and pivot at the bottom edge, so added height extends
    // upward. It spans the full width and is likewise kept out of the layout.
    auto overlay = Panel("LevelOverlay", content, {{0.0f, 0.0f}, {1.0f, 0.0f}}, LiveOpsColors::Overlay);
    overlay->SetRaycastTarget(false);
    RectOf(overlay->GetGameObject())->SetPivot({0.5f, 0.0f});
    overlay->GetGameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    page->levelOverlay = RectOf(overlay->GetGameObject());
    auto entryTemplate = BuildLevelEntryTemplate(s, content);
    // The key is the scene's name plus "LevelEntry". The premium pop-up builds the same kind of
    // template under its own scene's name, so the two pools do not mix entries whose templates
    // live in different scenes.
    page->levelEntryPresenters.Configure(s.pools(), entryTemplate, content->GetTransform(), false, 0,
                                         std::string(Scenes::BattlePassPage) + "LevelEntry");
    auto scroll = scrollView->AddComponent<engine::ScrollRect>();
    scroll->SetContent(contentRect);
    // The viewport is the scroll view's own rect, the same object that carries the mask, so the
    // visible area and the scrolled area agree.
    scroll->SetViewport(RectOf(scrollView));
    scroll->SetHorizontal(false);
    // The ladder stops at its ends instead of being pulled past them.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    page->scrollRect = scroll;
    // Tied to the gap between entries, so a change of LadderSpacing carries over to the scroll
    // position.
    page->scrollYOffset = LadderSpacing;

    // The pop-ups put an UnloadSceneButton on their close button. Here the presenter is given the
    // button instead, along with the page's own loader in sceneLoader.
    page->closeButtons = {
        Button("CloseButton", canvas, {{0.3f, 0.03f}, {0.7f, 0.1f}}, "Back", Colors::Neutral)};
    page->Model()->SetAsset(s.pass());
    canvas->SetActive(true);
}

// Built like the page, but inside a smaller panel over a dimmed canvas. Anchors of the panel's
// children are fractions of the panel: it is 0.9 of the canvas wide, so the list's 0.92 comes to
// 0.828 of the canvas.
void BuildPremiumBattlePassPopUp(const Services& s) {
    auto canvas = Canvas("PremiumBattlePassPopUp", PremiumPopUpOrder);
    canvas->SetActive(false);
    Panel("Dim", canvas, Stretch, Colors::Dim);
    auto panel = PopUpPanel(canvas, "Premium Pass", {{0.05f, 0.12f}, {0.95f, 0.88f}});
    auto popUp = canvas->AddComponent<BP::PremiumBattlePassOfferPopUpPresenter>();
    popUp->sceneLoader = s.loader(Scenes::PremiumBattlePassPopUp);
    auto list = Panel("Ladder", panel, {{0.04f, 0.24f}, {0.96f, 0.77f}}, Colors::Backdrop)->GetGameObject();
    list->AddComponent<engine::RectMask2D>();
    auto content = Rect("Content", list, {{0.0f, 1.0f}, {1.0f, 1.0f}});
    RectOf(content)->SetPivot({0.5f, 1.0f});
    LadderContent(content);
    auto entryTemplate = BuildLevelEntryTemplate(s, content);
    popUp->entries.Configure(s.pools(), entryTemplate, content->GetTransform(), false, 0,
                             std::string(Scenes::PremiumBattlePassPopUp) + "LevelEntry");
    UnlockButton(s, panel, {{0.08f, 0.12f}, {0.92f, 0.21f}});
    auto close = Button("CloseButton", panel, {{0.3f, 0.02f}, {0.7f, 0.1f}}, "Later", Colors::Neutral, 36.0f);
    // Closing goes through the loader of this scene only, so the page underneath stays loaded.
    auto unload = close->GetGameObject()->AddComponent<SceneManagement::UnloadSceneButton>();
    unload->button = close;
    unload->Model()->SetAsset(s.loader(Scenes::PremiumBattlePassPopUp));
    popUp->Model()->SetAsset(s.pass());
    canvas->SetActive(true);
}

// One slot of the draw: a rarity outline around its base, the reward's icon and amount, the
// highlight frame the spin moves, and the mark of a won slot. Its own canvas lets a highlighted
// slot draw above its neighbours.
sys::Ref<LD::LuckyDrawItemEntryPresenter> BuildSlot(const Services& s, const sys::Ref<GameObject>& parent,
                                                    int index, Anchors anchors) {
    auto slot = Rect("Slot" + std::to_string(index), parent, anchors);
    auto canvas = slot->AddComponent<engine::Canvas>();
    // Without the override the nested canvas would follow its parent's order. All slots start at
    // 36, one above the screen, and the presenter receives the canvas so that a slot's order can
    // be changed on its own.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(LuckyDrawOrder + 1);
    auto presenter = slot->AddComponent<LD::LuckyDrawItemEntryPresenter>();
    presenter->slotIndex = index;
    presenter->inventoryItemPresentationProvider = s.provider();
    presenter->overrideSortingCanvases = {canvas};
    // Made first and as large as the slot, while the outline stops 0.05 short of each side, so
    // only a frame of the highlight shows around it.
    auto highlight = Panel("Highlight", slot, Stretch, Colors::Body);
    highlight->SetRaycastTarget(false);
    presenter->highlightImage = {highlight};
    // The base is a child of the outline, and the uncovered rim of the outline forms the rarity
    // border: 0.06 of the outline's width, or 0.06 * 0.9 = 0.054 of the slot's.
    presenter->outlineImage = Panel("Outline", slot, {{0.05f, 0.05f}, {0.95f, 0.95f}}, Colors::Panel);
    presenter->baseImage = Panel("Base", presenter->outlineImage->GetGameObject(),
                                 {{0.06f, 0.06f}, {0.94f, 0.94f}}, Colors::Backdrop);
    auto base = presenter->baseImage->GetGameObject();
    presenter->icon = Panel("Icon", base, {{0.3f, 0.42f}, {0.7f, 0.9f}}, Colors::Body);
    presenter->icon->SetRaycastTarget(false);
    presenter->label =
        View(Label("Amount", base, {{0.02f, 0.05f}, {0.98f, 0.38f}}, "", 30.0f, Colors::Title), "{0}", 1);
    // Placed straight on the base image, so the base is the part that takes the tap and no caption
    // is created, as the kit's Button would do.
    presenter->button = base->AddComponent<engine::Button>();
    // The last child, so it covers the reward. It has the same inset as the outline, which leaves
    // the highlight's frame uncovered, and it starts hidden.
    auto claimed = Panel("Claimed", slot, {{0.05f, 0.05f}, {0.95f, 0.95f}}, LiveOpsColors::Claimed);
    Label("Caption", claimed->GetGameObject(), Stretch, "Won", 34.0f);
    claimed->GetGameObject()->SetActive(false);
    presenter->claimedOverlay = claimed->GetGameObject();
    presenter->Model()->SetAsset(s.draw());
    return presenter;
}

// The slots and the screen bind to the same draw controller separately. The slots are built and
// listed in itemEntries before the screen's own model is bound at the end.
void BuildLuckyDrawScreen(const Services& s) {
    auto canvas = Canvas("LuckyDrawScreen", LuckyDrawOrder);
    canvas->SetActive(false);
    Panel("Backdrop", canvas, Stretch, Colors::Backdrop);
    Label("Title", canvas, {{0.05f, 0.9f}, {0.95f, 0.97f}}, "Lucky Draw", 68.0f, Colors::Title);
    auto screen = canvas->AddComponent<LD::LuckyDrawUIPresenter>();
    screen->sceneLoader = s.loader(Scenes::LuckyDrawScreen);
    screen->hardCurrencyFlyingIconsController =
        s.db.Load<FlyingIcons::FlyingIconsControllerReactiveAsset>("Services/HardCurrencyFlyingIcons");
    auto timeLeft = Label("TimeRemaining", canvas, {{0.05f, 0.85f}, {0.95f, 0.9f}}, "", 34.0f);
    screen->timeRemainingView = timeLeft->GetGameObject()->AddComponent<UI::TimeSpanView>();
    screen->timeRemainingView->text = timeLeft;
    screen->timeRemainingView->SetFormatString("Ends in {0}", 1);
    // Two columns of four slots, in slot order from the top left.
    auto grid = Rect("Slots", canvas, {{0.06f, 0.3f}, {0.94f, 0.84f}});
    // The remainder picks the column and the integer quotient the row. Slot 5 has left = 1 * 0.5 =
    // 0.5 and top = 1 - 2 * 0.25 = 0.5, so it takes the right column of the third row, from 0.25
    // to 0.5 up. Eight slots fill the grid exactly; another count needs other fractions.
    for (int i = 0; i < 8; ++i) {
        const float left = (i % 2) * 0.5f;
        const float top = 1.0f - static_cast<float>(i / 2) * 0.25f;
        // The push order matches slotIndex, so itemEntries[i] is the slot with index i.
        screen->itemEntries.push_back(BuildSlot(s, grid, i, {{left, top - 0.25f}, {left + 0.5f, top}}));
    }
    auto cost = Label("Cost", canvas, {{0.05f, 0.22f}, {0.95f, 0.28f}}, "", 38.0f, Colors::Title);
    screen->costView.presentationProvider->SetAsset(s.provider());
    // The pattern with named placeholders travels beside the view, so View gets no format of its
    // own. An amount of 50 and the name Gems would read "Spin for 50 Gems".
    screen->costView.texts.push_back({"Spin for {amount} {name}", View(cost), {}});
    screen->spinButton =
        Button("SpinButton", canvas, {{0.08f, 0.13f}, {0.62f, 0.21f}}, "Spin", Colors::Accept, 52.0f);
    screen->probabilityButton =
        Button("ProbabilityButton", canvas, {{0.66f, 0.13f}, {0.92f, 0.21f}}, "Odds", Colors::Neutral, 40.0f);
    // The screen presenter keeps a reference to the odds button, but the click that opens the
    // pop-up is handled by this component.
    auto odds = screen->probabilityButton->GetGameObject()->AddComponent<SceneManagement::LoadSceneButton>();
    odds->button = screen->probabilityButton;
    odds->Model()->SetAsset(s.loader(Scenes::LuckyDrawProbabilitiesPopUp));
    // Takes the same band as the cost line and the two buttons, 0.13 to 0.28 up, so it is meant to
    // replace them and starts hidden.
    auto claimedAll = Label("ClaimedAll", canvas, {{0.05f, 0.13f}, {0.95f, 0.28f}}, "Every reward won!",
                            48.0f, Colors::Title);
    claimedAll->GetGameObject()->SetActive(false);
    screen->claimedAllRewardsView = claimedAll->GetGameObject();
    screen->closeButtons = {
        Button("CloseButton", canvas, {{0.3f, 0.03f}, {0.7f, 0.1f}}, "Back", Colors::Neutral)};
    screen->Model()->SetAsset(s.draw());
    canvas->SetActive(true);
}

// Follows BuildLevelEntryTemplate: an inactive row without height of its own, fixed at 80 by its
// layout element. No model is bound here, unlike in BuildSlot.
sys::Ref<LD::LuckyDrawItemProbabilityPresenter> BuildProbabilityTemplate(const Services& s,
                                                                         const sys::Ref<GameObject>& parent) {
    auto row = Rect("ProbabilityEntry", parent, {{0.0f, 1.0f}, {1.0f, 1.0f}});
    row->SetActive(false);
    auto element = row->AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(80.0f);
    element->SetMinHeight(80.0f);
    auto presenter = row->AddComponent<LD::LuckyDrawItemProbabilityPresenter>();
    presenter->inventoryItemPresentationProvider = s.provider();
    presenter->outlineImage = Panel("Outline", row, Stretch, Colors::Panel);
    // Outline and base are siblings here, not nested as in a slot, so the visible rim is a
    // fraction of the row: 0.01 at the sides and 0.06 above and below.
    presenter->baseImage = Panel("Base", row, {{0.01f, 0.06f}, {0.99f, 0.94f}}, Colors::Backdrop);
    auto base = presenter->baseImage->GetGameObject();
    // The columns run across the base with gaps of 0.02: icon to 0.12, amount to 0.34, name to
    // 0.74 and chance to 0.98. Widening one means moving its neighbours.
    presenter->icon = Panel("Icon", base, {{0.02f, 0.1f}, {0.12f, 0.9f}}, Colors::Body);
    presenter->amountLabel =
        View(Label("Amount", base, {{0.14f, 0.0f}, {0.34f, 1.0f}}, "", 32.0f, Colors::Title), "{0}", 1);
    presenter->nameLabel = View(Label("Name", base, {{0.36f, 0.0f}, {0.74f, 1.0f}}, "", 32.0f, Colors::Body,
                                      engine::TextAlignment::Left));
    presenter->probabilityLabel =
        View(Label("Probability", base, {{0.76f, 0.0f}, {0.98f, 1.0f}}, "", 36.0f, Colors::Title));
    presenter->button = base->AddComponent<engine::Button>();
    // Covers the whole row, with its caption at the right over the chance, and starts hidden.
    auto claimed = Panel("Claimed", row, Stretch, LiveOpsColors::Claimed);
    Label("Caption", claimed->GetGameObject(), {{0.7f, 0.0f}, {0.98f, 1.0f}}, "Won", 32.0f);
    claimed->GetGameObject()->SetActive(false);
    presenter->claimedOverlay = claimed->GetGameObject();
    return presenter;
}

void BuildLuckyDrawProbabilitiesPopUp(const Services& s) {
    auto canvas = Canvas("LuckyDrawProbabilitiesPopUp", ProbabilitiesPopUpOrder);
    canvas->SetActive(false);
    Panel("Dim", canvas, Stretch, Colors::Dim);
    auto panel = PopUpPanel(canvas, "Chances", {{0.05f, 0.15f}, {0.95f, 0.85f}});
    auto popUp = canvas->AddComponent<LD::LuckyDrawProbabilitiesPopUpPresenter>();
    auto list = Rect("Entries", panel, {{0.04f, 0.14f}, {0.96f, 0.77f}});
    auto content = Rect("Content", list, {{0.0f, 1.0f}, {1.0f, 1.0f}});
    RectOf(content)->SetPivot({0.5f, 1.0f});
    auto group = LadderContent(content);
    // Replaces the ladder's padding and spacing with tighter ones. Eight rows then take 8 * 80 + 7
    // * 6 = 682 units.
    group->SetPadding({0, 0, 0, 0});
    group->SetSpacing(6.0f);
    popUp->itemPresenters.Configure(s.pools(), BuildProbabilityTemplate(s, content), content->GetTransform(),
                                    false, 0, std::string(Scenes::LuckyDrawProbabilitiesPopUp) + "Entry");
    auto close =
        Button("CloseButton", panel, {{0.3f, 0.02f}, {0.7f, 0.11f}}, "Close", Colors::Neutral, 40.0f);
    auto unload = close->GetGameObject()->AddComponent<SceneManagement::UnloadSceneButton>();
    unload->button = close;
    unload->Model()->SetAsset(s.loader(Scenes::LuckyDrawProbabilitiesPopUp));
    popUp->Model()->SetAsset(s.draw());
    canvas->SetActive(true);
}

} // namespace

namespace {

// A feature's button on the top bar: hidden until its handler shows it, with the time left under
// its caption; a click opens the feature's screen.
struct EntryButton {
    // The outer object, returned inactive. The caller adds the feature's presenter to it and then
    // activates it.
    sys::Ref<GameObject> place;
    sys::Ref<engine::Button> button;
    // Sits on the button's own object, so it switches the button with its caption and time, and
    // not the outer place.
    sys::Ref<Animations::ActiveHandler> handler;
    sys::Ref<UI::TimeSpanView> timeLeft;
};

// Two nested objects are needed because the button starts hidden. The presenter goes on the outer
// place, which stays active; on the button itself it would be switched off together with what it
// has to show.
EntryButton BuildEntryButton(const Services& s, const sys::Ref<GameObject>& parent, const std::string& name,
                             Anchors anchors, const char* caption, const char* scene) {
    EntryButton entry;
    entry.place = Rect("Open" + name, parent, anchors);
    entry.place->SetActive(false);
    entry.button = Button("Open" + name + "Button", entry.place, Stretch, caption, Colors::Accept, 30.0f);
    auto captionRect = CaptionOf(entry.button)->GetGameObject()->GetComponent<engine::RectTransform>();
    // The kit stretches a caption over the whole button; this lifts it into the upper part to make
    // room for the time below.
    captionRect->SetAnchors({0.0f, 0.45f}, {1.0f, 1.0f});
    auto object = entry.button->GetGameObject();
    object->SetActive(false);
    entry.handler = object->AddComponent<Animations::ActiveHandler>();
    auto timeLeft = Label("TimeRemaining", object, {{0.0f, 0.0f}, {1.0f, 0.5f}}, "", 24.0f);
    entry.timeLeft = timeLeft->GetGameObject()->AddComponent<UI::TimeSpanView>();
    // No format string is set, so the button shows the time without the "Ends in" of the screens.
    entry.timeLeft->text = timeLeft;
    auto load = object->AddComponent<SceneManagement::LoadSceneButton>();
    load->button = entry.button;
    load->Model()->SetAsset(s.loader(scene));
    return entry;
}

} // namespace

void BuildOpenLuckyDrawButton(engine::AssetDatabase& assets, const sys::Ref<engine::GameObject>& parent) {
    const Services s{assets};
    auto entry = BuildEntryButton(s, parent, "LuckyDraw", {{0.02f, 0.855f}, {0.3f, 0.91f}}, "Lucky Draw",
                                  Scenes::LuckyDrawScreen);
    auto presenter = entry.place->AddComponent<LD::OpenLuckyDrawButtonPresenter>();
    presenter->activeHandler = entry.handler;
    presenter->timeRemainingView = entry.timeLeft;
    presenter->Model()->SetAsset(s.draw());
    // Activates the place alone. The button inside stays hidden until its handler is told to show
    // it.
    entry.place->SetActive(true);
}

void BuildOpenBattlePassButton(engine::AssetDatabase& assets, const sys::Ref<engine::GameObject>& parent) {
    const Services s{assets};
    // Stands level with the lucky draw button and just to its right: that one ends at 0.3 and this
    // one starts at 0.32.
    auto entry = BuildEntryButton(s, parent, "BattlePass", {{0.32f, 0.855f}, {0.6f, 0.91f}}, "Battle Pass",
                                  Scenes::BattlePassPage);
    // A dot on the button's corner while a reward waits.
    auto badge =
        Panel("RewardBadge", entry.button->GetGameObject(), {{0.86f, 0.7f}, {1.0f, 1.0f}}, Colors::Danger);
    // The dot lies over the button's corner and must not catch taps meant for the button.
    badge->SetRaycastTarget(false);
    badge->GetGameObject()->SetActive(false);
    auto presenter = entry.place->AddComponent<BP::BattlePassMainMenuButtonPresenter>();
    presenter->activeHandler = entry.handler;
    presenter->timeSpanView = entry.timeLeft;
    // A second handler on the badge itself, so the dot is switched apart from the button. As the
    // button's child, it is still hidden whenever the button is.
    presenter->notificationActiveHandler = badge->GetGameObject()->AddComponent<Animations::ActiveHandler>();
    presenter->Model()->SetAsset(s.pass());
    entry.place->SetActive(true);
}

// Nothing is built at registration. The callbacks capture a copied pointer, not the database, so
// the database must outlive them. Each run makes its own Services and a new object tree, and the
// Scene argument is not used.
void RegisterLiveOpsScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets) {
    engine::AssetDatabase* db = &assets;
    scenes.Register(Scenes::BattlePassPage, [db](engine::Scene&) { BuildBattlePassPage(Services{*db}); });
    scenes.Register(Scenes::PremiumBattlePassPopUp,
                    [db](engine::Scene&) { BuildPremiumBattlePassPopUp(Services{*db}); });
    scenes.Register(Scenes::LuckyDrawScreen, [db](engine::Scene&) { BuildLuckyDrawScreen(Services{*db}); });
    scenes.Register(Scenes::LuckyDrawProbabilitiesPopUp,
                    [db](engine::Scene&) { BuildLuckyDrawProbabilitiesPopUp(Services{*db}); });
}

} // namespace Kavo::Ringfort::Bootstrapping
