/*
 * Checks which hooks a presenter receives, and in which order, as its model reference changes and
 * as it is enabled, disabled or destroyed. A presenter reports its current model when enabled,
 * follows changes while enabled, and reports null when disabled. Subscriptions to the model's own
 * stream have to end at the same points. The tests write to the reference, raise messages on the
 * models and compare the shared log. The last ones cover a binding of the wrong type and a
 * composite that passes its model on to child presenters.
 */
#include "PresenterTestSupport.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/IntReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/CompositeReactiveAssetReferenceComponent.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace presenters;
using Kavo::ReactiveAssets::CompositeReactiveAssetReferenceComponent;
using Log = std::vector<std::string>;

struct PresenterTest : ::testing::Test {
    Log log; // outlives the engine, whose teardown still tells the presenters
    engine::Engine engine;
    sys::Ref<engine::Scene> scene = engine.Scenes().CreateScene("Test");
    sys::Ref<Model> a = sys::MakeRef<Model>("A");
    sys::Ref<Model> b = sys::MakeRef<Model>("B");
    sys::Ref<Model> c = sys::MakeRef<Model>("C");

    // A presenter on an inactive object, so that each test decides when it is enabled.
    sys::Ref<RecordingPresenter> MakePresenter(bool invokeOnNull = false) {
        auto object = engine::GameObject::Create("View", *scene);
        object->SetActive(false);
        auto presenter = object->AddComponent<RecordingPresenter>();
        presenter->log = &log;
        presenter->invokeOnNull = invokeOnNull;
        return presenter;
    }
    // Works through the object, not the component's own enabled flag, so it also ends the inactive
    // state MakePresenter leaves.
    static void Enable(const sys::Ref<RecordingPresenter>& p) { p->GetGameObject()->SetActive(true); }
    static void Disable(const sys::Ref<RecordingPresenter>& p) { p->GetGameObject()->SetActive(false); }
};

// Each case drives a new presenter through a short sequence and compares the complete log, so an
// extra or repeated hook fails as surely as a missing one. With invokeOnNull set, a null model
// gives changed:null followed by null; without it, null alone.
TEST_F(PresenterTest, HookOrder) {
    struct Case {
        const char* name;
        bool invokeOnNull;
        std::function<void(const sys::Ref<RecordingPresenter>&)> run;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"enable with a model",
         false,
         [&](auto& p) {
             p->Model()->Set(a);
             Enable(p);
         },
         {"changed:A"}},
        {"enable with null", false, [&](auto& p) { Enable(p); }, {"null"}},
        {"enable with null, told of null", true, [&](auto& p) { Enable(p); }, {"changed:null", "null"}},
        {"change while enabled",
         false,
         [&](auto& p) {
             p->Model()->Set(a);
             Enable(p);
             p->Model()->Set(b);
             // Setting the model it already has is no change, so changed:B appears once in the
             // expected log.
             p->Model()->Set(b);
         },
         {"changed:A", "changed:B"}},
        {"change to null while enabled",
         true,
         [&](auto& p) {
             p->Model()->Set(a);
             Enable(p);
             p->Model()->Set(nullptr);
         },
         {"changed:A", "changed:null", "null"}},
        {"enable, disable, enable unchanged",
         false,
         [&](auto& p) {
             p->Model()->Set(a);
             Enable(p);
             Disable(p);
             // Enabling again reports A a second time although the model did not change, because
             // the disable in between has told the presenter null.
             Enable(p);
         },
         {"changed:A", "null", "changed:A"}},
        {"changes while disabled are seen once, as the latest",
         false,
         [&](auto& p) {
             p->Model()->Set(a);
             Enable(p);
             Disable(p);
             // B is replaced by C before the presenter is enabled again, so B does not appear in
             // the log.
             p->Model()->Set(b);
             p->Model()->Set(c);
             Enable(p);
         },
         {"changed:A", "null", "changed:C"}},
    };
    // Within this loop c is the case and hides the fixture's model of the same name. The lambdas
    // above still mean the model.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto presenter = MakePresenter(c.invokeOnNull);
        c.run(presenter);
        EXPECT_EQ(log, c.expected);
    }
}

// Enabling reports the default value, 0. Setting 0 again is no change, 3 is reported, and the null
// line comes from the disable, as an integer cannot be null itself.
TEST_F(PresenterTest, AValuePresenterIsToldOfNullOnlyWhenDisabled) {
    auto object = engine::GameObject::Create("Count", *scene);
    object->SetActive(false);
    auto presenter = object->AddComponent<IntPresenter>();
    presenter->log = &log;
    object->SetActive(true);
    presenter->Model()->Set(0);
    presenter->Model()->Set(3);
    object->SetActive(false);
    EXPECT_EQ(log, (Log{"changed:0", "changed:3", "null"}));
}

TEST_F(PresenterTest, APresenterWithoutItsModelReferenceIsReportedNotFollowed) {
    testsupport::LogCapture capture;
    auto presenter = MakePresenter();
    // Removes the reference object itself, which differs from a reference that holds a null model:
    // enabling then logs an exception and runs no hook, not even the one for null.
    presenter->SetModel(nullptr);
    Enable(presenter);
    const auto errors = capture->Messages(sys::LogLevel::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("The model reference of RecordingPresenter on 'View' is not set."),
              std::string::npos)
        << errors[0];
    EXPECT_TRUE(log.empty());
    Disable(presenter); // and it can still be switched off
}

// The change hook deactivates the object while the enable is still delivering the first model. The
// log shows null right after changed:A, and the subscription then being set up must not survive:
// neither a new model nor a message from the old one may arrive.
TEST_F(PresenterTest, DisablingFromInsideTheEnableEndsTheSubscription) {
    auto presenter = MakePresenter();
    presenter->disableObjectOnChange = true;
    presenter->Model()->Set(a);
    Enable(presenter);
    EXPECT_EQ(log, (Log{"changed:A", "null"}));
    EXPECT_FALSE(presenter->GetGameObject()->ActiveSelf());
    presenter->disableObjectOnChange = false;
    presenter->Model()->Set(b);
    a->Changes().OnNext("late");
    EXPECT_EQ(log, (Log{"changed:A", "null"})) << "nothing reaches the disabled presenter";
    // B was set while the presenter was disabled and is reported now.
    Enable(presenter);
    EXPECT_EQ(log, (Log{"changed:A", "null", "changed:B"}));
}

// Message 2 comes from A after B has replaced it, and message 4 from B after the disable. Both are
// missing from the expected log, while 1 and 3 are heard.
TEST_F(PresenterTest, ModelSubscriptionsEndBeforeTheNextModelAndOnDisable) {
    auto presenter = MakePresenter();
    presenter->Model()->Set(a);
    Enable(presenter);
    a->Changes().OnNext("1");
    presenter->Model()->Set(b);
    a->Changes().OnNext("2");
    b->Changes().OnNext("3");
    Disable(presenter);
    b->Changes().OnNext("4");
    EXPECT_EQ(log, (Log{"changed:A", "heard:A:1", "changed:B", "heard:B:3", "null"}));
    EXPECT_FALSE(b->Changes().HasObservers());
}

// A destroyed presenter, or one freed without the engine's teardown, hears nothing more.
TEST_F(PresenterTest, ADestroyedPresenterHearsNothing) {
    auto presenter = MakePresenter();
    presenter->Model()->Set(a);
    Enable(presenter);
    // Kept so that the reference can still be written to once the presenter is gone.
    auto model = presenter->Model();
    engine::DestroyImmediate(presenter->GetGameObject());
    // Drops the lines written up to and during the destruction, so what is checked is what arrives
    // afterwards.
    log.clear();
    model->Set(b);
    a->Changes().OnNext("after");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->Changes().HasObservers());

    // This presenter has no game object, so the test calls OnEnable itself and the engine takes no
    // part in its end.
    auto loose = sys::MakeRef<RecordingPresenter>();
    loose->log = &log;
    loose->Model()->Set(a);
    loose->OnEnable();
    auto looseModel = loose->Model();
    // Releases the presenter without a disable, which leaves its destruction to end the
    // subscriptions to the reference and to A.
    loose.reset();
    log.clear();
    looseModel->Set(c);
    a->Changes().OnNext("after");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->Changes().HasObservers());
}

// The reference expects IModel but is given an integer asset. Activating the object runs the type
// check, which logs one error and removes the binding. The presenter then shows the reference's
// local value, which is null.
TEST_F(PresenterTest, ABindingOfTheWrongTypeIsCaughtWhenTheSceneIsBuilt) {
    testsupport::LogCapture capture;
    auto ints = sys::MakeRef<Kavo::ReactiveAssets::IntReactiveAsset>();
    ints->SetName("Lives");
    ints->OnLoaded();
    auto object = engine::GameObject::Create("View", *scene);
    object->SetActive(false);
    auto presenter = object->AddComponent<RecordingPresenter>();
    presenter->log = &log;
    presenter->Model()->SetAsset(ints);
    object->SetActive(true);
    EXPECT_FALSE(presenter->Model()->IsBound());
    EXPECT_EQ(capture->Messages(sys::LogLevel::Error),
              (Log{"ReactiveAssetReference " + presenter->Model()->ToString() +
                   " is bound to asset Lives (IntReactiveAsset) of type Int32 but is expected to be of type "
                   "IModel"}));
    EXPECT_EQ(log, (Log{"null"})) << "it follows its local value instead";
}

// The composite starts disabled, so its model A does not reach the children. Activating the root
// enables three views with no model, giving three null lines, and disabling the middle view adds
// the fourth. Enabling the composite then hands A to all three, but only the two enabled views
// report it.
TEST_F(PresenterTest, ACompositeHandsItsModelToEachChildInOrder) {
    auto root = engine::GameObject::Create("Composite", *scene);
    root->SetActive(false);
    auto composite = root->AddComponent<CompositeReactiveAssetReferenceComponent<IModel>>();
    std::vector<sys::Ref<RecordingPresenter>> views;
    for (int i = 0; i < 3; ++i) {
        auto child = engine::GameObject::Create("Child", root->GetTransform());
        auto view = child->AddComponent<RecordingPresenter>();
        view->log = &log;
        views.push_back(view);
    }
    composite->SetComponents({views.begin(), views.end()});
    composite->Model()->Set(a);
    // Turns off the composite alone, so the children still become active with the root.
    composite->SetEnabled(false);
    root->SetActive(true);
    views[1]->SetEnabled(false);
    EXPECT_EQ(log, (Log{"null", "null", "null", "null"}));
    log.clear();
    composite->SetEnabled(true);
    EXPECT_EQ(log, (Log{"changed:A", "changed:A"})) << "a disabled child only holds the model";
    // The model was stored while this view was disabled, so enabling it reports A without help
    // from the composite.
    views[1]->SetEnabled(true);
    EXPECT_EQ(log, (Log{"changed:A", "changed:A", "changed:A"}));
    for (const auto& view : views) {
        EXPECT_EQ(view->Model()->Value(), a);
    }

    log.clear();
    // A composite without children, on an object that is active from the start, must accept a
    // model without failing.
    auto empty = engine::GameObject::Create("Empty", *scene)
                     ->AddComponent<CompositeReactiveAssetReferenceComponent<IModel>>();
    empty->Model()->Set(b);
    EXPECT_TRUE(log.empty());
}

} // namespace
