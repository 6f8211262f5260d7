// A product of the device store: its definition (the store id) and the metadata the store
// localises (title, price, currency). Held by reference, as the store hands it out.
#pragma once

#include "system/Object.h"

#include <string>
#include <utility>

namespace services {

struct ProductDefinition {
    std::string id;
};

struct ProductMetadata {
    std::string localizedTitle;
    // The store's decimal price, read as a double.
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

class Product : public sys::Object {
public:
    Product(ProductDefinition definition, ProductMetadata metadata)
        : definition_(std::move(definition)), metadata_(std::move(metadata)) {}

    const ProductDefinition& Definition() const { return definition_; }
    const ProductMetadata& Metadata() const { return metadata_; }

private:
    ProductDefinition definition_;
    ProductMetadata metadata_;
};

} // namespace services
