/*
 * Writes a minimal JSON file for an asset class, loads it through the asset database, and checks
 * that a publisher component puts its sibling component into the asset while enabled and takes it
 * out again when disabled. One templated helper runs the whole sequence, and the single test calls
 * it for particle systems and for scroll rects.
 */
#include "ReactiveAssets/Runtime/BasicTypes/ParticleSystemReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/ScrollRectReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "ReactiveAssets/Runtime/SetReactiveComponent/SetParticleSystemReactiveAsset.h"
#include "ReactiveAssets/Runtime/SetReactiveComponent/SetScrollRectReactiveAsset.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Kavo::ReactiveAssets;

struct ComponentAssetFileTest : testing::Test {
    ComponentAssetFileTest() { RegisterReactiveAssetClasses(db); }

    // Loads the asset from its file, then publishes a new component of T into it while enabled.
    template <class TAsset, class TPublisher, class T>
    void PublishesWhileEnabled(const std::string& className) {
        SCOPED_TRACE(className);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load reads it.
        std::ofstream(dir.File(className + ".json")) << R"({"class": ")" + className + R"(", "Id": "Main"})";
        auto asset = db.Load<TAsset>(className);
        EXPECT_EQ(asset->Id(), "Main");
        EXPECT_TRUE(asset->HasValue());
        EXPECT_EQ(asset->Value(), nullptr);
        EXPECT_EQ(asset->GetValueType(), sys::TypeOf<T>());

        auto object = engine::GameObject::Create(className, *scene);
        // Inactive while it is put together, so the publisher is not enabled before it has its
        // asset and mode.
        object->SetActive(false);
        auto component = object->template AddComponent<T>();
        auto publisher = object->template AddComponent<TPublisher>();
        publisher->SetReactiveAsset(asset);
        publisher->SetMode(TPublisher::Mode::Enabled);
        publisher->Reset();
        object->SetActive(true);
        EXPECT_EQ(asset->Value(), component);
        // Switches off the publisher alone. The object and the published component stay alive, so
        // the null comes from the publisher's disable.
        publisher->SetEnabled(false);
        EXPECT_EQ(asset->Value(), nullptr);
    }

    // Declared before db, which takes its path. Members are destroyed in reverse order, so the
    // directory outlives the database.
    testsupport::TempDir dir;
    engine::AssetDatabase db{dir.Path()};
    engine::Engine engine;
    sys::Ref<engine::Scene> scene = engine.Scenes().CreateScene("Test");
};

TEST_F(ComponentAssetFileTest, ParticleSystemAndScrollRectAssets) {
    PublishesWhileEnabled<ParticleSystemReactiveAsset, SetParticleSystemReactiveAsset,
                          engine::ParticleSystem>("ParticleSystemReactiveAsset");
    PublishesWhileEnabled<ScrollRectReactiveAsset, SetScrollRectReactiveAsset, engine::ScrollRect>(
        "ScrollRectReactiveAsset");
}

} // namespace
