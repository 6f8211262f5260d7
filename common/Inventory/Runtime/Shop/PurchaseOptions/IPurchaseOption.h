// One way of paying for an offer. TryFulfill takes the payment and answers with a result; the
// offer then tells the option whether the rewards were granted, so that a store purchase is
// confirmed only after its grant and a currency payment is given back when the grant failed.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/IReadOnlyPurchaseOption.h"
#include "tasks/Task.h"

#include <string>
#include <utility>

namespace Kavo::Shop {

class IPurchaseOption : public virtual IReadOnlyPurchaseOption,
                        public virtual Initializables::IInitializable,
                        public virtual rx::IDisposable {
public:
    class Result {
    public:
        Result() = default;
        Result(bool isSuccess, std::string failureReason)
            : isSuccess_(isSuccess), failureReason_(std::move(failureReason)) {}

        bool IsSuccess() const { return isSuccess_; }
        // Empty on success.
        const std::string& FailureReason() const { return failureReason_; }

    private:
        bool isSuccess_ = false;
        std::string failureReason_;
    };

    virtual tasks::Task<Result> TryFulfill() = 0;
    // After a successful TryFulfill: every reward was granted.
    virtual void OnRewardsGranted() = 0;
    // After a successful TryFulfill: a reward could not be granted.
    virtual void OnRewardsNotGranted() = 0;
};

} // namespace Kavo::Shop
