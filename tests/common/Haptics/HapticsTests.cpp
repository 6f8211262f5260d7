/*
 * Covers the haptics setting from storage to device: a controller loads and saves it, pattern
 * assets play through the current device, and a toggle shows and changes it. The store keeps 1 for
 * on and -1 for off, and a missing key counts as on. The store and the device belong to the
 * fixture, so starting a second controller on them imitates a restart of the application. Patterns
 * reach the device through a global current instance, which the fixture installs and removes
 * around each test.
 */
#include "Haptics/HapticsEnabledController.h"
#include "Haptics/HapticsReactiveAssets.h"
#include "Haptics/Presentation/HapticsToggle.h"
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "services/haptics/Haptics.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Kavo::Haptics;
using Kavo::PlayerPrefs::MemoryKeyValueStore;
using Kavo::PlayerPrefs::PlayerPrefsController;
using services::HapticPreset;

class HapticsTest : public enginetest::EngineTest {
protected:
    sys::Ref<MemoryKeyValueStore> store = sys::MakeRef<MemoryKeyValueStore>();
    sys::Ref<services::LocalHaptics> device = sys::MakeRef<services::LocalHaptics>();

    void SetUp() override { services::Haptics::SetCurrent(device); }
    // The current device is global, so it is cleared to keep one test's device from reaching the
    // next.
    void TearDown() override { services::Haptics::SetCurrent(nullptr); }

    sys::Ref<HapticsEnabledController> Start() {
        auto controller = sys::MakeRef<HapticsEnabledController>(sys::MakeRef<PlayerPrefsController>(store));
        controller->Initialize();
        return controller;
    }

    sys::Ref<HapticPatternReactiveAsset> Pattern(HapticPreset preset) {
        auto asset = sys::MakeRef<HapticPatternReactiveAsset>();
        // The preset is stored as the default value, and ResetValue then makes it the current one.
        asset->SetStoredFields("", true, preset);
        asset->ResetValue();
        return asset;
    }
};

TEST_F(HapticsTest, AFreshInstallHasHapticsOn) {
    // The device starts off so that the check below proves the controller switched it on.
    device->SetHapticsActive(false);
    auto controller = Start();
    EXPECT_TRUE(controller->HapticsEnabled()->Value());
    EXPECT_TRUE(device->HapticsActive());
    // Applying the default must not write it; the key appears only once the setting is changed.
    EXPECT_FALSE(store->HasKey("HapticsEnabled"));
}

TEST_F(HapticsTest, SwitchingOffStoresMinusOneStopsPatternsAndTheNextStartKeepsItOff) {
    auto controller = Start();
    auto pattern = Pattern(HapticPreset::Success);
    pattern->Play();
    controller->SetEnabled(false);
    // The fallback of 0 differs from both stored values, so a missing key cannot pass for off.
    EXPECT_EQ(store->GetInt("HapticsEnabled", 0), -1);
    EXPECT_FALSE(controller->HapticsEnabled()->Value());
    pattern->Play();
    // Only the play before switching off was recorded; the one after it was dropped.
    EXPECT_EQ(device->Played(), std::vector<HapticPreset>{HapticPreset::Success});

    device->SetHapticsActive(true); // a new process: the library starts on
    auto next = Start();
    EXPECT_FALSE(next->HapticsEnabled()->Value());
    EXPECT_FALSE(device->HapticsActive());

    next->SetEnabled(true);
    EXPECT_EQ(store->GetInt("HapticsEnabled", 0), 1);
    pattern->Play();
    EXPECT_EQ(device->Played().size(), 2u);
}

TEST_F(HapticsTest, PatternAssetsReadTheirPresetByNumber) {
    auto& db = engine.Assets();
    RegisterHapticsAssetClasses(db);
    std::filesystem::create_directories(dir.Path() + "/assets");
    // Numbers 0 to 8 map to presets in order. Anything else, whether -1, 9 or a string, must load
    // as None and not fail.
    const std::vector<std::pair<nlohmann::json, HapticPreset>> cases = {
        {0, HapticPreset::Selection},   {1, HapticPreset::Success},     {2, HapticPreset::Warning},
        {3, HapticPreset::Failure},     {4, HapticPreset::LightImpact}, {5, HapticPreset::MediumImpact},
        {6, HapticPreset::HeavyImpact}, {7, HapticPreset::RigidImpact}, {8, HapticPreset::SoftImpact},
        {-1, HapticPreset::None},       {9, HapticPreset::None},        {"loud", HapticPreset::None},
    };
    int i = 0;
    for (const auto& [number, preset] : cases) {
        SCOPED_TRACE(number.dump());
        // Each case gets its own file name, so no load can return the asset of an earlier case.
        const std::string name = "Pattern" + std::to_string(i++);
        std::ofstream(dir.Path() + "/assets/" + name + ".json") << nlohmann::json{
            {"class", "HapticPatternReactiveAsset"},
            {"UseDefaultValue", true},
            {"DefaultValue", number}}.dump();
        auto asset = db.Load<HapticPatternReactiveAsset>(name);
        EXPECT_EQ(asset->Value(), preset);
    }
}

TEST_F(HapticsTest, TheToggleShowsTheSettingWithoutStoringItAndStoresThePlayersChanges) {
    store->SetInt("HapticsEnabled", -1);
    auto controller = Start();
    auto asset = sys::MakeRef<HapticsEnabledControllerReactiveAsset>();
    asset->ResetValue();
    asset->SetValue(controller);

    auto go = engine::GameObject::Create("HapticsToggle");
    // The object stays inactive while its parts are put together, so the view first becomes active
    // with its model already assigned.
    go->SetActive(false);
    auto toggle = go->AddComponent<engine::Toggle>();
    // The toggle starts on while the stored setting is off, so ending up off shows that the view
    // really updated it.
    toggle->SetIsOnWithoutNotify(true);
    auto view = go->AddComponent<Presentation::HapticsToggle>();
    view->Reset();
    view->Model()->SetAsset(asset);
    go->SetActive(true);
    EXPECT_EQ(view->toggle, toggle);
    EXPECT_FALSE(toggle->IsOn());
    // Showing the setting must not count as a change by the player, so the stored value is
    // untouched.
    EXPECT_EQ(store->GetInt("HapticsEnabled", 0), -1);
    EXPECT_FALSE(device->HapticsActive());

    // Unlike the silent setter above, this notifies, as a player's tap would, and the change
    // reaches both the store and the device.
    toggle->SetIsOn(true);
    EXPECT_EQ(store->GetInt("HapticsEnabled", 0), 1);
    EXPECT_TRUE(device->HapticsActive());
}

} // namespace
