/*
 * Writes two JSON asset files to a temporary directory, loads them through an AssetDatabase, binds
 * one serializer to both and round-trips a value through a save file. The saving asset classes are
 * registered before the first Load, because the JSON names them only as strings.
 */
#include "Saving/MemoryPackSerializer.h"
#include "Saving/SerializerToPathReactiveAsset.h"
#include "engine/AssetDatabase.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Kavo::Saving;

namespace {

struct Stars {
    std::int32_t Count = 0;
    template <class V> void Describe(V& v) { v("Count", Count); }
};

TEST(SerializerReactiveAssetTest, LoadedAssetsHandOutTheBoundSerializerBothWays) {
    testsupport::TempDir dir;
    const auto assets = std::filesystem::path(dir.Path()) / "assets";
    std::filesystem::create_directories(assets);
    // Each ofstream is a temporary destroyed at the end of its statement, so both files are
    // flushed and closed before the database reads them.
    std::ofstream(assets / "Serializer.json") << R"({"class": "SerializerToPathReactiveAsset"})";
    std::ofstream(assets / "Deserializer.json") << R"({"class": "DeserializerFromPathReactiveAsset"})";
    engine::AssetDatabase db(assets.string());
    RegisterSavingAssetClasses(db);

    auto serializer = db.Load<SerializerToPathReactiveAsset>("Serializer");
    auto deserializer = db.Load<DeserializerFromPathReactiveAsset>("Deserializer");
    // A freshly loaded asset holds null until SetValue, yet the deserializer asset can already
    // report its interface type.
    EXPECT_EQ(serializer->Value(), nullptr);
    EXPECT_EQ(deserializer->GetValueType(), sys::TypeOf<IDeserializerFromPath>());

    // The start-up binds one binary serializer under both interfaces.
    auto binary = sys::MakeRef<MemoryPackSerializer>();
    serializer->SetValue(binary);
    deserializer->SetValue(binary);

    serializer->Value()->SerializeTo(Stars{7}, dir.File("stars.save"));
    EXPECT_EQ(deserializer->Value()->DeserializeFrom<Stars>(dir.File("stars.save")).Count, 7);
}

} // namespace
