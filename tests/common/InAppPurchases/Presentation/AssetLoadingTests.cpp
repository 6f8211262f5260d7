/*
 * Writes small JSON asset files into a temporary folder and loads them through the engine's asset
 * loader, checking the typed fields that come out. The fixture registers the advert and purchase
 * asset classes first, since the "class" text in a file has to name a registered class before the
 * loader can build it. One test reads well-formed files, the other feeds malformed ones and checks
 * the error text.
 */
#include "Ads/RewardedAdReactiveAsset.h"
#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "engine/AssetLoading.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class PurchaseAssetTest : public enginetest::EngineTest {
protected:
    // Registration comes before any load, and the assets folder is created here because an
    // ofstream does not create missing directories.
    PurchaseAssetTest() {
        Kavo::Ads::RegisterAdsAssetClasses(engine.Assets());
        Kavo::InAppPurchases::RegisterInAppPurchasesAssetClasses(engine.Assets());
        std::filesystem::create_directories(dir.Path() + "/assets");
    }
    void Write(const std::string& name, const nlohmann::json& json) {
        std::ofstream(dir.Path() + "/assets/" + name + ".json") << json.dump();
    }
};

} // namespace

TEST_F(PurchaseAssetTest, AdvertAndProductAssetsReadTheirFields) {
    Write("InstantIncomeAd", {{"class", "RewardedAdReactiveAsset"},
                              {"Id", "InstantIncome"},
                              {"Name", "InstantIncome"},
                              {"adIdAndroid", "android-unit"},
                              {"adIdIOS", "ios-unit"}});
    // Load takes the file name without its extension. It differs from the "Id" inside the file, so
    // the next check shows that Id comes from the field and not from the file name.
    auto ad = engine.Assets().Load<Kavo::Ads::RewardedAdReactiveAsset>("InstantIncomeAd");
    EXPECT_EQ(ad->Id(), "InstantIncome");
    EXPECT_EQ(ad->AdName(), "InstantIncome");
    // The stand-in platform is Android.
    EXPECT_EQ(ad->AdId(), "android-unit");
    EXPECT_EQ(ad->Settings().adIdIOS, "ios-unit");
    // Loading fills in the stored fields and creates no advert, so the reactive value stays null.
    EXPECT_EQ(ad->Value(), nullptr);

    Write("NoAds", {{"class", "NonConsumableInAppPurchaseReactiveAsset"},
                    {"Id", "com.hollowpine.template.noads"},
                    {"SaveIsPurchasedLocally", true}});
    auto noAds = engine.Assets().Load<Kavo::InAppPurchases::NonConsumableInAppPurchaseReactiveAsset>("NoAds");
    EXPECT_EQ(noAds->Id(), "com.hollowpine.template.noads");
    EXPECT_TRUE(noAds->SaveIsPurchasedLocally());

    Write("Gems", {{"class", "ConsumableInAppPurchaseReactiveAsset"}, {"Id", "gems"}});
    EXPECT_EQ(engine.Assets().Load<Kavo::InAppPurchases::ConsumableInAppPurchaseReactiveAsset>("Gems")->Id(),
              "gems");
}

TEST_F(PurchaseAssetTest, MalformedFieldsFailNamingTheProblem) {
    struct Case {
        const char* name;
        nlohmann::json json;
        const char* message;
    };
    // Each file breaks one field: a missing "Name", a number where a text belongs, a text where a
    // boolean belongs.
    const std::vector<Case> cases{
        {"NoName", {{"class", "RewardedAdReactiveAsset"}, {"Id", "x"}}, "needs its \"Name\""},
        {"BadUnit",
         {{"class", "RewardedAdReactiveAsset"}, {"Name", "x"}, {"adIdAndroid", 3}},
         "must be a text"},
        {"BadFlag",
         {{"class", "NonConsumableInAppPurchaseReactiveAsset"},
          {"Id", "x"},
          {"SaveIsPurchasedLocally", "yes"}},
         "must be true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.json);
        try {
            // Loading as the base Asset type lets one loop cover both asset classes. ADD_FAILURE
            // records the failure without throwing, so the catch below does not swallow it.
            engine.Assets().Load<engine::Asset>(c.name);
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
