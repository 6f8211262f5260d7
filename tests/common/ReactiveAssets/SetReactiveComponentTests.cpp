/*
 * Checks the components that publish the transform of their own object into a shared asset and
 * withdraw it again. The fixture holds an engine, a scene and one loaded asset; publishers are
 * built on inactive objects, so they are fully set up before activation starts them. The tests
 * then activate, enable, disable and destroy them and read the outcome back from the asset. The
 * last test follows the same path for a RectTransform.
 */
#include "ReactiveAssets/Runtime/BasicTypes/RectTransformReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/TransformReactiveAsset.h"
#include "ReactiveAssets/Runtime/SetReactiveComponent/SetReactiveRectTransformAsset.h"
#include "ReactiveAssets/Runtime/SetReactiveComponent/SetReactiveTransformAsset.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::ReactiveAssets;
using Mode = SetReactiveTransformAsset::Mode;

// Members are initialised in the order of declaration and scene is made from engine, so engine has
// to stay first.
struct SetReactiveComponentTest : ::testing::Test {
    engine::Engine engine;
    sys::Ref<engine::Scene> scene = engine.Scenes().CreateScene("Test");
    sys::Ref<TransformReactiveAsset> asset = [] {
        auto a = sys::MakeRef<TransformReactiveAsset>();
        // Gives the asset its first value; the tests read and write it from then on.
        a->OnLoaded();
        return a;
    }();

    // A publisher on a new inactive object; activating the object creates and enables it.
    sys::Ref<SetReactiveTransformAsset> MakePublisher(const std::string& name, bool onlyFillIfEmpty,
                                                      Mode mode) {
        auto object = engine::GameObject::Create(name, *scene);
        // This comes before AddComponent: on an active object the component would start before its
        // asset, flag and mode are set.
        object->SetActive(false);
        auto publisher = object->AddComponent<SetReactiveTransformAsset>();
        publisher->SetReactiveAsset(asset);
        // Reset runs ahead of the two setters below, so the flag and mode chosen by the test are
        // written last.
        publisher->Reset();
        publisher->SetOnlyFillIfEmpty(onlyFillIfEmpty);
        publisher->SetMode(mode);
        return publisher;
    }
    // Names the current publisher by the object that owns the published transform. An empty asset
    // gives the text "null", which the step tables can compare directly.
    std::string Holder() const { return asset->Value() ? asset->Value()->GetGameObject()->Name() : "null"; }
};

// A publisher with onlyFillIfEmpty waits while the asset holds another transform and steps in once
// it is empty; one without the flag overwrites at once. Each step lists the holder expected
// straight after it.
TEST_F(SetReactiveComponentTest, PublishingWithOnlyFillIfEmpty) {
    struct Step {
        const char* action; // "activate", "destroy", "disable", "enable" of publisher "first" or "second"
        const char* who;
        const char* holder;
    };
    struct Case {
        const char* name;
        bool firstOnlyIfEmpty;
        bool secondOnlyIfEmpty;
        Mode mode;
        std::vector<Step> steps;
    };
    // In the enabled case, disabling first lets the waiting second take over. Enabling first again
    // changes nothing because the asset is occupied, and first returns only when second is
    // disabled. In the eager case, destroying first leaves the value of second in place, since a
    // publisher withdraws only its own.
    const std::vector<Case> cases = {
        {"two standby publishers hand over",
         true,
         true,
         Mode::Alive,
         {{"activate", "first", "first"},
          {"activate", "second", "first"},
          {"destroy", "first", "second"},
          {"destroy", "second", "null"}}},
        {"an eager publisher overwrites and clears only its own value",
         false,
         false,
         Mode::Alive,
         {{"activate", "first", "first"},
          {"activate", "second", "second"},
          {"destroy", "first", "second"},
          {"destroy", "second", "null"}}},
        {"an eager publisher displaces a standby one, which takes over when it goes",
         true,
         false,
         Mode::Alive,
         {{"activate", "first", "first"}, {"activate", "second", "second"}, {"destroy", "second", "first"}}},
        {"enabled mode follows enable and disable",
         true,
         true,
         Mode::Enabled,
         {{"activate", "first", "first"},
          {"activate", "second", "first"},
          {"disable", "first", "second"},
          {"enable", "first", "second"},
          {"disable", "second", "first"}}},
        {"alive mode ignores enable and disable",
         false,
         false,
         Mode::Alive,
         {{"activate", "first", "first"}, {"disable", "first", "first"}, {"enable", "first", "first"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One asset serves all the cases, so each starts by emptying it.
        asset->ResetValue();
        auto first = MakePublisher("first", c.firstOnlyIfEmpty, c.mode);
        auto second = MakePublisher("second", c.secondOnlyIfEmpty, c.mode);
        for (const auto& step : c.steps) {
            SCOPED_TRACE(std::string(step.action) + " " + step.who);
            auto& publisher = std::string(step.who) == "first" ? first : second;
            const std::string action = step.action;
            if (action == "activate") {
                publisher->GetGameObject()->SetActive(true);
            } else if (action == "destroy") {
                engine::DestroyImmediate(publisher->GetGameObject());
            } else {
                publisher->SetEnabled(action == "enable");
            }
            EXPECT_EQ(Holder(), step.holder);
        }
        // Some cases leave a publisher alive, and it would go on filling the shared asset during
        // the next case. In the first two cases both objects are already destroyed when these
        // calls run.
        engine::DestroyImmediate(first->GetGameObject());
        engine::DestroyImmediate(second->GetGameObject());
    }
}

// Nobody writes null here: the asset keeps its reference to a transform whose object has been
// destroyed. A waiting publisher has to take that for empty, or it would never step in.
TEST_F(SetReactiveComponentTest, ADestroyedComponentCountsAsEmpty) {
    auto other = engine::GameObject::Create("gone", *scene);
    asset->SetValue(other->GetTransform());
    engine::DestroyImmediate(other);
    auto publisher = MakePublisher("standby", true, Mode::Alive);
    publisher->GetGameObject()->SetActive(true);
    EXPECT_EQ(Holder(), "standby");
}

} // namespace

namespace {

TEST(SetReactiveRectTransformTest, PublishesTheElementsRectTransform) {
    engine::Engine engine;
    auto scene = engine.Scenes().CreateScene("Ui");
    auto asset = sys::MakeRef<Kavo::ReactiveAssets::RectTransformReactiveAsset>();
    asset->OnLoaded();
    auto object = engine::GameObject::Create("Panel", *scene);
    object->SetActive(false);
    // The RectTransform is added before the publisher and the activation, so it exists when
    // publishing starts. The asset must then return this very component, and null once the object
    // is gone.
    auto rect = object->AddComponent<engine::RectTransform>();
    auto publisher = object->AddComponent<Kavo::ReactiveAssets::SetReactiveRectTransformAsset>();
    publisher->SetReactiveAsset(asset);
    publisher->Reset();
    object->SetActive(true);
    EXPECT_EQ(asset->Value(), rect);
    engine::DestroyImmediate(object);
    EXPECT_EQ(asset->Value(), nullptr);
}

} // namespace
