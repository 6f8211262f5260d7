/*
 * Checks that an event asset calls its subscribers in the order they were added, repeats included,
 * and that a listener component passes the event on only while its object is active. Both tests
 * have callbacks append to a shared log, so one comparison covers which callbacks ran, how often
 * and in what order.
 */
#include "EventAssets/EventAssetListener.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::EventAssets;

TEST(EventAssetTest, CallbacksAreAddedAndRemovedByIdentity) {
    EventAsset asset;
    std::vector<std::string> log;
    auto a = MakeCallback([&] { log.push_back("a"); });
    auto b = MakeCallback([&] { log.push_back("b"); });
    asset.Invoke();
    asset.Subscribe(a);
    asset.Subscribe(b);
    asset.Subscribe(a);
    // With a subscribed twice this adds a, b, a; after one removal the next call adds a, b.
    asset.Invoke();
    asset.Unsubscribe(a); // the last occurrence
    asset.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "a", "b"}));
}

TEST(EventAssetTest, AListenerReactsOnlyWhileEnabled) {
    engine::Engine engine;
    auto scene = engine.Scenes().CreateScene("Test");
    auto asset = sys::MakeRef<EventAsset>();
    std::vector<std::string> log;
    auto object = engine::GameObject::Create("Listener", *scene);
    object->SetActive(false);
    auto listener = object->AddComponent<EventAssetListener>();
    listener->SetEventAsset(asset);
    listener->OnEvent().push_back([&] { log.push_back("wired"); });
    listener->Subscribe(MakeCallback([&] { log.push_back("code"); }));

    // The listener is fully wired but its object is still inactive, so this call must add nothing
    // to the log.
    asset->Invoke();
    object->SetActive(true);
    asset->Invoke();
    object->SetActive(false);
    asset->Invoke();
    object->SetActive(true);
    asset->Invoke();
    asset->Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"wired", "code", "wired", "code", "wired", "code"}));

    log.clear();
    engine::DestroyImmediate(object);
    object.reset();
    listener.reset();
    asset->Invoke();
    EXPECT_TRUE(log.empty()) << "a destroyed listener is no longer subscribed";
}

} // namespace
