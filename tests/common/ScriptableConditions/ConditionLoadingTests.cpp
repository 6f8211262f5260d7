/*
 * Builds conditions from JSON files, checks how the resulting tree reacts to its inputs and checks
 * that faulty files are refused on loading. Each file describes a holder asset with one condition,
 * and flag assets written by the fixture serve as inputs. Conditions that use player prefs work on
 * an in-memory store, which the tests can read back. Composites put off their updates to the end
 * of a frame, so the fixture makes a player loop current and tests run frames after changing a
 * flag.
 */
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/BoolReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "ScriptableConditions/Composites/Composite.h"
#include "ScriptableConditions/ScriptableConditionLoading.h"
#include "engine/AssetLoading.h"
#include "support/TestSupport.h"
#include "system/Exceptions.h"
#include "tasks/PlayerLoop.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Kavo::ScriptableConditions;
using Kavo::ReactiveAssets::BoolReactiveAsset;

// An asset that holds one condition, as the game's designer assets do.
class ConditionHolder : public engine::Asset {
public:
    sys::Ref<ScriptableCondition> condition;
};

class ConditionLoadingTest : public testing::Test {
protected:
    ConditionLoadingTest() {
        tasks::PlayerLoop::SetCurrent(&loop);
        Kavo::ReactiveAssets::RegisterReactiveAssetClasses(db);
        // Hands over the store here because the files name only a key: OnlyOncePlayerPrefs has to
        // get its storage from the registration.
        RegisterScriptableConditions(db, settings);
        db.RegisterClass<ConditionHolder>(
            "ConditionHolder",
            [](ConditionHolder& holder, const nlohmann::json& json, engine::AssetLoadContext& ctx) {
                // When a file has no "condition" field, a null JSON value goes to Object().
                holder.condition = ctx.Object<ScriptableCondition>(json.value("condition", nlohmann::json()));
            });
        Write("Flags/Open", R"({"class": "BoolReactiveAsset"})");
        Write("Flags/Blocked", R"({"class": "BoolReactiveAsset"})");
    }
    // Clears the current loop before the member it points to is destroyed.
    ~ConditionLoadingTest() override { tasks::PlayerLoop::SetCurrent(nullptr); }

    void Write(const std::string& path, const std::string& text) {
        auto file = std::filesystem::path(dir.Path()) / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame(1.0 / 60);
        }
    }

    tasks::PlayerLoop loop;
    testsupport::TempDir dir;
    // Needs dir to be built first, as it reads the folder's path.
    engine::AssetDatabase db{dir.Path()};
    sys::Ref<Kavo::PlayerPrefs::MemoryKeyValueStore> settings =
        sys::MakeRef<Kavo::PlayerPrefs::MemoryKeyValueStore>();
};

TEST_F(ConditionLoadingTest, ACompositeFromAFileFollowsItsInputs) {
    // Reads as: Open, or else first visit and not Blocked. Always adds nothing to the And but
    // shows that a class without fields loads.
    Write("Gate", R"({"class": "ConditionHolder", "condition": {"class": "Or", "conditions": [
        {"class": "IsReactiveBoolAsset", "asset": "Flags/Open"},
        {"class": "And", "conditions": [
            {"class": "OnlyOncePlayerPrefs", "uniqueKey": "FirstVisit"},
            {"class": "Not", "condition": {"class": "IsReactiveBoolAsset", "asset": "Flags/Blocked"}},
            {"class": "Always"}]}]}})");
    auto gate = db.Load<ConditionHolder>("Gate")->condition;
    ASSERT_NE(std::dynamic_pointer_cast<Or>(gate), nullptr);
    auto open = db.Load<BoolReactiveAsset>("Flags/Open");
    auto blocked = db.Load<BoolReactiveAsset>("Flags/Blocked");

    // Enabling evaluates the whole tree at once, without a frame. It also uses up the first visit,
    // so the store holds 1 right afterwards.
    gate->Enable();
    EXPECT_TRUE(gate->Value()) << "first visit, not blocked";
    EXPECT_EQ(settings->GetInt("FirstVisit", 0), 1);

    blocked->SetValue(true);
    EXPECT_TRUE(gate->Value()) << "a child change shows at the end of the frame";
    // The change has to pass through two composites, the And and the Or around it, and each of
    // them puts off its update; two frames leave room for both.
    Frames(2);
    EXPECT_FALSE(gate->Value());
    open->SetValue(true);
    Frames(2);
    EXPECT_TRUE(gate->Value());

    gate->Disable();
    blocked->SetValue(false);
    open->SetValue(false);
    // Both flags are back to false, so Blocked no longer stands in the way. Only the key stored at
    // the first Enable() can now keep the gate closed.
    gate->Enable();
    Frames(2);
    EXPECT_FALSE(gate->Value()) << "the first visit was used up";
}

TEST_F(ConditionLoadingTest, FilesThatCannotWorkAreRefusedWhenLoaded) {
    // Pairs of a faulty condition and a fragment of the expected message. The third names a flag
    // file that was not written, and the fourth gives a single object where a list belongs.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"class": "OnlyOncePlayerPrefs"})", "needs a non-empty \"uniqueKey\""},
        {R"({"class": "IsPlayerPrefsKeySet", "key": "Music"})", "needs a \"playerPrefsController\""},
        {R"({"class": "IsReactiveBoolAsset", "asset": "Flags/Missing"})", "missing asset"},
        {R"({"class": "And", "conditions": {"class": "Always"}})", "must be an array"},
    };
    int n = 0;
    for (const auto& [condition, message] : cases) {
        // A new path for each case, so that each Load reads its own file.
        const std::string path = "Bad" + std::to_string(n++);
        Write(path, std::string(R"({"class": "ConditionHolder", "condition": )") + condition + "}");
        try {
            db.Load<ConditionHolder>(path);
            ADD_FAILURE() << condition << " loaded";
        } catch (const sys::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            // The message must also name the file, so that whoever edits the assets can find the
            // broken one.
            EXPECT_NE(std::string(e.what()).find(path + ".json"), std::string::npos) << e.what();
        }
    }
}

} // namespace
