// Stand-ins for the meta-game presenters' tests: a flying-icons controller that records bursts, a
// store product whose availability, price and purchase answer the test sets, and a headless
// screen with a scene root so that clicks pass only while the scene takes input.
#pragma once

#include "InAppPurchases/IInAppPurchase.h"
#include "Inventory/Presentation/InventoryItemPresentationProvider.h"
#include "SceneManagement/ISceneLoader.h"
#include "SceneManagement/SceneRoot.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "UI/Text/TextView.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rx/ReactiveProperty.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace metatests {

// One recorded Burst call. The recorder fills it from a braced list by position, so the field
// order has to stay source, count, maximum.
struct BurstCall {
    engine::Vector3 source;
    std::int32_t count = 0;
    std::int32_t maxParticles = 0;
};

// Stores burst arguments instead of animating anything. Consumers are ignored and the outstanding
// count stays at 0, so a presenter under test never sees icons still in flight.
class RecordingFlyingIcons final : public Kavo::FlyingIcons::IFlyingIconsController {
public:
    std::vector<BurstCall> bursts;
    // Called at each burst, so a test can see what happened before it.
    std::function<void()> onBurst;

    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> OutstandingCount() const override {
        return outstanding_;
    }
    void AddConsumer(const sys::Ref<Kavo::FlyingIcons::IFlyingIconsBurstConsumer>&) override {}
    void RemoveConsumer(const sys::Ref<Kavo::FlyingIcons::IFlyingIconsBurstConsumer>&) override {}
    void Burst(engine::Vector3 source, std::int32_t count, std::int32_t max) override {
        bursts.push_back({source, count, max});
        // The call is already in the list when the hook runs, so a hook may read its own burst
        // from the back. An empty std::function throws when called, hence the check.
        if (onBurst) {
            onBurst();
        }
    }
    tasks::Task<> BurstAsync(engine::Vector3 source, std::int32_t count, std::int32_t max) override {
        // Passing through Burst puts both kinds of call in one list and runs the hook for both.
        // The returned task is already complete, so an awaiting caller needs no frames for the
        // icons to land.
        Burst(source, count, max);
        return tasks::Task<>::CompletedTask();
    }
    sys::Ref<rx::IDisposable> IncreaseOutstandingCount(std::int32_t) override {
        // The count is not raised; the caller still gets a disposable it can hold and dispose.
        return rx::Disposable::Empty();
    }

private:
    sys::Ref<rx::ReactiveProperty<std::int32_t>> outstanding_ =
        sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
};

class FakeProduct final : public Kavo::InAppPurchases::IInAppPurchase {
public:
    // In the initializer the outer price is the member and the inner one the parameter, which
    // hides the member inside the parentheses.
    explicit FakeProduct(std::string id, std::string price = "$1.99")
        : id_(std::move(id)), price(std::move(price)) {}
    // IsAvailable hands out this same property, so a value set here later reaches whoever has
    // already subscribed.
    sys::Ref<rx::ReactiveProperty<bool>> available = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    Kavo::InAppPurchases::PurchaseResultState answer = Kavo::InAppPurchases::PurchaseResultState::Success;

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const override { return available; }
    std::string GetLocalizedPrice() const override { return price; }
    void Purchase(std::optional<Kavo::InAppPurchases::PurchasePayload>) override {}
    tasks::Task<Kavo::InAppPurchases::PurchaseResultState>
    PurchaseAsync(std::optional<Kavo::InAppPurchases::PurchasePayload>) override {
        // The answer is read when the purchase is made, so a test has to change it before pressing
        // the button. No waiting state is simulated, because the task is returned complete.
        return tasks::Task<Kavo::InAppPurchases::PurchaseResultState>::FromResult(answer);
    }
    const std::string& Id() const override { return id_; }
    void ConfirmPurchase() override { ++confirmations; }
    int confirmations = 0;

private:
    std::string id_;

public:
    std::string price;
};

// Counts loads and unloads without touching any scene. Scene stays null even after Load, so it
// suits only code that does not need the loaded scene.
class CountingLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    void Load(const std::string& = "") override { ++loads; }
    void Unload() override { ++unloads; }
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
    int loads = 0;
    int unloads = 0;
};

// Members are destroyed in reverse order, so the engine goes before the directory its options
// point into and before the log capture.
struct ScreenTest : ::testing::Test {
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    std::unique_ptr<engine::Engine> engine;
    sys::Ref<engine::GameObject> screen;
    sys::Ref<Kavo::SceneManagement::SceneRoot> root;
    sys::Ref<Kavo::Inventory::InventoryItemPresentationProvider> provider;

    void SetUp() override {
        // Each type id doubles as its singular and plural name, so a displayed name can be
        // compared with the id directly.
        std::vector<sys::Ref<Kavo::Inventory::InventoryItemPresentationConfig>> configs;
        for (const char* id : {"soft-currency", "hard-currency"}) {
            configs.push_back(Kavo::Inventory::InventoryItemPresentationConfig::Builder()
                                  .SetTypeId(id)
                                  .SetSingular(id)
                                  .SetPlural(id)
                                  .Build());
        }
        provider = sys::MakeRef<Kavo::Inventory::InventoryItemPresentationProvider>(configs);
        engine::EngineOptions options;
        // Saved data goes into the fixture's own directory, which keeps one test's stored values
        // away from the next.
        options.persistentDataPath = dir.Path();
        options.assetsRoot = dir.Path() + "/assets";
        engine = std::make_unique<engine::Engine>(options);
        engine->App().SetScreenSize(800, 600);
        engine->Scenes().CreateScene("s_UnderTest");
        screen = engine::CreateUIObject("Screen", nullptr);
        screen->AddComponent<engine::Canvas>();
        root = screen->AddComponent<Kavo::SceneManagement::SceneRoot>();
    }
    // The references held here are released while the engine still exists. A derived fixture that
    // overrides this must do its own clean-up first and call this version last.
    void TearDown() override {
        root = nullptr;
        screen = nullptr;
        provider = nullptr;
        engine.reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // A fixed step makes elapsed time the same on every run: Frames(2) advances the engine
            // by 2/60 of a second, whatever the machine's speed.
            engine->Step(1.0 / 60.0);
        }
    }
    sys::Ref<engine::GameObject> Child(const std::string& name,
                                       const sys::Ref<engine::GameObject>& parent = nullptr) {
        // A null parent means the screen, so new objects land under its canvas and scene root by
        // default. This works only after SetUp has created the screen.
        return engine::CreateUIObject(name, (parent ? parent : screen)->GetTransform());
    }
    sys::Ref<engine::Button> NewButton(const std::string& name,
                                       const sys::Ref<engine::GameObject>& parent = nullptr) {
        return Child(name, parent)->AddComponent<engine::Button>();
    }
    sys::Ref<Kavo::UI::TextView> NewText(const std::string& name, const std::string& format = "",
                                         int arguments = 0,
                                         const sys::Ref<engine::GameObject>& parent = nullptr) {
        auto object = Child(name, parent);
        auto view = object->AddComponent<Kavo::UI::TextView>();
        // The view and the text component it writes to share one object, and the link is made by
        // hand here.
        view->text = object->AddComponent<engine::Text>();
        // With an empty format the view is left without a format string, and the argument count is
        // then ignored.
        if (!format.empty()) {
            view->SetFormatString(format, arguments);
        }
        return view;
    }
    bool Logged(const std::string& part) const {
        // Searches everything captured so far for a substring, so a matching message from an
        // earlier step of the same test also counts.
        for (const auto& entry : log->Entries()) {
            if (entry.message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

} // namespace metatests
