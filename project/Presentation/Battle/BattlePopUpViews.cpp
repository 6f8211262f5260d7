/*
 * Builds the battle UI in code: each builder nests rectangles, adds images, texts and buttons to
 * them, and stores the results in the fields of the presenters that will drive them. Small helpers
 * do the layout, with rectangles given as fractions of their parent, so the same numbers fit
 * different screen sizes. The skill choice builder also returns handles to its entries, blocker
 * and hero panel, for the caller to bind. Creation order matters where siblings overlap, since a
 * later one covers an earlier one.
 */
#include "Presentation/Battle/BattlePopUpViews.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kavo::Ringfort::Presentation::BattlePopUpViews {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Anchors are fractions of the parent: {0.1, 0.3} to {0.9, 0.7} covers 80% of its width and the
// middle 40% of its height. A null parent makes a root object.
sys::Ref<GameObject> Rect(const std::string& name, const sys::Ref<GameObject>& parent, Vector2 anchorMin,
                          Vector2 anchorMax) {
    auto go = engine::CreateUIObject(name, parent ? parent->GetTransform() : nullptr);
    auto rect = std::dynamic_pointer_cast<engine::RectTransform>(go->GetTransform());
    rect->SetAnchors(anchorMin, anchorMax);
    // With both offsets at zero the edges lie exactly on the anchors, so the rectangle resizes
    // with its parent.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return go;
}

sys::Ref<engine::Image> Fill(const sys::Ref<GameObject>& go, Color color) {
    auto image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

sys::Ref<UI::TextView> Label(const sys::Ref<GameObject>& parent, const std::string& name, Vector2 anchorMin,
                             Vector2 anchorMax, float size, const std::string& format = "",
                             int arguments = 0) {
    auto go = Rect(name, parent, anchorMin, anchorMax);
    auto text = go->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(Color(0.96f, 0.93f, 0.84f, 1.0f));
    text->SetAlignment(engine::TextAlignment::Center);
    // Labels lie on top of buttons; as raycast targets they could take the clicks meant for the
    // button below.
    text->SetRaycastTarget(false);
    auto view = go->AddComponent<UI::TextView>();
    view->text = text;
    // Without a format the view is left as created, and the caller writes the whole text with Set.
    if (!format.empty()) {
        view->SetFormatString(format, arguments);
    }
    return view;
}

// The image gives the button its visible area. Its raycast setting is left alone, unlike that of
// the labels and stars laid over it.
sys::Ref<engine::Button> ButtonIn(const sys::Ref<GameObject>& go, Color color) {
    Fill(go, color);
    return go->AddComponent<engine::Button>();
}

} // namespace

sys::Ref<GameObject> OverlayCanvas(const std::string& name, int sortingOrder) {
    auto screen = Rect(name, nullptr, {0, 0}, {1, 1});
    screen->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return screen;
}

SkillChoicePopUpView BuildSkillChoicePopUp(const sys::Ref<GameObject>& screen, int entryCount,
                                           int starCount) {
    SkillChoicePopUpView view;
    auto popUp = Rect("SkillChoicePopUp", screen, {0, 0}, {1, 1});
    view.presenter = popUp->AddComponent<SkillChoicePopUpPresenter>();
    auto& presenter = *view.presenter;

    auto background = Rect("Background", popUp, {0, 0}, {1, 1});
    // The dimming is visual only; input is held back by the separate raycast blocker built at the
    // end.
    Fill(background, Color(0.0f, 0.0f, 0.0f, 0.55f))->SetRaycastTarget(false);
    presenter.background = background->AddComponent<engine::CanvasGroup>();

    auto banner = Rect("ShowUpBanner", popUp, {0.1f, 0.55f}, {0.9f, 0.7f});
    Fill(banner, Color(0.85f, 0.62f, 0.2f, 1.0f))->SetRaycastTarget(false);
    presenter.showUpAnimationContainer = banner->AddComponent<engine::CanvasGroup>();
    auto general = Label(banner, "General", {0, 0}, {1, 1}, 56);
    general->Set("Choose a skill");
    // The two captions fill the same banner rectangle, so only one may be visible at a time. Each
    // goes into the list for its kind of choice, which lets the presenter switch between them.
    presenter.isGeneralSkillChoiceObjects.push_back(general->GetGameObject());
    auto hero = Label(banner, "Hero", {0, 0}, {1, 1}, 56);
    hero->Set("Level up!");
    presenter.isHeroSkillChoiceObjects.push_back(hero->GetGameObject());

    auto skills = Rect("Skills", popUp, {0.06f, 0.12f}, {0.94f, 0.82f});
    presenter.skillsContainer = skills->AddComponent<engine::CanvasGroup>();
    view.heroPanel = Rect("HeroConfig", popUp, {0.06f, 0.84f}, {0.94f, 0.94f});
    // The hero panel joins the hero caption's list, so both follow the same switch.
    presenter.isHeroSkillChoiceObjects.push_back(view.heroPanel);

    // Entries share the lower 84% of the container equally. The guard avoids a division by zero
    // when no entries are asked for; the loop then does nothing.
    const float slot = 0.84f / static_cast<float>(entryCount > 0 ? entryCount : 1);
    for (int k = 0; k < entryCount; ++k) {
        const float top = 0.84f - slot * static_cast<float>(k);
        // Entries run from the top down with a gap of 0.02. For three entries the slot is 0.28:
        // entry 0 spans 0.58 to 0.84, entry 1 0.30 to 0.56, entry 2 0.02 to 0.28.
        auto entryObject = Rect("Entry" + std::to_string(k), skills, {0.0f, top - slot + 0.02f}, {1.0f, top});
        auto entry = entryObject->AddComponent<SkillChoiceEntryPresenter>();
        entry->index = k;
        entry->button = ButtonIn(entryObject, Color(0.2f, 0.33f, 0.5f, 1.0f));
        auto group = entryObject->AddComponent<engine::CanvasGroup>();
        auto config = entryObject->AddComponent<SkillChoiceConfigPresenter>();
        config->nameTexts.push_back(Label(entryObject, "Name", {0.05f, 0.55f}, {0.95f, 0.95f}, 40));
        config->descriptionTexts.push_back(
            Label(entryObject, "Description", {0.05f, 0.2f}, {0.95f, 0.55f}, 26));
        auto icon = Rect("Icon", entryObject, {0.02f, 0.2f}, {0.14f, 0.8f});
        config->icons.push_back(icon->AddComponent<engine::Image>());
        config->icons.back()->SetRaycastTarget(false);
        entry->subPresenters.push_back(config);
        auto stars = Rect("Stars", entryObject, {0.3f, 0.02f}, {0.7f, 0.2f});
        entry->starContainer = stars;
        // Five stars give a width of 0.2, less a gap of 0.02: the first spans 0 to 0.18, the last
        // 0.8 to 0.98.
        const float width = 1.0f / static_cast<float>(starCount > 0 ? starCount : 1);
        for (int s = 0; s < starCount; ++s) {
            const Vector2 min{width * static_cast<float>(s), 0.0f};
            const Vector2 max{width * static_cast<float>(s + 1) - 0.02f, 1.0f};
            auto filled = Rect("Filled" + std::to_string(s + 1), stars, min, max);
            Fill(filled, Color(1.0f, 0.84f, 0.25f, 1.0f))->SetRaycastTarget(false);
            auto empty = Rect("Empty" + std::to_string(s + 1), stars, min, max);
            Fill(empty, Color(0.3f, 0.3f, 0.3f, 1.0f))->SetRaycastTarget(false);
            // The filled and empty star of one position share a rectangle and the same index in
            // both lists, so the lists must stay equally long and in the same order.
            entry->filledStars.push_back(filled->GetTransform());
            entry->emptyStars.push_back(empty->GetTransform());
        }
        // The presenter gets the entry with its canvas group, while the returned view pairs the
        // same entry with its config presenter.
        presenter.skillPresenters.push_back({entry, group});
        view.entries.push_back({entry, config});
    }

    // Last, so that it covers everything while active.
    view.raycastBlocker = Rect("RaycastBlocker", popUp, {0, 0}, {1, 1});
    // Alpha 0 hides the image but keeps it in place as something for raycasts to hit; unlike the
    // other full-screen image, it does not switch its raycast target off.
    Fill(view.raycastBlocker, Color(0, 0, 0, 0));
    presenter.raycastBlocker = view.raycastBlocker->AddComponent<Animations::ActiveHandler>();
    return view;
}

// The presenter is made by the caller and must not be null; only its level text and continue
// button are filled in here.
void BuildLevelResultPopUp(const sys::Ref<GameObject>& screen,
                           const sys::Ref<LevelResultPopUpPresenter>& presenter, const std::string& title,
                           const std::string& continueLabel) {
    auto shade = Rect("Shade", screen, {0, 0}, {1, 1});
    // Created before the panel, so the panel lies over it.
    Fill(shade, Color(0.0f, 0.0f, 0.0f, 0.6f));
    auto panel = Rect("Panel", screen, {0.1f, 0.3f}, {0.9f, 0.7f});
    Fill(panel, Color(0.16f, 0.2f, 0.28f, 1.0f));
    Label(panel, "Title", {0.05f, 0.7f}, {0.95f, 0.95f}, 64)->Set(title);
    presenter->levelText = Label(panel, "Level", {0.05f, 0.45f}, {0.95f, 0.68f}, 44, "Level {0}", 1);
    auto button = Rect("ContinueButton", panel, {0.2f, 0.08f}, {0.8f, 0.32f});
    presenter->continueButton = ButtonIn(button, Color(0.3f, 0.66f, 0.36f, 1.0f));
    Label(button, "Label", {0, 0}, {1, 1}, 44)->Set(continueLabel);
}

sys::Ref<WaveProgressPresenter> BuildWaveProgress(const sys::Ref<GameObject>& screen) {
    auto view = Label(screen, "WaveProgress", {0.25f, 0.9f}, {0.75f, 0.96f}, 40, "Wave {0}/{1}", 2);
    // The presenter sits on the label's own object, so hiding or destroying that object takes
    // both.
    auto presenter = view->GetGameObject()->AddComponent<WaveProgressPresenter>();
    presenter->waveNumberTextView = view;
    return presenter;
}

} // namespace Kavo::Ringfort::Presentation::BattlePopUpViews
