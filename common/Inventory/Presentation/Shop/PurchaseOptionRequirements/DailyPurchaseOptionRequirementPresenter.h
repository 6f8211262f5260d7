// Shows whether a once-a-day option can be used, and while it cannot, the time left until the
// next local midnight of the time provider's clock (the only clock the game reads dates from).
#pragma once

#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/PurchaseOptionRequirementsPresenter.h"
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/DailyPurchaseOptionRequirement.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "TimeProvider/ITimeProvider.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/GameObject.h"
#include "rx/Disposable.h"

namespace Kavo::Shop::Presentation {

// The designer-set fields of DailyPurchaseOptionRequirementPresenter, copied whole with its object.
struct DailyPurchaseOptionRequirementPresenterSettings {
    // Required: shown while the option can be used.
    sys::Ref<engine::GameObject> isAvailableText;
    // Optional: the time left while it cannot.
    sys::Ref<UI::TimeSpanView> timeUntilAvailableText;
    // Optional: shown while it cannot.
    sys::Ref<engine::GameObject> isUnavailableObject;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>> timeProvider;
    bool operator==(const DailyPurchaseOptionRequirementPresenterSettings&) const = default;
};

class DailyPurchaseOptionRequirementPresenter final
    : public PurchaseOptionRequirementsPresenter<DailyPurchaseOptionRequirement>,
      public DailyPurchaseOptionRequirementPresenterSettings {
public:
    DailyPurchaseOptionRequirementPresenter() = default;
    DailyPurchaseOptionRequirementPresenter(const DailyPurchaseOptionRequirementPresenter& other)
        : sys::Object(other), PurchaseOptionRequirementsPresenter(other),
          DailyPurchaseOptionRequirementPresenterSettings(other) {}
    ENGINE_CLONEABLE(DailyPurchaseOptionRequirementPresenter)
    const DailyPurchaseOptionRequirementPresenterSettings& Settings() const { return *this; }
    void SetSettings(const DailyPurchaseOptionRequirementPresenterSettings& settings) {
        static_cast<DailyPurchaseOptionRequirementPresenterSettings&>(*this) = settings;
    }
    ~DailyPurchaseOptionRequirementPresenter() override { disposables_.Clear(); }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(isAvailableText, isUnavailableObject);
        map.Remap(timeUntilAvailableText);
    }

    // Set up again, it lets the previous requirement go.
    void SetUp(const sys::Ref<DailyPurchaseOptionRequirement>& requirement) override;

protected:
    void OnDestroy() override { disposables_.Clear(); }

private:
    void OnIsFulfilledChanged(bool isFulfilled);

    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Shop::Presentation
