// The device store's purchasing as the game calls it: a configuration of product ids and kinds,
// the start with its listener, purchases by id, and the confirmation of a delivered purchase. A
// delivered purchase the listener leaves pending is delivered again at the next start until it
// is confirmed.
#pragma once

#include "services/store/Product.h"

#include <string>
#include <vector>

namespace services {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

enum class PurchaseProcessingResult { Complete, Pending };

struct ConfigurationBuilder {
    std::vector<ProductDefinition> products;
    void AddProduct(std::string id, ProductType type) { products.push_back({std::move(id), type}); }
};

class IStoreController : public virtual sys::Object {
public:
    // The started store's products, in configuration order.
    virtual std::vector<sys::Ref<Product>> Products() const = 0;
    // Null when the store lists no such product.
    virtual sys::Ref<Product> WithId(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const sys::Ref<Product>& product) = 0;
};

class IExtensionProvider : public virtual sys::Object {
public:
    // Whether the store's subscription information says the product is subscribed.
    virtual bool IsSubscribed(const sys::Ref<Product>& product) const = 0;
};

class IStoreListener : public virtual sys::Object {
public:
    virtual void OnInitialized(sys::Ref<IStoreController> controller,
                               sys::Ref<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const sys::Ref<Product>& product) = 0;
    virtual void OnPurchaseFailed(const sys::Ref<Product>& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const sys::Ref<Product>& product,
                                  const PurchaseFailureDescription& description) = 0;
};

class IStore : public virtual sys::Object {
public:
    virtual void Initialize(sys::Ref<IStoreListener> listener, ConfigurationBuilder configuration) = 0;
};

} // namespace services
