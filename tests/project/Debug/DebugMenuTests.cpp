// The debug menu's components over a headless engine: the inventory's fields and ids, the clock's
// fields, buttons and texts, and the application controls that need no run.
#include "BigNumbers/BigNumber.h"
#include "Debug/DebugMenuInventory.h"
#include "Debug/DebugMenuKey.h"
#include "Debug/DebugMenuSystem.h"
#include "Debug/DebugMenuTime.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/ads/LocalMediationSdk.h"
#include "support/CultureScope.h"
#include "support/HeadlessEngine.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace Debug = Kavo::Template::DebugControls;
using Kavo::BigNumbers::BigNumber;

// The tests build the debug menu's components by hand, type into their input fields, press their
// buttons and look at what changes in the inventory, the time scale, the application or the loaded
// scenes. `DebugMenuTest` holds the headless engine, a canvas object as the menu and an empty
// inventory; `DebugMenuClock` adds a time provider and a fully wired clock panel. `FieldOn` makes
// the smallest usable input field, with a text component and no placeholder or caret. Engine time,
// the system clock and the current ad SDK are reached through static calls, so tests that set them
// also put them back.
sys::Ref<engine::InputField> FieldOn(const sys::Ref<engine::GameObject>& parent, const std::string& name) {
    auto object = engine::CreateUIObject(name, parent->GetTransform());
    auto field = object->AddComponent<engine::InputField>();
    auto text = engine::CreateUIObject("Text", object->GetTransform())->AddComponent<engine::Text>();
    field->SetSettings({.textComponent = text, .placeholder = nullptr, .caret = nullptr});
    return field;
}

// The engine is a base class and is thus constructed before `menu` and `inventory`, whose
// initialisers need it.
struct DebugMenuTest : ::testing::Test, testsupport::HeadlessEngine {
    sys::Ref<engine::GameObject> menu = [] {
        auto object = engine::CreateUIObject("DebugMenu");
        object->AddComponent<engine::Canvas>();
        return object;
    }();
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>();

    // Runs while the engine base still exists; bases are destroyed after this body.
    ~DebugMenuTest() override { engine::Destroy(menu); }

    // Puts the component on the menu and hands it the reactive asset that holds the fixture's
    // inventory, so what `AddItem` adds can be read back from `inventory`.
    sys::Ref<Debug::DebugMenuInventory> InventoryMenu() {
        auto asset = sys::MakeRef<Kavo::Inventory::InventoryItemCollectionReactiveAsset>();
        asset->ResetValue();
        asset->SetValue(inventory);
        auto controls = menu->AddComponent<Debug::DebugMenuInventory>();
        controls->settings = {asset, FieldOn(menu, "Coefficient"), FieldOn(menu, "Exponent")};
        return controls;
    }
};

TEST_F(DebugMenuTest, AddsTheTypedAmountOfEachItemItKnows) {
    struct Case {
        const char* name;
        const char* culture;
        std::string coefficient, exponent, itemId;
        BigNumber soft;
        std::int32_t whole;
    };
    // One case after another on the same inventory: each row is what that row adds.
    const std::vector<Case> cases = {
        {"coefficient and exponent of 1000", "en-US", "2.5", "3", "soft-currency", BigNumber(2.5f, 3), 0},
        {"hard currency truncated", "en-US", "7.9", "3", "hard-currency", {}, 7},
        {"truncated toward zero", "en-US", "0.99", "", "hard-currency", {}, 0},
        {"hero experience", "en-US", "3.99", "", "hero-experience", {}, 3},
        {"an empty field adds 0", "en-US", "", "", "soft-currency", BigNumber::Zero(), 0},
        {"read in the current culture", "de-DE", "1,5", "1", "soft-currency", BigNumber(1.5f, 1), 0},
        {"a field that does not parse counts as 0", "en-US", "lots", "3", "hard-currency", {}, 0},
    };
    // One component serves all rows, so amounts add up: hard currency is 7 after its first row and
    // stays 7 through the rows that add 0.
    auto controls = InventoryMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays in force until the row ends, so it covers the parsing inside `AddItem`: "1,5"
        // reads as one and a half in German.
        testsupport::CultureScope culture(c.culture);
        // Soft currency is kept as a `BigNumber` and the other ids as whole numbers, so each
        // amount has to be asked for in its own type.
        const bool big = c.itemId == "soft-currency";
        auto softAmount = [&] { return inventory->GetStackableItemAmount<BigNumber>(c.itemId)->Value(); };
        auto wholeAmount = [&] { return inventory->GetStackableItemAmount<std::int32_t>(c.itemId)->Value(); };
        // Taken before the add, because the expected amount is the old one plus the row's. The
        // type that does not apply stays at zero and is not compared.
        const auto soft = big ? softAmount() : BigNumber::Zero();
        const auto whole = big ? 0 : wholeAmount();
        controls->settings.coefficientInputField->SetText(c.coefficient);
        controls->settings.exponentInputField->SetText(c.exponent);
        controls->AddItem(c.itemId);
        if (big) {
            EXPECT_EQ(softAmount(), soft + c.soft);
        } else {
            // The exponent plays no part for whole-number items: 7.9 with an exponent of 3 adds 7.
            EXPECT_EQ(wholeAmount(), whole + c.whole);
        }
    }
    // An id the menu does not know is refused with an exception instead of creating a new item.
    EXPECT_THROW(controls->AddItem("ticket"), sys::NotImplementedException);
}

// Leaves the menu switched off after `SetUp`; each test switches it on when it is ready.
struct DebugMenuClock : DebugMenuTest {
    sys::Ref<Kavo::TimeProviders::TimeProvider> provider =
        sys::MakeRef<Kavo::TimeProviders::TimeProvider>(0.0f);
    sys::Ref<Debug::DebugMenuTime> controls;
    sys::Ref<engine::Text> timeText;

    // Fixed for the whole test, so the provider's UTC time can be compared exactly.
    const sys::DateTimeOffset now = *sys::DateTimeOffset::TryParse("2025-03-04T05:06:07Z");

    void SetUp() override {
        sys::DateTimeOffset::SetClock([this] { return now; });
        // Must precede `AddComponent`: the panel fills its fields and follows its buttons when
        // enabled, and its settings are only assigned at the end of this method.
        menu->SetActive(false);
        auto asset = sys::MakeRef<Kavo::TimeProviders::TimeProviderReactiveAsset>();
        asset->ResetValue();
        asset->SetValue(provider);
        controls = menu->AddComponent<Debug::DebugMenuTime>();
        timeText = engine::CreateUIObject("TimeText", menu->GetTransform())->AddComponent<engine::Text>();
        auto view = timeText->GetGameObject()->AddComponent<Kavo::UI::TextView>();
        view->text = timeText;
        // Two arguments, local time first and UTC second, which is the order the text check relies
        // on.
        view->SetFormatString("{0} | {1}", 2);
        auto button = [&](const char* name) {
            return engine::CreateUIObject(name, menu->GetTransform())->AddComponent<engine::Button>();
        };
        // Filled by position: time asset, hours field and button, scale field and button, then the
        // view for the text.
        controls->settings = {
            asset, FieldOn(menu, "Hours"), button("ApplyHours"), FieldOn(menu, "Scale"), button("ApplyScale"),
            view};
    }
    void TearDown() override { sys::DateTimeOffset::ResetClock(); }
};

TEST_F(DebugMenuClock, ShowsLocalAndUtcNowAndAppliesATimeScale) {
    testsupport::CultureScope culture("en-US");
    // Set before the menu is shown, because the scale field takes its initial "1" from the current
    // scale.
    engine::Time::SetTimeScale(1.0f);
    menu->SetActive(true);
    EXPECT_EQ(controls->settings.debugHoursInput->GetText(), "0");
    EXPECT_EQ(controls->settings.debugTimeScaleInput->GetText(), "1");
    // The time text is checked only after a frame.
    Step();
    EXPECT_EQ(timeText->GetText(), provider->GetNow().ToString() + " | " + provider->GetNowUTC().ToString());
    EXPECT_EQ(provider->GetNowUTC(), now);

    struct Case {
        const char* typed;
        float scale;
    };
    // The rows build on one another. "fast" and an empty field leave the 0.5 of the first row in
    // place, where the inventory's fields would count such text as 0; "2" then shows that the
    // button still works.
    for (const Case& c : {Case{"0.5", 0.5f}, Case{"fast", 0.5f}, Case{"", 0.5f}, Case{"2", 2.0f}}) {
        controls->settings.debugTimeScaleInput->SetText(c.typed);
        controls->settings.applyDebugTimeScaleButton->Press();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.scale) << c.typed;
    }
    EXPECT_FALSE(engine.App().QuitRequested());
    // The next test expects a scale of 1 without setting it.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DebugMenuClock, WholeHoursShiftNothingAndQuitOtherTextsDoNothing) {
    menu->SetActive(true);
    // These come before the valid entry because they check that no quit has been requested, which
    // is no longer true once "3" is applied.
    for (const char* ignored : {"1.5", "soon", ""}) {
        controls->settings.debugHoursInput->SetText(ignored);
        controls->settings.applyDebugHoursButton->Press();
        EXPECT_FALSE(engine.App().QuitRequested()) << ignored;
    }
    const auto before = provider->GetNowUTC();
    controls->settings.debugHoursInput->SetText("3");
    controls->settings.applyDebugHoursButton->Press();
    EXPECT_TRUE(engine.App().QuitRequested());
    EXPECT_EQ(provider->GetNowUTC(), before) << "the shift has no effect";
    EXPECT_EQ(provider->DebugSystemTimeOffset(), sys::TimeSpan::Zero());

    // Hidden, the menu's buttons are no longer followed.
    menu->SetActive(false);
    controls->settings.debugTimeScaleInput->SetText("4");
    controls->settings.applyDebugTimeScaleButton->Press();
    // Had the button still been followed, the typed 4 would be the scale now.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(DebugMenuTest, TheSystemControlsOpenTheAdDebuggerCloseTheMenuAndQuit) {
    auto sdk = sys::MakeRef<services::LocalMediationSdk>();
    // Makes the local SDK the current one, so the menu's call lands on an object that can count
    // it.
    services::AdMediation::SetCurrent(sdk);
    // The scene is registered under the name the menu closes by, with a builder that creates just
    // the system controls.
    engine.Scenes().Register("s_DebugMenu", [](engine::Scene&) {
        engine::CreateUIObject("DebugMenu")->AddComponent<Debug::DebugMenuSystem>();
    });
    engine.Scenes().LoadScene("s_DebugMenu", engine::LoadSceneMode::Additive);
    Step();
    auto scene = engine.Scenes().GetSceneByName("s_DebugMenu");
    ASSERT_NE(scene, nullptr);
    // Taken from the loaded scene's own root objects, since the fixture's `menu` has the same
    // object name.
    auto system = scene->GetRootGameObjects().front()->GetComponent<Debug::DebugMenuSystem>();
    system->OpenMaxSdkDebugMenu();
    EXPECT_EQ(sdk->CountOf("ShowMediationDebugger"), 1);
    // Quitting only records a request here, so the engine can still be stepped to watch the scene
    // close.
    system->Quit();
    EXPECT_TRUE(engine.App().QuitRequested());
    system->DisableDebugMenu();
    // The scene is looked up again only after these frames, when the unloading is done.
    Step(2);
    EXPECT_EQ(engine.Scenes().GetSceneByName("s_DebugMenu"), nullptr);
    services::AdMediation::SetCurrent(nullptr);
}

} // namespace
