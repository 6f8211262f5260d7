// What the session conditions share: following the provider an asset holds (it may be bound
// after the condition is enabled, or replaced) and one of its reactive values.
#pragma once

#include "Sessions/ISessionProvider.h"
#include "rx/Disposable.h"

#include <functional>

namespace Kavo::Sessions::detail {

// Calls `onValue` with each value of `select(provider)` of the asset's current provider; a
// provider that goes away stops the values. The handle ends both subscriptions.
template <class T>
sys::Ref<rx::IDisposable>
FollowProvider(const sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<ISessionProvider>>>& asset,
               std::function<sys::Ref<rx::IObservable<T>>(const ISessionProvider&)> select,
               std::function<void(const T&)> onValue) {
    auto inner = sys::MakeRef<rx::SerialDisposable>();
    auto outer = sys::MakeRef<rx::CompositeDisposable>();
    outer->Add(inner);
    if (!asset) {
        return outer;
    }
    outer->Add(asset->Subscribe([inner, select, onValue](const sys::Ref<ISessionProvider>& provider) {
        inner->SetDisposable(provider ? select(*provider)->Subscribe(onValue) : nullptr);
    }));
    return outer;
}

} // namespace Kavo::Sessions::detail
