/*
 * Builds the debug menu scene in code and creates the object that carries its key component.
 * BuildDebugMenu lays out three blocks on one canvas, inventory, time and system, and adds one
 * component for each. The components get their assets, fields and some buttons through their
 * settings, while ActionButton connects a click straight to a call on a component. Registration
 * only stores the builder; the menu is built when its scene loads, with assets from the database
 * passed at registration.
 */
#include "Bootstrapping/DebugScenes.h"

#include "Bootstrapping/BootstrapScenes.h"
#include "Bootstrapping/ProjectBootstrapRunner.h"
#include "Bootstrapping/SceneKit.h"
#include "Bootstrapping/SceneNames.h"
#include "Debug/DebugMenuInventory.h"
#include "Debug/DebugMenuKey.h"
#include "Debug/DebugMenuSystem.h"
#include "Debug/DebugMenuTime.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "system/Log.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Kavo::Ringfort::Bootstrapping {

namespace {

using namespace Kit;
using engine::GameObject;
namespace Debug = Template::DebugControls;

// Above every other canvas, the loading screen's (200) included.
constexpr int DebugMenuOrder = 250;
constexpr float RowFont = 34.0f;

namespace DebugColors {
inline const engine::Color Field{0.06f, 0.08f, 0.11f, 1.0f};
inline const engine::Color Placeholder{0.55f, 0.6f, 0.66f, 1.0f};
} // namespace DebugColors

// A labelled one-line field: the label on the left, the field's box on the right.
sys::Ref<engine::InputField> Field(const std::string& name, const sys::Ref<GameObject>& parent, float bottom,
                                   float top, const std::string& caption, float right = 0.95f) {
    // Anchors are fractions of the parent, so the caption ends at 0.36 and the box starts at 0.38
    // at any screen width. A smaller `right` leaves room for a button in the same row: the time
    // rows pass 0.68, and their Apply buttons start at 0.7.
    Label(name + "Label", parent, {{0.05f, bottom}, {0.36f, top}}, caption, RowFont, Colors::Body,
          engine::TextAlignment::Left);
    auto box = Panel(name, parent, {{0.38f, bottom}, {right, top}}, DebugColors::Field);
    auto object = box->GetGameObject();
    auto text = Label("Text", object, {{0.04f, 0.0f}, {0.96f, 1.0f}}, "", RowFont, Colors::Body,
                      engine::TextAlignment::Left);
    auto placeholder = Label("Placeholder", object, {{0.04f, 0.0f}, {0.96f, 1.0f}}, "0", RowFont,
                             DebugColors::Placeholder, engine::TextAlignment::Left);
    auto caret = Panel("Caret", text->GetGameObject(), Stretch, Colors::Body);
    // Caret, text and placeholder lie over the box, so they are taken out of hit testing and a tap
    // lands on the box, the target graphic of the field.
    caret->SetRaycastTarget(false);
    text->SetRaycastTarget(false);
    placeholder->SetRaycastTarget(false);
    auto field = object->AddComponent<engine::InputField>();
    field->SetTargetGraphic(box);
    field->SetSettings(
        {.textComponent = text, .placeholder = placeholder, .caret = caret, .characterLimit = 24});
    return field;
}

// A button that calls `action` on the component while it lives. What the action refuses (an
// amount the inventory does not take) is logged, and the menu stays usable.
template <class T>
sys::Ref<engine::Button> ActionButton(const std::string& name, const sys::Ref<GameObject>& parent,
                                      Anchors anchors, const std::string& caption, engine::Color color,
                                      const sys::Ref<T>& target, std::function<void(T&)> action) {
    auto button = Button(name, parent, anchors, caption, color, RowFont);
    // The listener is stored in the button, so a strong reference would keep the component alive
    // as long as the button. Once locked, the component lives at least until the action returns,
    // even if that action closes the menu.
    button->OnClick().AddListener([weak = std::weak_ptr<T>(target), action = std::move(action)] {
        if (auto held = weak.lock()) {
            try {
                action(*held);
            } catch (const std::exception& e) {
                // Only exceptions derived from std::exception stop here; anything else passes on
                // to the caller of the click.
                sys::Log::Exception(e);
            }
        }
    });
    return button;
}

// Heights count from the bottom, so the blocks run downwards from 0.985. A new row needs a free
// strip, such as the one between 0.12 and 0.21 above the Close button.
void BuildDebugMenu(engine::AssetDatabase& db) {
    auto canvas = Canvas("DebugMenu", DebugMenuOrder);
    // Inactive until the end of the build, so the finished menu becomes active with its settings
    // filled in.
    canvas->SetActive(false);
    Panel("Backdrop", canvas, Stretch, Colors::Backdrop);
    Label("Title", canvas, {{0.05f, 0.935f}, {0.95f, 0.985f}}, "Debug Menu", 64.0f, Colors::Title);

    // The inventory: an amount typed as a coefficient and an exponent of 1000.
    Label("InventoryHeader", canvas, {{0.05f, 0.885f}, {0.95f, 0.925f}}, "Inventory", 42.0f, Colors::Title,
          engine::TextAlignment::Left);
    auto inventory = canvas->AddComponent<Debug::DebugMenuInventory>();
    inventory->settings.inventory =
        db.Load<Kavo::Inventory::InventoryItemCollectionReactiveAsset>("Services/Inventory");
    inventory->settings.coefficientInputField =
        Field("CoefficientField", canvas, 0.82f, 0.87f, "Coefficient");
    inventory->settings.exponentInputField = Field("ExponentField", canvas, 0.76f, 0.81f, "Exponent");
    // The three buttons share the two fields above and differ in the item id they add. The id is
    // copied into a string owned by the click action, which outlives this function; the helper
    // itself captures locals by reference and must not be kept beyond it.
    const auto add = [&](const char* name, Anchors anchors, const char* caption, const char* itemId) {
        ActionButton<Debug::DebugMenuInventory>(name, canvas, anchors, caption, Colors::Accept, inventory,
                                                [id = std::string(itemId)](auto& menu) { menu.AddItem(id); });
    };
    add("AddSoftCurrencyButton", {{0.05f, 0.69f}, {0.34f, 0.745f}}, "Add coins", "soft-currency");
    add("AddHardCurrencyButton", {{0.355f, 0.69f}, {0.645f, 0.745f}}, "Add gems", "hard-currency");
    add("AddHeroExperienceButton", {{0.66f, 0.69f}, {0.95f, 0.745f}}, "Add hero XP", "hero-experience");

    // The clock.
    Label("TimeHeader", canvas, {{0.05f, 0.63f}, {0.95f, 0.67f}}, "Time", 42.0f, Colors::Title,
          engine::TextAlignment::Left);
    auto time = canvas->AddComponent<Debug::DebugMenuTime>();
    time->settings.timeProvider = db.Load<TimeProviders::TimeProviderReactiveAsset>("Services/TimeProvider");
    time->settings.timeTextView = View(Label("TimeText", canvas, {{0.05f, 0.54f}, {0.95f, 0.625f}}, "", 30.0f,
                                             Colors::Body, engine::TextAlignment::Left),
                                       "Local {0}\nUTC {1}", 2);
    time->settings.debugHoursInput = Field("HoursField", canvas, 0.475f, 0.525f, "Hours offset", 0.68f);
    // No listener is added here: the button goes to the component together with the field it
    // applies.
    time->settings.applyDebugHoursButton = Button(
        "ApplyHoursButton", canvas, {{0.7f, 0.475f}, {0.95f, 0.525f}}, "Apply", Colors::Neutral, RowFont);
    time->settings.debugTimeScaleInput = Field("TimeScaleField", canvas, 0.415f, 0.465f, "Time scale", 0.68f);
    time->settings.applyDebugTimeScaleButton = Button(
        "ApplyTimeScaleButton", canvas, {{0.7f, 0.415f}, {0.95f, 0.465f}}, "Apply", Colors::Neutral, RowFont);

    // The application.
    Label("SystemHeader", canvas, {{0.05f, 0.35f}, {0.95f, 0.39f}}, "System", 42.0f, Colors::Title,
          engine::TextAlignment::Left);
    auto system = canvas->AddComponent<Debug::DebugMenuSystem>();
    system->settings.bootstrapRunner = db.Load<ProjectBootstrapRunner>(RunnerAssetPath);
    using System = Debug::DebugMenuSystem;
    ActionButton<System>("AdDebuggerButton", canvas, {{0.05f, 0.28f}, {0.48f, 0.335f}}, "Ad debugger",
                         Colors::Neutral, system, [](System& menu) { menu.OpenMaxSdkDebugMenu(); });
    ActionButton<System>("QuitButton", canvas, {{0.52f, 0.28f}, {0.95f, 0.335f}}, "Quit", Colors::Neutral,
                         system, [](System& menu) { menu.Quit(); });
    // The two reset buttons call the same method and differ in the flag: false here, true for the
    // one that also signs out.
    ActionButton<System>("ResetPlayerButton", canvas, {{0.05f, 0.21f}, {0.48f, 0.265f}}, "Reset player",
                         Colors::Danger, system, [](System& menu) { menu.ResetPlayer(false); });
    ActionButton<System>("ResetAndSignOutButton", canvas, {{0.52f, 0.21f}, {0.95f, 0.265f}},
                         "Reset, sign out", Colors::Danger, system,
                         [](System& menu) { menu.ResetPlayer(true); });
    ActionButton<System>("CloseButton", canvas, {{0.3f, 0.05f}, {0.7f, 0.12f}}, "Close", Colors::Neutral,
                         system, [](System& menu) { menu.DisableDebugMenu(); });
    canvas->SetActive(true);
}

} // namespace

void RegisterDebugScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets) {
    // The builder runs after this function has returned and uses this pointer, so the database
    // must outlive the registration.
    engine::AssetDatabase* db = &assets;
    scenes.Register(Scenes::DebugMenu, [db](engine::Scene&) { BuildDebugMenu(*db); });
}

void EnableDebugMenuKey() {
    auto holder = GameObject::Create("DebugMenuKey");
    // Keeps the holder across scene loads, so the key component is not lost with the scene it was
    // created in. Each call creates another holder, so one call is enough.
    engine::DontDestroyOnLoad(holder);
    holder->AddComponent<Template::DebugControls::DebugMenuKey>()->sceneName = Scenes::DebugMenu;
}

} // namespace Kavo::Ringfort::Bootstrapping
