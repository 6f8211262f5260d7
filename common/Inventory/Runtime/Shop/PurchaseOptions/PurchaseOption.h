// The base of every option kind: it follows its requirements' flags into its availability and
// refuses a second payment while one is running, so that a limit cannot be passed twice by
// quick presses.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptions/IPurchaseOption.h"
#include "system/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavo::Shop {

class PurchaseOption : public virtual IPurchaseOption, public std::enable_shared_from_this<PurchaseOption> {
public:
    static inline const std::string RequirementsNotFulfilled = "Requirements not fulfilled";
    static inline const std::string NotEnoughCurrency = "Not enough currency";
    static inline const std::string NotAvailable = "Not available";
    static inline const std::string AdFailedToShow = "Ad failed to show";
    static inline const std::string PurchaseFailed = "Purchase failed";
    static inline const std::string PurchaseInProgress = "Purchase already in progress";

    const std::vector<sys::Ref<IPurchaseOptionRequirement>>& Requirements() const override {
        return requirements_;
    }

    // Follows every requirement's flag; the same requirement listed twice is an ArgumentException.
    void Initialize() override;
    void Dispose() override;

    // "Purchase already in progress" while an earlier payment through this option runs.
    tasks::Task<Result> TryFulfill() final;
    void OnRewardsGranted() override {}
    void OnRewardsNotGranted() override {}

    bool IsFulfilling() const { return isFulfilling_; }

protected:
    explicit PurchaseOption(std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements);

    // The kind's own payment; it runs only while no other payment of this option runs.
    virtual tasks::Task<Result> Fulfill() = 0;
    virtual void UpdateIsAvailable() = 0;

    bool AreRequirementsFulfilled() const;
    // Tells every requirement, in list order, that the option was paid.
    void UseRequirements();

    static Result Success() { return Result(true, std::string()); }
    static Result Failure(const std::string& reason) { return Result(false, reason); }

private:
    static tasks::Task<Result> EndFulfilling(sys::Ref<PurchaseOption> self, tasks::Task<Result> fulfilling);

    std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements_;
    sys::OrderedMap<IPurchaseOptionRequirement*, sys::Ref<rx::IDisposable>> requirementSubscriptions_;
    bool isFulfilling_ = false;
};

} // namespace Kavo::Shop
