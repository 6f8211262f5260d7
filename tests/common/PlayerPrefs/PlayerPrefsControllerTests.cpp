/*
 * Exercises a preferences controller that keeps reactive properties in front of a key-value store.
 * A get reads the store only when its type has nothing cached for the key; a set writes the store,
 * then the cached property, then raises the change signal with the key. The fixture shares one
 * in-memory store with the controller, so tests can look beneath the caches or write behind them.
 * The restart test uses a file-backed store instead, and the last test hands the store and the
 * controller to condition objects that work on the same keys.
 */
#include "PlayerPrefs/EnginePlayerPrefsStore.h"
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "PlayerPrefs/PlayerPrefsController.h"
#include "ScriptableConditions/PlayerPrefs/IsPlayerPrefsKeySet.h"
#include "ScriptableConditions/PlayerPrefs/OnlyOncePlayerPrefs.h"
#include "engine/PlayerPrefs.h"
#include "support/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::PlayerPrefs;

// Members initialise in declaration order: the controller needs the store, and the callback in
// listening writes to changed, so both must come first.
class PlayerPrefsControllerTest : public testing::Test {
protected:
    sys::Ref<MemoryKeyValueStore> store = sys::MakeRef<MemoryKeyValueStore>();
    sys::Ref<PlayerPrefsController> prefs = sys::MakeRef<PlayerPrefsController>(store);
    std::vector<std::string> changed;
    sys::Ref<rx::IDisposable> listening =
        prefs->OnPlayerPrefsChanged()->Subscribe([this](const std::string& key) { changed.push_back(key); });
};

TEST_F(PlayerPrefsControllerTest, BooleansAreStoredAsPlusOrMinusOneAndReadAsTrueAboveZero) {
    EXPECT_TRUE(prefs->GetBool("absentTrue", true)->Value());
    EXPECT_FALSE(prefs->GetBool("absentFalse", false)->Value());
    EXPECT_FALSE(store->HasKey("absentTrue")) << "a read stores nothing";

    prefs->SetBool("off", false);
    prefs->SetBool("on", true);
    EXPECT_TRUE(prefs->HasKey("off"));
    // The fallback 0 is neither -1 nor 1, so a key that was never written would fail both checks.
    EXPECT_EQ(store->GetInt("off", 0), -1);
    EXPECT_EQ(store->GetInt("on", 0), 1);

    const std::vector<std::pair<int32_t, bool>> stored = {
        {0, false}, {1, true}, {-1, false}, {7, true}, {-5, false}};
    for (const auto& [value, expected] : stored) {
        // Each value gets its own key, so no bool property is cached yet and GetBool has to
        // convert the stored number.
        const std::string key = "stored" + std::to_string(value);
        prefs->SetInt(key, value);
        // The default is the opposite of the expected result, so falling back to it fails. For a
        // stored 7 the default is false and the answer must be true.
        EXPECT_EQ(prefs->GetBool(key, !expected)->Value(), expected) << value;
    }
}

TEST_F(PlayerPrefsControllerTest, TheFirstGetCachesAndLaterDefaultsAreIgnored) {
    auto first = prefs->GetInt("k", 3);
    auto second = prefs->GetInt("k", 5);
    // Compares the references, not the values: both calls return the same property object, which
    // took its value 3 from the first default.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Value(), 3);
    EXPECT_EQ(prefs->GetString("s", "a"), prefs->GetString("s", "b"));
    EXPECT_EQ(prefs->GetFloat("f", 1.5f)->Value(), 1.5f);
}

TEST_F(PlayerPrefsControllerTest, EachTypeHasItsOwnCache) {
    auto flag = prefs->GetBool("k", false);
    prefs->SetInt("k", 1);
    // SetInt refreshes the int cache and the store but not the bool property already handed out,
    // which stays false although the store now holds 1.
    EXPECT_FALSE(flag->Value());
    EXPECT_EQ(prefs->GetInt("k", 0)->Value(), 1);
    // A fresh controller over the same store reads the stored 1 as true.
    EXPECT_TRUE(PlayerPrefsController(store).GetBool("k", false)->Value());
}

TEST_F(PlayerPrefsControllerTest, EverySetSignalsAfterThePropertyButNotifiesOnlyOnChange) {
    auto volume = prefs->GetFloat("SFXVolume", 1.0f);
    std::vector<float> seen;
    auto watching = volume->Subscribe([&](const float& v) { seen.push_back(v); });
    std::vector<float> atSignal;
    // Reads the property from inside the signal. Seeing 0.25 both times shows that the property is
    // updated before the signal goes out; the default 0 is ignored because the value is cached.
    auto reading = prefs->OnPlayerPrefsChanged()->Subscribe(
        [&](const std::string&) { atSignal.push_back(prefs->GetFloat("SFXVolume", 0.0f)->Value()); });

    prefs->SetFloat("SFXVolume", 0.25f);
    prefs->SetFloat("SFXVolume", 0.25f);
    EXPECT_EQ(changed, (std::vector<std::string>{"SFXVolume", "SFXVolume"}));
    // Subscribing delivers the current 1.0 at once. The second set of 0.25 leaves the property
    // equal, so it adds nothing here, while the key is still signalled twice.
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.25f}));
    EXPECT_EQ(atSignal, (std::vector<float>{0.25f, 0.25f}));

    // NaN equals NaN, so a repeated NaN notifies once.
    prefs->SetFloat("SFXVolume", NAN);
    prefs->SetFloat("SFXVolume", NAN);
    // The three values are 1.0, 0.25 and the first NaN, whereas all four sets raised the signal.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(changed.size(), 4u);
}

TEST_F(PlayerPrefsControllerTest, ASetWritesTheStoreThenSetsThePropertyThenSignals) {
    auto haptics = prefs->GetBool("HapticsEnabled", true);
    std::vector<std::string> order;
    auto watching = haptics->Subscribe([&](const bool& v) {
        order.push_back(std::to_string(v) + " stored " + std::to_string(store->GetInt("HapticsEnabled", 0)));
    });
    auto signalled = prefs->OnPlayerPrefsChanged()->Subscribe(
        [&](const std::string& key) { order.push_back("signal " + key); });
    prefs->SetBool("HapticsEnabled", false);
    // The first entry comes from subscribing: the property holds the default true, and the store
    // has no key, so its fallback 0 is shown. In the second, the store already holds -1 when the
    // property notifies.
    EXPECT_EQ(order, (std::vector<std::string>{"1 stored 0", "0 stored -1", "signal HapticsEnabled"}));
}

// A set with no earlier get creates the cached property itself, so the differing defaults in the
// gets below have no effect.
TEST_F(PlayerPrefsControllerTest, ASetBeforeAnyGetCachesTheWrittenValue) {
    prefs->SetString("name", "Ada");
    prefs->SetBool("flag", false);
    EXPECT_EQ(prefs->GetString("name", "x")->Value(), "Ada");
    EXPECT_FALSE(prefs->GetBool("flag", true)->Value());
    EXPECT_EQ(changed, (std::vector<std::string>{"name", "flag"}));
}

TEST_F(PlayerPrefsControllerTest, DeleteAllEmptiesTheStoreButNotTheCachesAndSignalsNothing) {
    prefs->SetInt("a", 4);
    prefs->SetString("b", "x");
    // Drops the two keys recorded by the sets, so the final check covers DeleteAll alone.
    changed.clear();
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("b"));
    // HasKey asks the store, but the getters answer from the caches, so the old 4 and "x" outlive
    // the deletion.
    EXPECT_EQ(prefs->GetInt("a", 0)->Value(), 4);
    EXPECT_EQ(prefs->GetString("b", "")->Value(), "x");
    EXPECT_TRUE(changed.empty());
}

TEST_F(PlayerPrefsControllerTest, LoadingTheAssetStartsWithEmptyCaches) {
    auto before = prefs->GetInt("k", 3);
    // Written past the controller, so the cached 3 stays until OnLoaded drops the caches and the
    // next get reads 9.
    store->SetInt("k", 9);
    prefs->OnLoaded();
    auto after = prefs->GetInt("k", 3);
    EXPECT_NE(before, after);
    EXPECT_EQ(after->Value(), 9);
}

TEST(PlayerPrefsControllerRestart, ValuesSurviveARestartOfTheStore) {
    testsupport::TempDir dir;
    const std::string path = dir.File("PlayerPrefs.json");
    {
        auto file = std::make_shared<engine::PlayerPrefsStore>(path);
        PlayerPrefsController prefs(sys::MakeRef<EnginePlayerPrefsStore>(file));
        prefs.SetBool("HapticsEnabled", false);
        prefs.SetBool("APP_RATED", true);
        prefs.SetFloat("MusicVolume", 0.5f);
        prefs.SetString("APP_RATING_SKIPPED", "05/01/2023 22:00:00 +02:00");
        prefs.SetInt("sessions", 12);
        // The values must be in the file before the block ends, because the second store object is
        // built from the path alone.
        prefs.Store()->Save();
    }
    auto file = std::make_shared<engine::PlayerPrefsStore>(path);
    EXPECT_EQ(file->GetInt("HapticsEnabled"), -1);
    PlayerPrefsController prefs(sys::MakeRef<EnginePlayerPrefsStore>(file));
    EXPECT_FALSE(prefs.GetBool("HapticsEnabled", true)->Value());
    EXPECT_TRUE(prefs.GetBool("APP_RATED", false)->Value());
    EXPECT_EQ(prefs.GetFloat("MusicVolume", 1.0f)->Value(), 0.5f);
    EXPECT_EQ(prefs.GetString("APP_RATING_SKIPPED", "")->Value(), "05/01/2023 22:00:00 +02:00");
    EXPECT_EQ(prefs.GetInt("sessions", 0)->Value(), 12);
}

TEST_F(PlayerPrefsControllerTest, ConditionsKeepTheirKeysInTheControllersStore) {
    Kavo::ScriptableConditions::OnlyOncePlayerPrefs once(prefs->Store(), "intro");
    once.Enable();
    EXPECT_TRUE(once.Value());
    // No int is cached for "intro" yet, so this get reads what the condition wrote straight to the
    // store.
    EXPECT_EQ(prefs->GetInt("intro", 0)->Value(), 1);
    EXPECT_TRUE(changed.empty()) << "a direct store write raises nothing";

    IsPlayerPrefsKeySet isSet(prefs, "TERMS_OF_SERVICE_ACCEPTED");
    isSet.Enable();
    EXPECT_FALSE(isSet.Value());
    prefs->SetBool("TERMS_OF_SERVICE_ACCEPTED", true);
    // The condition was enabled before the key existed, and its value follows the later set
    // without being enabled again.
    EXPECT_TRUE(isSet.Value());
}

} // namespace
