// Shows a whole amount held by a reactive asset, following both the asset (which may hand over a
// new property) and the property's values while enabled.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "UI/Text/TextViewBase.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>

namespace Kavo::UI {

class AmountView : public TextViewBase {
public:
    using AmountProperty = rx::IReadOnlyReactiveProperty<std::int32_t>;

    AmountView() = default;
    AmountView(const AmountView& other)
        : sys::Object(other), TextViewBase(other),
          amount(other.amount
                     ? sys::MakeRef<ReactiveAssets::ReactiveAssetReference<AmountProperty>>(*other.amount)
                     : nullptr) {}
    ENGINE_CLONEABLE(AmountView)
    ~AmountView() override { DisposeSubscriptions(); }

    sys::Ref<ReactiveAssets::ReactiveAssetReference<AmountProperty>> amount =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<AmountProperty>>();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProperty(const sys::Ref<AmountProperty>& property);
    void DisposeSubscriptions();

    sys::Ref<rx::IDisposable> propertySubscription_;
    sys::Ref<rx::IDisposable> amountSubscription_;
};

} // namespace Kavo::UI
