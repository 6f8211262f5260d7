/*
 * Loads an asset by name from a temporary folder and checks that it starts without a provider,
 * reports the interface as its value type and returns the very provider bound to it.
 */
#include "TimeProvider/TimeProvider.h"
#include "TimeProvider/TimeProviderReactiveAsset.h"
#include "engine/AssetDatabase.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace Kavo::TimeProviders;

TEST(TimeProviderReactiveAssetTest, ALoadedAssetHandsOutTheBoundProvider) {
    testsupport::TempDir dir;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the database reads it.
    std::ofstream(dir.File("TimeProvider.json")) << R"({"class": "TimeProviderReactiveAsset"})";
    engine::AssetDatabase db(dir.Path());
    RegisterTimeProviderAssetClasses(db);

    auto asset = db.Load<TimeProviderReactiveAsset>("TimeProvider");
    EXPECT_EQ(asset->Value(), nullptr) << "empty until the container binds a provider";
    EXPECT_EQ(asset->GetValueType(), sys::TypeOf<ITimeProvider>());
    sys::Ref<ITimeProvider> provider = sys::MakeRef<FakeTimeProvider>();
    asset->SetValue(provider);
    EXPECT_EQ(asset->Value(), provider);
}

} // namespace
