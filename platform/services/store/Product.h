// A product of the device store: its definition (the store id and kind), the metadata the store
// localises (title, price, currency) and, once bought or owned, its receipt. Held by reference, as
// the store hands it out.
#pragma once

#include "system/Object.h"

#include <string>
#include <utility>

namespace services {

enum class ProductType { Consumable, NonConsumable, Subscription };

const char* ProductTypeName(ProductType type);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedTitle;
    // The store's decimal price, read as a double.
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
    // The price as the store shows it ("$0.99").
    std::string localizedPriceString = {};
};

class Product : public sys::Object {
public:
    Product(ProductDefinition definition, ProductMetadata metadata)
        : definition_(std::move(definition)), metadata_(std::move(metadata)) {}

    const ProductDefinition& Definition() const { return definition_; }
    const ProductMetadata& Metadata() const { return metadata_; }

    bool HasReceipt() const { return !receipt_.empty(); }
    // The receipt of the product's latest transaction; empty when it has none.
    const std::string& Receipt() const { return receipt_; }
    const std::string& TransactionId() const { return transactionId_; }
    // Set by the store.
    void SetTransaction(std::string transactionId, std::string receipt) {
        transactionId_ = std::move(transactionId);
        receipt_ = std::move(receipt);
    }

    std::string ToString() const override { return definition_.id; }

private:
    ProductDefinition definition_;
    ProductMetadata metadata_;
    std::string transactionId_;
    std::string receipt_;
};

} // namespace services
