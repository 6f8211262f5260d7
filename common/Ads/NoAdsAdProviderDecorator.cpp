/*
 * Chooses between two providers by a reactive flag: the constructor reads its present value, and
 * Initialize follows its later changes.
 */
#include "Ads/NoAdsAdProviderDecorator.h"

#include "system/Exceptions.h"

namespace Kavo::Ads {

NoAdsAdProviderDecorator::NoAdsAdProviderDecorator(
    sys::Ref<IRewardedAdProvider> decorated, sys::Ref<IRewardedAdProvider> noAdsAdProvider,
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsEnabled)
    : decorated_(std::move(decorated)), noAdsAdProvider_(std::move(noAdsAdProvider)),
      isNoAdsEnabled_(std::move(isNoAdsEnabled)) {
    if (!decorated_ || !noAdsAdProvider_ || !isNoAdsEnabled_) {
        throw sys::ArgumentNullException();
    }
    currentProvider_ = isNoAdsEnabled_->Value() ? noAdsAdProvider_ : decorated_;
}

void NoAdsAdProviderDecorator::Initialize() {
    // The callback captures a raw this, so the subscription must end with the object; Dispose and
    // the destructor clear it.
    disposables_.Add(isNoAdsEnabled_->Subscribe(
        [this](const bool& enabled) { currentProvider_ = enabled ? noAdsAdProvider_ : decorated_; }));
}

} // namespace Kavo::Ads
