/*
 * Writes a small JSON asset into a temporary directory, loads it through the asset database and
 * checks either the energy config that comes out or the format error raised instead. Both tests go
 * through the fixture's Load, which wraps the given config text in a fixed asset, so a test states
 * only the part it varies.
 */
#include "Energy/Runtime/EnergyConfig.h"
#include "engine/AssetDatabase.h"
#include "support/TestSupport.h"
#include "system/Exceptions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

struct EnergyConfigLoading : testing::Test {
    sys::Ref<Kavo::Energy::EnergyConfig> Load(const std::string& value) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the database reads the file.
        std::ofstream(dir.File("Energy.json"))
            << R"({"class": "EnergyConfigReactiveAsset", "Id": "", "UseDefaultValue": true, "DefaultValue": )"
            << value << "}";
        engine::AssetDatabase db{dir.Path()};
        Kavo::Energy::RegisterEnergyAssetClasses(db);
        return db.Load<Kavo::Energy::EnergyConfigReactiveAsset>("Energy")->Value();
    }

    testsupport::LogCapture log;
    testsupport::TempDir dir;
};

TEST_F(EnergyConfigLoading, TheFourNumbersAreRead) {
    // The period of 0 is deliberate input: zero is a valid value, while a negative number is
    // refused.
    auto config = Load(R"({"NewPlayerStartingEnergy": 4, "MaxEnergy": 5, "EnergyRechargeTimeSeconds": 0,
        "StartLevelEnergyCost": 1})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->NewPlayerStartingEnergy(), 4);
    EXPECT_EQ(config->MaxEnergy(), 5);
    EXPECT_EQ(config->EnergyRechargeTimeSeconds(), 0);
    EXPECT_EQ(config->StartLevelEnergyCost(), 1);
}

TEST_F(EnergyConfigLoading, AMissingNegativeOrMalformedNumberFailsNamingTheFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"a number left out", R"({"NewPlayerStartingEnergy": 4, "MaxEnergy": 5, "StartLevelEnergyCost": 1})"},
        {"a negative cap", R"({"NewPlayerStartingEnergy": 4, "MaxEnergy": -5, "EnergyRechargeTimeSeconds": 60,
            "StartLevelEnergyCost": 1})"},
        {"a fraction", R"({"NewPlayerStartingEnergy": 4, "MaxEnergy": 5, "EnergyRechargeTimeSeconds": 1.5,
            "StartLevelEnergyCost": 1})"},
        {"a text", R"({"NewPlayerStartingEnergy": "four", "MaxEnergy": 5, "EnergyRechargeTimeSeconds": 60,
            "StartLevelEnergyCost": 1})"},
        {"not an object", "[4, 5, 60, 1]"},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        try {
            Load(value);
            ADD_FAILURE() << "loaded";
        } catch (const sys::FormatException& e) {
            // An exception of another type is not caught here and fails the test too.
            EXPECT_NE(std::string(e.what()).find("Energy.json"), std::string::npos) << e.what();
        }
    }
}

} // namespace
