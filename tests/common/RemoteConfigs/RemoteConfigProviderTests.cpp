/*
 * Checks a provider that serves typed, observable configuration values from a JSON object in
 * memory. A getter returns a property for a key, and activating another object updates the
 * properties handed out before; anything that is not an object is refused. The last test puts a
 * provider into its reactive asset.
 */
#include "RemoteConfigs/LocalReactiveRemoteConfigProvider.h"
#include "RemoteConfigs/RemoteConfigProviderReactiveReactiveAsset.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::RemoteConfigs;
using Json = nlohmann::json;

TEST(RemoteConfigProviderTest, ValuesReadByTypeWithDefaultsForAbsentOrOtherTypes) {
    LocalReactiveRemoteConfigProvider config(
        Json::parse(R"({"flag":true,"ratio":0.25,"count":3,"name":"spring","big":5000000000,"half":2.5})"));
    EXPECT_TRUE(config.GetBool("flag")->Value());
    EXPECT_EQ(config.GetFloat("ratio")->Value(), 0.25f);
    EXPECT_EQ(config.GetFloat("count")->Value(), 3.0f);
    EXPECT_EQ(config.GetInt("count")->Value(), 3);
    EXPECT_EQ(config.GetString("name")->Value(), "spring");
    EXPECT_EQ(config.GetString("count")->Value(), "3");
    EXPECT_EQ(config.GetString("flag")->Value(), "true");

    // Values that do not fit the requested type give its default, not an error. 5000000000 is
    // above the int32 maximum of 2147483647 and 2.5 has a fraction, so both read as 0 and not as a
    // cut-off number.
    EXPECT_FALSE(config.GetBool("missing")->Value());
    EXPECT_FALSE(config.GetBool("name")->Value());
    EXPECT_EQ(config.GetInt("big")->Value(), 0);
    EXPECT_EQ(config.GetInt("half")->Value(), 0);
    EXPECT_EQ(config.GetFloat("name")->Value(), 0.0f);
    EXPECT_EQ(config.GetString("missing")->Value(), "");
}

TEST(RemoteConfigProviderTest, PropertiesFollowEachActivation) {
    LocalReactiveRemoteConfigProvider config(Json::parse(R"({"count":1})"));
    auto count = config.GetInt("count");
    EXPECT_EQ(count, config.GetInt("count"));
    auto later = config.GetString("motd");
    std::vector<int32_t> seen;
    auto watching = count->Subscribe([&](const int32_t& v) { seen.push_back(v); });

    config.Activate(Json::parse(R"({"count":2,"motd":"hello"})"));
    config.Activate(Json::parse(R"({"count":2})"));
    config.Activate(Json::object());
    // 1 arrives on subscribing and 2 with the first activation. The second activation repeats 2
    // and stays silent, and the empty object drops the key, which gives 0.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(later->Value(), "");

    EXPECT_THROW(config.Activate(Json::array()), sys::ArgumentException);
    EXPECT_THROW(LocalReactiveRemoteConfigProvider(Json(3)), sys::ArgumentException);
    config.Activate(Json::parse(R"({"count":7})"));
    EXPECT_THROW(config.Activate(Json("bad")), sys::ArgumentException);
    EXPECT_EQ(count->Value(), 7) << "a refused configuration leaves the one in force";
}

TEST(RemoteConfigProviderTest, TheAssetHoldsTheBoundProvider) {
    RemoteConfigProviderReactiveReactiveAsset asset;
    // The asset needs this reset to have a value before it can be written.
    asset.ResetValue();
    auto provider = sys::MakeRef<LocalReactiveRemoteConfigProvider>();
    asset.SetValue(provider);
    EXPECT_EQ(asset.Value()->GetInt("x")->Value(), 0);
}

} // namespace
