// A headless scene with text views, a provider over a few item types, and flying-icons
// controllers whose outstanding counts the tests move by hand.
#pragma once

#include "Inventory/Presentation/InventoryItemPresentationProvider.h"
#include "common/UI/UiTest.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <string>

namespace presentationtests {

// Keeps only a running count: Burst adds to it, Land subtracts, and whoever observes
// OutstandingCount follows the same property. No particles exist and no consumer is called, so
// nothing lands until the test says so.
class FakeFlyingIcons final : public Kavo::FlyingIcons::IFlyingIconsController {
public:
    sys::Ref<rx::ReactiveProperty<std::int32_t>> outstanding =
        sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);

    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> OutstandingCount() const override {
        return outstanding;
    }
    void AddConsumer(const sys::Ref<Kavo::FlyingIcons::IFlyingIconsBurstConsumer>&) override {}
    void RemoveConsumer(const sys::Ref<Kavo::FlyingIcons::IFlyingIconsBurstConsumer>&) override {}
    void Burst(engine::Vector3, std::int32_t count, std::int32_t) override {
        outstanding->SetValue(outstanding->Value() + count);
    }
    // Completes without waiting for the icons to land.
    tasks::Task<> BurstAsync(engine::Vector3 source, std::int32_t count, std::int32_t max) override {
        Burst(source, count, max);
        co_return;
    }
    // The returned disposable does nothing, so disposing it leaves the count raised; it has to be
    // lowered through Land or the property itself.
    sys::Ref<rx::IDisposable> IncreaseOutstandingCount(std::int32_t count) override {
        Burst({}, count, 0);
        return rx::Disposable::Empty();
    }
    // No lower bound is applied: landing more than was burst makes the count negative.
    void Land(std::int32_t count) { outstanding->SetValue(outstanding->Value() - count); }
};

sys::Ref<Kavo::Inventory::InventoryItemPresentationConfig> Config(const std::string& typeId,
                                                                  const std::string& singular,
                                                                  const std::string& plural,
                                                                  bool doNotPresentNegative = false);

struct PresentationTest : UiTest {
    // Being a member, it is in force before SetUp and until after TearDown; expected texts such as
    // 1.5k depend on how the culture writes decimals.
    testsupport::CultureScope invariantCulture{""};
    sys::Ref<Kavo::Inventory::InventoryItemPresentationProvider> provider;

    void SetUp() override;
    void TearDown() override;

    // A text view on an object of its own, with its text component.
    sys::Ref<Kavo::UI::TextView> View(const std::string& name = "Label");
    static std::string Shown(const sys::Ref<Kavo::UI::TextView>& view) { return view->GetText(); }
};

} // namespace presentationtests
