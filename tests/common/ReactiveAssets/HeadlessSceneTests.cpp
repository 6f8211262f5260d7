#include "PresenterTestSupport.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "tasks/Task.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace presenters;
using Log = std::vector<std::string>;

// A presenter in a loaded scene follows its model through a reactive asset: it shows what the
// asset holds, moves to the next model when the asset's value changes, and hears nothing once
// its object is disabled.
TEST(HeadlessSceneTest, APresenterFollowsItsModelThroughAnAsset) {
    Log log; // outlives the engine, whose teardown still tells the presenter
    engine::Engine engine;
    auto asset = sys::MakeRef<ModelReactiveAsset>();
    asset->SetName("ShopModel");
    asset->OnLoaded();
    sys::Ref<RecordingPresenter> presenter;
    engine.Scenes().Register("s_Shop", [&](engine::Scene& scene) {
        auto object = engine::GameObject::Create("ShopView", scene);
        presenter = object->AddComponent<RecordingPresenter>();
        presenter->log = &log;
        presenter->Model()->SetAsset(asset);
    });
    auto load = engine.Scenes().LoadSceneAsync("s_Shop");
    for (int i = 0; i < 3 && !load.IsCompleted(); ++i) {
        engine.Step(1.0 / 60.0);
    }
    ASSERT_TRUE(load.IsCompleted());
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(log, (Log{"null"})) << "the service is not bound yet";

    auto a = sys::MakeRef<Model>("A");
    auto b = sys::MakeRef<Model>("B");
    asset->SetValue(a);
    a->Changes().OnNext("price 5");
    asset->SetValue(b);
    a->Changes().OnNext("stale");
    b->Changes().OnNext("price 7");
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(log, (Log{"null", "changed:A", "heard:A:price 5", "changed:B", "heard:B:price 7"}));

    presenter->GetGameObject()->SetActive(false);
    engine.Step(1.0 / 60.0);
    asset->SetValue(a);
    a->Changes().OnNext("unheard");
    b->Changes().OnNext("unheard");
    EXPECT_EQ(log, (Log{"null", "changed:A", "heard:A:price 5", "changed:B", "heard:B:price 7", "null"}));
    EXPECT_FALSE(a->Changes().HasObservers());
    EXPECT_FALSE(b->Changes().HasObservers());

    presenter->GetGameObject()->SetActive(true);
    EXPECT_EQ(log.back(), "changed:A") << "enabled again, it shows the asset's current value";
}

} // namespace
