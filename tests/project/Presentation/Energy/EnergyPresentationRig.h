// A headless scene with the energy system on a hand-moved clock, the player's inventory as a game
// that installs energy wraps it (items, energy, shortfall messages), the mediation stand-in
// behind a rewarded advert, and the two energy presenters built over them.
#pragma once

#include "Ads/MaxAdProvider.h"
#include "Ads/RewardedAd.h"
#include "Energy/Runtime/EnergyInventoryDecorator.h"
#include "Energy/Runtime/EnergySystem.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InventoryItemCollectionInsufficientAmountDecorator.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "OverlayText/OverlayTextController.h"
#include "Presentation/Energy/EnergyOfferPopUp.h"
#include "Presentation/Energy/EnergyTopBarPresenter.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "TimeProvider/TimeProvider.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rx/ReactiveProperty.h"
#include "services/ads/LocalMediationSdk.h"
#include "services/crashreporting/CrashReporter.h"
#include "support/TestSupport.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace energyui {

using Kavo::Energy::IEnergySystem;
using Kavo::Template::Energy::Presentation::EnergyOfferPopUp;
using Kavo::Template::Energy::Presentation::EnergyTopBarPresenter;

// Fixed starting instant for the rig's clock; tests give refill times relative to it. Being
// inline, it is a single object even if several sources include this header.
inline const sys::DateTimeOffset T0(2024, 5, 10, 12, 0, 0, sys::TimeSpan::Zero());

// Counts scene requests instead of carrying them out. The rig has one for the pop-up and one for
// the shop, so closing the offer and opening the shop can be told apart.
class CountingLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    void Load(const std::string& = "") override { ++loads; }
    void Unload() override { ++unloads; }
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
    int loads = 0;
    int unloads = 0;
};

// Records each burst instead of flying icons.
class RecordingFlyingIcons final : public Kavo::FlyingIcons::IFlyingIconsController {
public:
    // The trailing underscore keeps the record's name apart from the Burst method of the same
    // class.
    struct Burst_ {
        engine::Vector3 source;
        std::int32_t count;
    };
    // Stays at 0 for the whole test, since IncreaseOutstandingCount below changes nothing and
    // returns an empty disposable.
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> OutstandingCount() const override {
        return outstanding;
    }
    void AddConsumer(const sys::Ref<Kavo::FlyingIcons::IFlyingIconsBurstConsumer>&) override {}
    void RemoveConsumer(const sys::Ref<Kavo::FlyingIcons::IFlyingIconsBurstConsumer>&) override {}
    void Burst(engine::Vector3 source, std::int32_t count, std::int32_t) override {
        bursts.push_back({source, count});
    }
    // Goes through Burst, so both ways of asking end up in the same list. The task is already
    // complete, so a caller awaiting it is not held up by icons in flight.
    tasks::Task<> BurstAsync(engine::Vector3 source, std::int32_t count, std::int32_t max) override {
        Burst(source, count, max);
        return tasks::Task<>::CompletedTask();
    }
    sys::Ref<rx::IDisposable> IncreaseOutstandingCount(std::int32_t) override {
        return rx::Disposable::Empty();
    }

    std::vector<Burst_> bursts;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> outstanding =
        sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
};

// Wraps a value as the reactive asset that the pop-up's settings expect. Callers name T
// explicitly, usually an interface, so a concrete reference is converted on the way in.
template <class T> sys::Ref<Kavo::ReactiveAssets::ReactiveAsset<T>> Asset(sys::Held<T> value) {
    auto asset = sys::MakeRef<Kavo::ReactiveAssets::ReactiveAsset<T>>();
    asset->ResetValue();
    asset->SetValue(std::move(value));
    return asset;
}

// Members are initialized in the order they are declared, and some depend on earlier ones: engine
// reads dir, clock uses T0, provider takes sdk. Keep that order when adding or moving members.
struct Rig {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    // Files the engine saves go to this rig's temporary directory, so one rig does not read what
    // another has left. The 400 by 300 screen is the space that BuildScene's coordinates are laid
    // out for.
    std::unique_ptr<engine::Engine> engine = [this] {
        engine::EngineOptions options;
        options.persistentDataPath = dir.Path();
        options.assetsRoot = dir.Path() + "/assets";
        auto e = std::make_unique<engine::Engine>(options);
        e->App().SetScreenSize(400, 300);
        e->Scenes().CreateScene("test");
        return e;
    }();
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock = [] {
        auto c = sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
        c->SetFakeNow(T0);
        return c;
    }();
    // The cap is 5 and a point takes 1800 s, or 30 minutes. The expected times rest on this: a
    // refill 10 minutes before T0 leaves 20 minutes to the next point.
    sys::Ref<Kavo::Energy::EnergyConfig> config = [] {
        auto c = sys::MakeRef<Kavo::Energy::EnergyConfig>();
        c->SetNewPlayerStartingEnergy(5);
        c->SetMaxEnergy(5);
        c->SetEnergyRechargeTimeSeconds(1800);
        c->SetStartLevelEnergyCost(1);
        return c;
    }();
    sys::Ref<Kavo::Energy::EnergySystem> energy;
    sys::Ref<Kavo::Inventory::InventoryItemCollection> items;
    sys::Ref<Kavo::OverlayText::OverlayTextController> overlay =
        sys::MakeRef<Kavo::OverlayText::OverlayTextController>();
    // The outermost wrapper around items and energy. Tests and the pop-up go through this one,
    // because items alone holds nothing but the hard currency.
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory;

    sys::Ref<services::LocalMediationSdk> sdk = sys::MakeRef<services::LocalMediationSdk>();
    sys::Ref<Kavo::Ads::MaxAdProvider> provider =
        sys::MakeRef<Kavo::Ads::MaxAdProvider>(sdk, sys::MakeRef<services::LocalCrashReporter>());
    sys::Ref<Kavo::Ads::RewardedAd> ad;

    sys::Ref<CountingLoader> popUpLoader = sys::MakeRef<CountingLoader>();
    sys::Ref<CountingLoader> shopLoader = sys::MakeRef<CountingLoader>();
    sys::Ref<RecordingFlyingIcons> icons = sys::MakeRef<RecordingFlyingIcons>();

    sys::Ref<engine::GameObject> canvas;
    sys::Ref<EnergyTopBarPresenter> topBar;
    sys::Ref<EnergyOfferPopUp> popUp;

    // Takes the saved energy, the time its refill is counted from and the hard currency. Rig(3, T0
    // - 10 minutes, 100) starts with 3 points, 20 minutes before the fourth, and 100 currency.
    Rig(std::int32_t savedEnergy, sys::DateTimeOffset refill, std::int32_t hardCurrency) {
        energy = sys::MakeRef<Kavo::Energy::EnergySystem>(config, clock, savedEnergy, refill,
                                                          sys::DateTimeOffset());
        energy->Initialize();
        items = sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(
            std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>{
                sys::MakeRef<Kavo::Inventory::StackableInventoryItem<std::int32_t>>("hard-currency",
                                                                                    hardCurrency)});
        // Energy is layered over the plain items, so a point granted through the inventory arrives
        // in the energy system, where the tests look for it.
        auto withEnergy =
            sys::MakeRef<Kavo::Energy::EnergyInventoryDecorator>(items, energy, "energy", "infinite-energy-");
        // The shortfall messages wrap the energy layer rather than the plain items, so requests
        // for energy pass through them too.
        inventory = sys::MakeRef<Kavo::Inventory::InventoryItemCollectionInsufficientAmountDecorator>(
            withEnergy, overlay, nullptr, "Not enough {0}");
        sdk->InitializeSdk();
        Frames(2);
        provider->Initialize();
        ad = sys::MakeRef<Kavo::Ads::RewardedAd>("unit-energy", "EnergyRefill", nullptr, nullptr, provider);
        ad->Initialize();
        Frames(5); // the first advert loads
        BuildScene();
    }
    // Scene references go first, then the advert before the provider it was built with. The engine
    // is reset here explicitly because the members declared after it would otherwise be destroyed
    // before it, while its scene may still hold components that use them.
    ~Rig() {
        canvas = nullptr;
        topBar = nullptr;
        popUp = nullptr;
        ad->Dispose();
        provider->Dispose();
        energy->Dispose();
        engine.reset();
    }

    // Steps the engine by a sixtieth of a second per frame, so 30 frames are half a second. The
    // energy clock is left alone; Later moves that.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine->Step(1.0 / 60.0);
        }
    }
    // Moves the energy clock by the span, then runs one frame so that whatever watches the time
    // can react.
    void Later(sys::TimeSpan span) {
        clock->SetFakeNow(clock->GetNowUTC() + span);
        Frames(1);
    }

    // A rectangle at (x, y) from the canvas's bottom-left corner, with a coloured image when asked.
    sys::Ref<engine::GameObject> Box(const std::string& name, float x, float y, float w, float h,
                                     std::optional<engine::Color> colour = std::nullopt) {
        auto o = engine::CreateUIObject(name, canvas->GetTransform());
        auto rt = std::dynamic_pointer_cast<engine::RectTransform>(o->GetTransform());
        // Anchors and pivot are all at the bottom-left, so the position is a plain offset from the
        // canvas corner: a 40 by 40 box at (10, 255) covers x 10 to 50 and y 255 to 295.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        // Boxes without a colour get no image, so the labels and the 1 by 1 objects that carry the
        // presenters draw no rectangle.
        if (colour) {
            o->AddComponent<engine::Image>()->SetColor(*colour);
        }
        return o;
    }
    // Makes a text box with a view of type V on it. The Text is added before the view because both
    // sit on the same object and the view writes into it.
    template <class V>
    sys::Ref<V> Label(const std::string& name, float x, float y, float w, const std::string& format) {
        auto o = Box(name, x, y, w, 36);
        o->AddComponent<engine::Text>()->SetFontSize(24);
        auto view = o->AddComponent<V>();
        view->SetFormatString(format, 1);
        return view;
    }
    // Reads what is really on screen instead of the view's own state. The view must sit on an
    // object that also has a Text, as those from Label do; otherwise a null component would be
    // dereferenced.
    std::string Shown(const sys::Ref<engine::Component>& view) {
        return view->GetGameObject()->GetComponent<engine::Text>()->GetText();
    }

    void BuildScene() {
        // Comes first because Box parents what it makes to this canvas.
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();

        // The top bar: three indicators of their own colours and the refill timer beside them.
        auto bar = Box("TopBar", 0, 250, 400, 50);
        (void)bar;
        auto full = Box("FullIndicator", 10, 255, 40, 40, engine::Color{0.1f, 0.9f, 0.1f, 1});
        auto infinite = Box("InfiniteIndicator", 60, 255, 40, 40, engine::Color{0.9f, 0.1f, 0.9f, 1});
        auto finite = Box("FiniteIndicator", 110, 255, 40, 40, engine::Color{0.9f, 0.6f, 0.1f, 1});
        auto timer = Label<Kavo::UI::TimeSpanView>("Timer", 160, 257, 200, "{0}");
        topBar = Box("EnergyTopBar", 0, 0, 1, 1)->AddComponent<EnergyTopBarPresenter>();
        // The values are matched to the settings by position. The three indicators share a type,
        // so swapping two of them would compile and show the wrong one.
        topBar->settings = {full, infinite, finite, timer};
        // Bound after the settings are filled, so the bar's first update already has its
        // indicators and timer.
        topBar->Model()->Set(energy);

        // The pop-up: the energy, the refill time, the full view, the price and both buttons.
        auto& s = popUp = Box("EnergyOfferPopUp", 0, 0, 1, 1)->AddComponent<EnergyOfferPopUp>();
        // s refers to the popUp member itself, since the assignment yields the member, so what is
        // set here is set on the rig's pop-up.
        s->settings.inventory = Asset<Kavo::Inventory::IInventoryItemCollection>(inventory);
        s->settings.energyFlyingIconsController = Asset<Kavo::FlyingIcons::IFlyingIconsController>(icons);
        // Unloading through this loader is how the offer closes, so its unload count tells a test
        // whether the pop-up went away.
        s->settings.sceneLoader = Asset<Kavo::SceneManagement::ISceneLoader>(popUpLoader);
        s->settings.shopPopUpLoader = Asset<Kavo::SceneManagement::ISceneLoader>(shopLoader);
        s->settings.rewardedAd = Asset<Kavo::Ads::IRewardedAd>(ad);
        s->settings.energyAmountTextView = Label<Kavo::UI::TextView>("EnergyAmount", 20, 150, 100, "{0}");
        s->settings.refillTimeSpanView = Label<Kavo::UI::TimeSpanView>("RefillTime", 140, 150, 200, "{0}");
        s->settings.maxLivesView = Box("MaxLives", 350, 150, 40, 40, engine::Color{0.1f, 0.9f, 0.1f, 1});
        s->settings.buyRefillHardCurrencyCostText = Label<Kavo::UI::TextView>("Price", 20, 90, 100, "{0}");
        s->settings.buyRefillButton = Box("BuyButton", 20, 20, 160, 50, engine::Color{0.2f, 0.4f, 0.9f, 1})
                                          ->AddComponent<engine::Button>();
        s->settings.adRefillButton = Box("AdButton", 220, 20, 160, 50, engine::Color{0.9f, 0.8f, 0.2f, 1})
                                         ->AddComponent<engine::Button>();
        // The price the purchase tests work with: 30 currency is enough and leaves 5, while 24 is
        // one short.
        s->settings.refillHardCurrencyCost = 25;
        // Bound last, once the inventory, advert, loaders, views and buttons are in place, because
        // the views show their first values as a result of this call.
        s->Model()->Set(energy);
    }
};

} // namespace energyui
