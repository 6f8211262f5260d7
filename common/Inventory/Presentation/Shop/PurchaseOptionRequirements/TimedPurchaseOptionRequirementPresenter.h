// Shows whether an option on a cool-down can be used, and while it cannot, the time left until
// its next available moment by the time provider's clock.
#pragma once

#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/PurchaseOptionRequirementsPresenter.h"
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/TimedPurchaseOptionRequirement.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "TimeProvider/ITimeProvider.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/GameObject.h"
#include "rx/Disposable.h"

namespace Kavo::Shop::Presentation {

// The designer-set fields of TimedPurchaseOptionRequirementPresenter, copied whole with its object.
struct TimedPurchaseOptionRequirementPresenterSettings {
    // Optional: shown while the option can be used.
    sys::Ref<engine::GameObject> isAvailableText;
    // Required: the time left while it cannot.
    sys::Ref<UI::TimeSpanView> timeUntilAvailableText;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>> timeProvider;
    bool operator==(const TimedPurchaseOptionRequirementPresenterSettings&) const = default;
};

class TimedPurchaseOptionRequirementPresenter final
    : public PurchaseOptionRequirementsPresenter<TimedPurchaseOptionRequirement>,
      public TimedPurchaseOptionRequirementPresenterSettings {
public:
    TimedPurchaseOptionRequirementPresenter() = default;
    TimedPurchaseOptionRequirementPresenter(const TimedPurchaseOptionRequirementPresenter& other)
        : sys::Object(other), PurchaseOptionRequirementsPresenter(other),
          TimedPurchaseOptionRequirementPresenterSettings(other) {}
    ENGINE_CLONEABLE(TimedPurchaseOptionRequirementPresenter)
    const TimedPurchaseOptionRequirementPresenterSettings& Settings() const { return *this; }
    void SetSettings(const TimedPurchaseOptionRequirementPresenterSettings& settings) {
        static_cast<TimedPurchaseOptionRequirementPresenterSettings&>(*this) = settings;
    }
    ~TimedPurchaseOptionRequirementPresenter() override { disposables_.Clear(); }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(isAvailableText);
        map.Remap(timeUntilAvailableText);
    }

    // Set up again, it lets the previous requirement go.
    void SetUp(const sys::Ref<TimedPurchaseOptionRequirement>& requirement) override;
    const sys::Ref<TimedPurchaseOptionRequirement>& Requirement() const { return requirement_; }

protected:
    void OnDestroy() override { disposables_.Clear(); }

private:
    void OnIsFulfilledChanged(bool isFulfilled);

    sys::Ref<TimedPurchaseOptionRequirement> requirement_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Shop::Presentation
