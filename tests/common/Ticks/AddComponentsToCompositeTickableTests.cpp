/*
 * Checks that a component adds its sibling tickables to a shared composite while it is enabled and
 * takes them out when disabled. The composite is reached through an asset loaded from JSON in a
 * temporary directory. MakeObject builds the object inactive, and a test then activates it, which
 * is what triggers the adding.
 */
#include "Ticks/Runtime/AddComponentsToCompositeTickable.h"
#include "Ticks/Runtime/CompositeTickableReactiveAsset.h"
#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "support/TestSupport.h"
#include "system/Log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::Ticks;

class TickingComponent : public engine::Behaviour, public ITickable {
public:
    ENGINE_CLONEABLE(TickingComponent)
    void Tick(float) override { ++ticks; }
    int ticks = 0;
};

class PlainComponent : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PlainComponent)
};

struct AddComponentsTest : testing::Test {
    AddComponentsTest() {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load reads it.
        std::ofstream(dir.File("Tickables.json"))
            << R"({"class": "CompositeTickableReactiveAsset", "Id": "Main"})";
        RegisterTicksAssetClasses(db);
        asset = db.Load<CompositeTickableReactiveAsset>("Tickables");
        asset->SetValue(sys::MakeRef<CompositeTickable>());
    }

    // An inactive object with two tickables, a plain component and the adder (filled by Reset).
    sys::Ref<AddComponentsToCompositeTickable> MakeObject() {
        auto object = engine::GameObject::Create("Ticking", *scene);
        // Inactive first, so that the adder is not enabled before it has its asset and component
        // list.
        object->SetActive(false);
        first = object->AddComponent<TickingComponent>();
        object->AddComponent<PlainComponent>();
        second = object->AddComponent<TickingComponent>();
        auto adder = object->AddComponent<AddComponentsToCompositeTickable>();
        adder->SetTickables(asset);
        adder->Reset();
        return adder;
    }

    // Declared before db, which is built from its path.
    testsupport::TempDir dir;
    engine::AssetDatabase db{dir.Path()};
    engine::Engine engine;
    sys::Ref<engine::Scene> scene = engine.Scenes().CreateScene("Test");
    sys::Ref<CompositeTickableReactiveAsset> asset;
    sys::Ref<TickingComponent> first;
    sys::Ref<TickingComponent> second;
};

TEST_F(AddComponentsTest, TheObjectsTickablesTickExactlyWhileEnabled) {
    EXPECT_EQ(asset->Id(), "Main");
    auto adder = MakeObject();
    EXPECT_EQ(adder->Components().size(), 2u) << "reset picks the tickable components only";
    auto composite = asset->Value();
    EXPECT_EQ(composite->Count(), 0);

    adder->GetGameObject()->SetActive(true);
    EXPECT_EQ(composite->Count(), 2);
    composite->Tick(0.1f);
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 1);

    // A reset of the asset meanwhile must not strand the components in the composite they joined.
    asset->ResetValue();
    // The asset now holds another composite, yet disabling has to remove the components from the
    // one saved above, so the adder must remember which it joined.
    asset->SetValue(sys::MakeRef<CompositeTickable>());
    adder->SetEnabled(false);
    EXPECT_EQ(composite->Count(), 0);
    composite->Tick(0.1f);
    EXPECT_EQ(first->ticks, 1);
}

TEST_F(AddComponentsTest, AnEntryThatIsNotATickableFailsAfterTheEntriesBeforeIt) {
    auto adder = MakeObject();
    auto components = adder->Components();
    components.insert(components.begin() + 1, adder->GetComponent<PlainComponent>());
    // The list is now null, first, plain, second: the null entry is skipped without a message, and
    // the plain one stops the adding before second is reached.
    components.insert(components.begin(), nullptr);
    adder->SetComponents(components);

    testsupport::LogCapture log;
    adder->OnValidate();
    EXPECT_EQ(log->Messages(sys::LogLevel::Error),
              std::vector<std::string>{"PlainComponent does not implement ITickable"});

    adder->GetGameObject()->SetActive(true);
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u) << "the engine reports the failed enable";
    // What was added before the failure is not rolled back.
    EXPECT_TRUE(asset->Value()->Contains(first));
    EXPECT_FALSE(asset->Value()->Contains(second));
}

} // namespace
