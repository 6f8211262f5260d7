/*
 * Writes a daily rewards config as JSON into a temporary folder, loads it through the asset
 * database and checks either the number of days read or that the error names the file.
 */
#include "DailyLoginRewards/DailyLoginRewardsReactiveAssets.h"
#include "engine/AssetDatabase.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Kavo::DailyLoginRewards::DailyLoginRewardsConfigReactiveAsset;

TEST(DailyLoginRewardsAssetTest, TheConfigReadsOneBundlePerDayAndAMalformedOneFailsNamingTheFile) {
    struct Case {
        const char* name;
        std::string rewards;
        // The value npos marks a text that must fail to load, and other values are the expected
        // number of reward entries.
        std::size_t days;
    };
    const std::vector<Case> cases = {
        {"two days", R"([{"intItems": [{"Id": "gems", "Amount": 2}]}, {"simpleItems": [{"Id": "hero"}]}])",
         2},
        {"no list", "null", 0},
        {"not a list", R"({"intItems": []})", std::string::npos},
        {"an amount that is no number", R"([{"intItems": [{"Id": "gems", "Amount": "two"}]}])",
         std::string::npos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        // The rewards text is spliced in unquoted, so a case can put any JSON there. The temporary
        // stream closes the file before the database opens it.
        std::ofstream(dir.File("Daily.json"))
            << R"({"class": "DailyLoginRewardsConfigReactiveAsset", "Id": "",
            "UseDefaultValue": true, "DefaultValue": {"Rewards": )"
            << c.rewards << "}}";
        engine::AssetDatabase db(dir.Path());
        Kavo::DailyLoginRewards::RegisterDailyLoginRewardsAssetClasses(db);
        if (c.days == std::string::npos) {
            try {
                db.Load<DailyLoginRewardsConfigReactiveAsset>("Daily");
                ADD_FAILURE() << "a malformed config loaded";
            } catch (const sys::FormatException& e) {
                EXPECT_NE(std::string(e.what()).find("Daily.json"), std::string::npos) << e.what();
            }
            continue;
        }
        auto asset = db.Load<DailyLoginRewardsConfigReactiveAsset>("Daily");
        // The rewards are stored under DefaultValue, so the asset is reset to its default before
        // the value is read.
        asset->ResetValue();
        // A null list must still give a config object, one with no days.
        ASSERT_TRUE(asset->Value());
        EXPECT_EQ(asset->Value()->Rewards.size(), c.days);
    }
}

} // namespace
