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
        subscription_ = SetActive(sys::Ref<rx::IObservable<bool>>(IsActive));
    }
    void OnDestroy() override {
        if (subscription_) {
            subscription_->Dispose();
            subscription_ = nullptr;
        }
        ActiveHandler::OnDestroy();
    }

private:
    sys::Ref<rx::IDisposable> subscription_;
};

} // namespace Kavo::Animations
