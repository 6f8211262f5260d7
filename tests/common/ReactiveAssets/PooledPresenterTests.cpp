/*
 * Exercises pools that show a list of models through views cloned from a template presenter, and
 * that park unused views with a manager shared between pools. A pool works either in fill mode
 * (Fill, TryFill) or in add mode (Add, Remove), and its first use settles which. Parked views are
 * grouped by pool key, so pools with the same key take over each other's views. The tests read the
 * pool's list of filled views, the manager's count of parked ones, and a log into which the
 * presenters write their hooks.
 */
#include "PresenterTestSupport.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponents.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManager.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManagerReactiveAsset.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "system/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace presenters;
using namespace Kavo::ReactiveAssets;
using Pool = PooledReactiveAssetReferenceComponents<IModel>;
using Views = std::vector<sys::Ref<ReactiveAssetReferenceComponent<IModel>>>;
using Log = std::vector<std::string>;

// Holds what the pools of one test share: the manager, reached through a loaded asset, the parent
// for shown views, the template cell and eight models. Pools are made in the tests, so several can
// work on the same manager.
struct PooledPresenterTest : ::testing::Test {
    Log log; // outlives the engine, whose teardown still tells the presenters
    engine::Engine engine;
    sys::Ref<engine::Scene> shop = engine.Scenes().CreateScene("Shop");
    sys::Ref<PooledReactiveAssetReferenceComponentsManager> manager =
        sys::MakeRef<PooledReactiveAssetReferenceComponentsManager>();
    sys::Ref<PooledReactiveAssetReferenceComponentsManagerReactiveAsset> managerAsset =
        sys::MakeRef<PooledReactiveAssetReferenceComponentsManagerReactiveAsset>();
    sys::Ref<engine::Transform> content = engine::GameObject::Create("Content", *shop)->GetTransform();
    sys::Ref<RecordingPresenter> cell;
    std::vector<sys::Ref<Model>> models;

    PooledPresenterTest() {
        managerAsset->OnLoaded();
        managerAsset->SetValue(manager);
        auto templ = engine::GameObject::Create("Cell", *shop);
        // The template stays inactive, so it is not enabled itself and adds no lines of its own to
        // the log.
        templ->SetActive(false);
        // A scale other than 1 lets a test see that a view keeps the template's local scale after
        // it is placed under the content transform.
        templ->GetTransform()->SetLocalScale(engine::Vector3(2, 2, 2));
        cell = templ->AddComponent<RecordingPresenter>();
        // Views cloned from the template carry this pointer along, so they write to the same log.
        cell->log = &log;
        for (int i = 0; i < 8; ++i) {
            models.push_back(sys::MakeRef<Model>("m" + std::to_string(i)));
        }
    }

    // With the default key, the pool reports ShopCell as its key: the scene name Shop followed by
    // the template name Cell. By default there is no size limit.
    Pool MakePool(bool limit = false, std::int32_t max = 0, std::string key = "") {
        return Pool(managerAsset, cell, content, limit, max, std::move(key));
    }
    // The first n models in order, as interface references. n must not exceed the eight models of
    // the fixture, since the range is not checked.
    std::vector<sys::Ref<IModel>> First(std::size_t n) const { return {models.begin(), models.begin() + n}; }
};

// Going from five models to three parks view 3 and then view 4. The manager hands back the newest
// first, so filling up to five again yields view 4 and then view 3, while views 0 to 2 keep their
// places throughout.
TEST_F(PooledPresenterTest, ViewsAreReusedInPlaceAndParkedViewsComeBackNewestFirst) {
    auto pool = MakePool();
    pool.Fill(First(5), false);
    // A copy, so it still names all five views after the pool has shrunk.
    const Views five = pool.FilledActiveComponents();
    ASSERT_EQ(five.size(), 5u);
    for (const auto& view : five) {
        EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
        EXPECT_EQ(view->GetTransform()->Parent(), content);
        EXPECT_EQ(view->GetTransform()->LocalScale().x, 2.0f);
    }
    pool.Fill(First(3), false);
    EXPECT_EQ(pool.FilledActiveComponents(), Views(five.begin(), five.begin() + 3));
    EXPECT_FALSE(five[3]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(five[4]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->GetPoolSize("ShopCell"), 2);
    pool.Fill(First(5), false);
    EXPECT_EQ(pool.FilledActiveComponents(), (Views{five[0], five[1], five[2], five[4], five[3]}));
    EXPECT_EQ(manager->GetPoolSize("ShopCell"), 0);
}

// The same models land on the same views, and writing an equal value is no change, so no hook
// runs. The log is cleared first to drop the lines of the initial fill.
TEST_F(PooledPresenterTest, RefillingWithTheSameModelsNotifiesNoPresenter) {
    auto pool = MakePool();
    pool.Fill(First(3), false);
    log.clear();
    pool.Fill(First(3), false);
    EXPECT_TRUE(log.empty());
}

// Having no view on show does not return the pool to its undecided state, so Add is still refused
// after the empty fill.
TEST_F(PooledPresenterTest, AnEmptyFillParksEveryViewAndKeepsFillMode) {
    auto pool = MakePool();
    pool.Fill(First(2), false);
    pool.Fill({}, false);
    EXPECT_TRUE(pool.FilledActiveComponents().empty());
    EXPECT_EQ(manager->GetPoolSize("ShopCell"), 2);
    EXPECT_THROW(pool.Add(models[0]), sys::InvalidOperationException);
}

// Two pools with the same key draw on one stock. The first parks shown[0] and then shown[1], so
// the second, taking the newest first, gets them in reverse order.
TEST_F(PooledPresenterTest, PoolsOfOneKeyShareParkedViewsUnderOneParkingObject) {
    auto first = MakePool();
    auto second = MakePool();
    EXPECT_EQ(first.PoolKey(), "ShopCell");
    first.Fill(First(2), false);
    const Views shown = first.FilledActiveComponents();
    first.Fill({}, false);

    ASSERT_NE(manager->AllParent(), nullptr);
    EXPECT_EQ(manager->AllParent()->GetGameObject()->Name(), "PooledAssetReferenceComponents");
    // Both pools use one key, so there is one parking object below the common parent, named after
    // that key.
    ASSERT_EQ(manager->AllParent()->ChildCount(), 1u);
    EXPECT_EQ(manager->AllParent()->GetChild(0)->GetGameObject()->Name(), "ShopCell");
    EXPECT_EQ(shown[0]->GetTransform()->Parent(), manager->AllParent()->GetChild(0));

    second.Fill(First(2), false);
    EXPECT_EQ(second.FilledActiveComponents(), (Views{shown[1], shown[0]}));
    EXPECT_EQ(MakePool(false, 0, "Other").PoolKey(), "Other");
}

// A pool's mode outlasts its contents: removing the added views or clearing the filled ones does
// not open the other mode. Each case uses a new pool, runs a first action that settles the mode,
// then an action of the other mode that must be refused.
TEST_F(PooledPresenterTest, TheFirstUsePicksTheModeForGood) {
    struct Case {
        const char* name;
        std::function<void(Pool&)> first;
        std::function<void(Pool&)> refused;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"fill after add, even with every added view removed",
         [&](Pool& p) {
             p.Add(models[0]);
             p.Remove(models[0]);
         },
         [&](Pool& p) { p.Fill(First(1), false); }, "Cannot fill while there are manually added components."},
        {"try-fill after add", [&](Pool& p) { p.Add(models[0]); }, [&](Pool& p) { p.TryFill(First(1)); },
         "Cannot fill while there are manually added components."},
        {"add after fill, even after clear",
         [&](Pool& p) {
             p.Fill(First(1), false);
             p.Clear();
         },
         [&](Pool& p) { p.Add(models[0]); }, "Cannot add while there are filled components."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pool = MakePool();
        c.first(pool);
        // Caught by hand instead of with EXPECT_THROW, because the message is compared as well as
        // the type.
        try {
            c.refused(pool);
            ADD_FAILURE() << "expected a refusal";
        } catch (const sys::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        pool.Clear();
    }
}

// Each case offers three models to a pool limited to two. Two views fit, and the way of filling
// decides whether the third is reported by a return value, passed over silently or answered with
// an exception. The two that fitted stay in use in either mode.
TEST_F(PooledPresenterTest, AtTheSizeLimit) {
    struct Case {
        const char* name;
        std::function<void(Pool&)> run;
        const char* thrown; // null: no failure
        // The number of filled views expected afterwards. It is 0 for the add case because added
        // views are not listed by FilledActiveComponents.
        std::size_t shown;
    };
    const std::vector<Case> cases = {
        {"try-fill returns the reason",
         [&](Pool& p) { EXPECT_EQ(p.TryFill(First(3)), Pool::FillFailureReason::MaxPoolSizeReached); },
         nullptr, 2},
        {"fill up until the limit is silent", [&](Pool& p) { p.Fill(First(3), true); }, nullptr, 2},
        {"fill beyond the limit throws", [&](Pool& p) { p.Fill(First(3), false); }, "Max pool size reached.",
         2},
        {"fill with sibling indexes throws",
         [&](Pool& p) {
             // The indexes run backwards, so applying them would show. The fill fails at the third
             // model before setting them, and the views keep places 0 and 1.
             p.Fill({{2, models[0]}, {1, models[1]}, {0, models[2]}});
         },
         "Max pool size reached.", 2},
        {"add beyond the limit throws",
         [&](Pool& p) {
             p.Add(models[0]);
             p.Add(models[1]);
             p.Add(models[2]);
         },
         "Max pool size reached.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name serves as the pool key, so no case starts with views parked by an earlier
        // one.
        auto pool = MakePool(true, 2, c.name);
        if (c.thrown) {
            try {
                c.run(pool);
                ADD_FAILURE() << "expected a failure";
            } catch (const sys::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), c.thrown);
            }
        } else {
            c.run(pool);
        }
        const auto views = pool.FilledActiveComponents();
        ASSERT_EQ(views.size(), c.shown);
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_EQ(views[i]->Model()->Value(), models[i]) << "the models that fitted stay shown";
            EXPECT_EQ(views[i]->GetTransform()->GetSiblingIndex(), i) << "no sibling index was set";
        }
        // Contains answers for added models. It is true in the add case, where shown is 0, and
        // false for models that were shown by a fill.
        EXPECT_EQ(pool.Contains(models[0]), c.shown == 0);
        EXPECT_FALSE(pool.Contains(models[2]));
        pool.Clear();
    }
}

// Only the views in use count toward the limit: parked views, this pool's or other pools' of the
// same key, never make a pool refuse.
TEST_F(PooledPresenterTest, TheLimitCountsViewsInUseOnly) {
    auto pool = MakePool(true, 2, "Shared");
    auto other = MakePool(true, 2, "Shared");
    pool.Fill(First(2), false);
    pool.Fill({}, false);
    ASSERT_EQ(manager->GetPoolSize("Shared"), 2);
    EXPECT_EQ(pool.TryFill(First(2)), Pool::FillFailureReason::None);
    pool.Fill({}, false);
    // Takes one of the two parked views. With the two added below, three views are in use under
    // this key although the limit is 2, which shows that the limit applies to each pool
    // separately.
    EXPECT_EQ(other.TryFill(First(1)), Pool::FillFailureReason::None);
    auto adding = MakePool(true, 2, "Shared");
    adding.Add(models[4]);
    adding.Add(models[5]);
    // The pool already shows two views, its limit. Adding a model it holds returns the existing
    // view and so does not run into the limit.
    EXPECT_EQ(adding.Add(models[4]), adding.Add(models[4])) << "a model already shown keeps its one view";
}

// The reused view still holds m0 from before. Were it activated first, the log would start with
// changed:m0; since the model is written first, enabling reports m1 alone.
TEST_F(PooledPresenterTest, AddModeWritesTheModelBeforeActivating) {
    auto pool = MakePool();
    // Asking a fresh pool does not settle its mode, and the Add that follows is accepted.
    EXPECT_FALSE(pool.Contains(models[0]));
    auto view = pool.Add(models[0]);
    pool.Remove(models[0]);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->Model()->Value(), models[0]) << "removing leaves the model in place";
    log.clear();
    EXPECT_EQ(pool.Add(models[1]), view);
    EXPECT_EQ(log, (Log{"changed:m1"})) << "the parked view's enable delivers the new model directly";
    EXPECT_TRUE(pool.Contains(models[1]));
    // A model that was not added is an error for Remove, not a silent no-op.
    EXPECT_THROW(pool.Remove(models[7]), sys::KeyNotFoundException);
}

// The two null lines prove the order. Writing the null model to the still active view gives the
// first, and deactivating it gives the second. In the reverse order the write would go unheard and
// one line would be left.
TEST_F(PooledPresenterTest, ClearWritesTheDefaultModelBeforeDeactivating) {
    auto pool = MakePool();
    pool.Fill(First(1), false);
    log.clear();
    pool.Clear();
    EXPECT_EQ(log, (Log{"null", "null"}));
    EXPECT_EQ(manager->GetPoolSize("ShopCell"), 1);
}

// The pairs put models 0, 1 and 2 at places 2, 0 and 1. OrderBy then gives view 2 the key 0 and
// the others the key 1, so the places become view 2, view 0, view 1. Neither step changes the
// order of the list of filled views.
TEST_F(PooledPresenterTest, SiblingPlacesFollowTheGivenIndexesAndOrder) {
    auto pool = MakePool();
    pool.Fill({{2, models[0]}, {0, models[1]}, {1, models[2]}});
    const Views views = pool.FilledActiveComponents();
    EXPECT_EQ(views[0]->GetTransform()->GetSiblingIndex(), 2u);
    EXPECT_EQ(views[1]->GetTransform()->GetSiblingIndex(), 0u);
    pool.OrderBy([&](const auto& view) { return view == views[2] ? 0 : 1; });
    EXPECT_EQ(views[2]->GetTransform()->GetSiblingIndex(), 0u);
    EXPECT_EQ(views[0]->GetTransform()->GetSiblingIndex(), 1u) << "equal keys keep fill order";
    EXPECT_EQ(views[1]->GetTransform()->GetSiblingIndex(), 2u);
    EXPECT_EQ(pool.FilledActiveComponents(), views);
}

TEST_F(PooledPresenterTest, DisposingTheManagerDestroysTheParkedViews) {
    auto pool = MakePool();
    pool.Fill(First(1), false);
    const auto view = pool.FilledActiveComponents()[0];
    pool.Fill({}, false);
    manager->Dispose();
    // Dispose leaves the destruction pending, so it has to be run here before the view reports
    // that it is gone.
    engine.RunPendingDestroys();
    EXPECT_FALSE(view->IsAlive());
}

} // namespace
