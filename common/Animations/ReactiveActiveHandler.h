// An active handler that follows a reactive flag from the time it is created until destroyed.
#pragma once

#include "Animations/ActiveHandler.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"

namespace Kavo::Animations {

class ReactiveActiveHandler : public ActiveHandler {
public:
    // The flag followed. It hides the base's state accessor: read that as ActiveHandler::IsActive().
    sys::Ref<ReactiveAssets::ReactiveAssetReference<bool>> IsActive =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<bool>>();

protected:
    void Awake() override {
        ActiveHandler::Awake();
        subscription = SetActive(sys::Ref<rx::IObservable<bool>>(IsActive));
    }
    void OnDestroy() override {
        if (subscription) {
            subscription->Dispose();
            subscription = nullptr;
        }
        ActiveHandler::OnDestroy();
    }

private:
    sys::Ref<rx::IDisposable> subscription;
};

} // namespace Kavo::Animations
