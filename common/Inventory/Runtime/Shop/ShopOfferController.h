// One shop offer: its id, title, category and place in it, and the ways to pay for it. Held by
// reference, so that the shop's purchase signal can name it.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptions/IReadOnlyPurchaseOption.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kavo::Shop {

class ShopOfferController : public virtual sys::Object {
public:
    ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                        std::int32_t indexInCategory,
                        std::vector<sys::Ref<IReadOnlyPurchaseOption>> purchaseOptions = {})
        : categoryId_(std::move(categoryId)), indexInCategory_(indexInCategory), id_(std::move(id)),
          displayTitle_(std::move(displayTitle)), purchaseOptions_(std::move(purchaseOptions)) {}

    const std::string& CategoryId() const { return categoryId_; }
    std::int32_t IndexInCategory() const { return indexInCategory_; }
    const std::string& Id() const { return id_; }
    const std::string& DisplayTitle() const { return displayTitle_; }
    void SetDisplayTitle(std::string title) { displayTitle_ = std::move(title); }
    const std::vector<sys::Ref<IReadOnlyPurchaseOption>>& PurchaseOptions() const { return purchaseOptions_; }

    // "{categoryId}_{indexInCategory}".
    static std::string GetDefaultId(const std::string& categoryId, std::int32_t indexInCategory) {
        return categoryId + "_" + std::to_string(indexInCategory);
    }

private:
    std::string categoryId_;
    std::int32_t indexInCategory_ = 0;
    std::string id_;
    std::string displayTitle_;
    std::vector<sys::Ref<IReadOnlyPurchaseOption>> purchaseOptions_;
};

} // namespace Kavo::Shop
