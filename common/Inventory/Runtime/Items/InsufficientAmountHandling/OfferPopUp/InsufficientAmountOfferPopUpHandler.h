// Answers a shortfall with a shop offer: picks the offer by the missing amount from a threshold
// table (the first threshold strictly above it, else the largest), opens the out-of-currency
// pop-up and completes when the pop-up is closed. One request at a time: a shortfall while one is
// pending, or a pair of the table that names no offer of the shop, is answered None at once.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/IInsufficientAmountHandler.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/OfferPopUp/IInsufficientAmountOfferPopUpHandler.h"
#include "Inventory/Runtime/Shop/IShopController.h"
#include "SceneManagement/ISceneLoader.h"
#include "rx/ReactiveProperty.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "system/NumberFormatting.h"
#include "tasks/TaskCompletionSource.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace Kavo::Inventory {

// Orders thresholds as the amounts compare themselves (a NaN below every number).
template <class TCurrency> struct OfferThresholdOrder {
    static int Compare(const TCurrency& a, const TCurrency& b) {
        if constexpr (std::is_same_v<TCurrency, BigNumbers::BigNumber>) {
            return a.CompareTo(b);
        } else if constexpr (std::is_floating_point_v<TCurrency>) {
            if (std::isnan(a) || std::isnan(b)) {
                return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
            }
            return a < b ? -1 : (b < a ? 1 : 0);
        } else {
            return a < b ? -1 : (b < a ? 1 : 0);
        }
    }
    bool operator()(const TCurrency& a, const TCurrency& b) const { return Compare(a, b) < 0; }
};

// Category id and index in category of a shop offer.
using ShopOfferLocation = std::pair<std::string, std::int32_t>;

template <class TCurrency>
using ShopOfferThresholds = std::map<TCurrency, ShopOfferLocation, OfferThresholdOrder<TCurrency>>;

template <class TCurrency>
class InsufficientAmountOfferPopUpHandler final : public IInsufficientAmountOfferPopUpHandler,
                                                  public IInsufficientAmountHandler<TCurrency> {
public:
    using ShopProperty = rx::IReadOnlyReactiveProperty<sys::Ref<Shop::IShopController>>;

    // ArgumentException for an empty table; ArgumentNullException for a missing shop or loader.
    InsufficientAmountOfferPopUpHandler(ShopOfferThresholds<TCurrency> sortedShopOfferIds,
                                        sys::Ref<ShopProperty> shopController,
                                        sys::Ref<SceneManagement::ISceneLoader> offerPopUpSceneLoader)
        : sortedShopOfferIds_(std::move(sortedShopOfferIds)), shopController_(std::move(shopController)),
          offerPopUpSceneLoader_(std::move(offerPopUpSceneLoader)) {
        if (sortedShopOfferIds_.empty()) {
            throw sys::ArgumentException("An offer pop-up handler needs at least one threshold offer "
                                         "(Parameter 'sortedShopOfferIds')");
        }
        if (!shopController_ || !offerPopUpSceneLoader_) {
            throw sys::ArgumentNullException(std::string("Value cannot be null. (Parameter '") +
                                             (!shopController_ ? "shopController" : "offerPopUpSceneLoader") +
                                             "')");
        }
    }
    InsufficientAmountOfferPopUpHandler(ShopOfferThresholds<TCurrency> sortedShopOfferIds,
                                        sys::Ref<Shop::IShopController> shopController,
                                        sys::Ref<SceneManagement::ISceneLoader> offerPopUpSceneLoader)
        : InsufficientAmountOfferPopUpHandler(
              std::move(sortedShopOfferIds),
              shopController ? sys::MakeRef<rx::ReactiveProperty<sys::Ref<Shop::IShopController>>>(
                                   std::move(shopController))
                             : nullptr,
              std::move(offerPopUpSceneLoader)) {}

    sys::Ref<Shop::ShopOfferController> ShopOfferController() const override { return shopOfferController_; }
    const std::string& MissingAmountText() const override { return missingAmountText_; }
    bool IsPending() const { return taskCompletionSource_ != nullptr; }

    tasks::Task<InsufficientAmountHandlerOutcome> Handle(TCurrency missingAmount) override {
        const std::string text = AmountText(missingAmount);
        if (IsPending()) {
            sys::Log::Warning("An offer pop-up is already open; the shortfall of " + text +
                              " gets no offer of its own");
            return None();
        }
        const ShopOfferLocation& location = GetShopOfferLocation(missingAmount);
        auto shop = shopController_->Value();
        auto offer = shop ? shop->FindOffer(location.first, location.second) : nullptr;
        if (!offer) {
            sys::Log::Error("The offer pop-up cannot open: the shop has no offer in category " +
                            location.first + " at index " + std::to_string(location.second));
            return None();
        }
        shopOfferController_ = std::move(offer);
        missingAmountText_ = text;
        auto completion = sys::MakeRef<tasks::TaskCompletionSource<InsufficientAmountHandlerOutcome>>();
        taskCompletionSource_ = completion;
        try {
            offerPopUpSceneLoader_->Load();
        } catch (...) {
            taskCompletionSource_ = nullptr;
            throw;
        }
        return completion->Task();
    }

    void ClosePopUp(InsufficientAmountHandlerOutcome outcome) override {
        offerPopUpSceneLoader_->Unload();
        // Forgotten before it completes, so that a caller resumed at once may ask again.
        if (auto completion = std::exchange(taskCompletionSource_, nullptr)) {
            completion->TrySetResult(outcome);
        }
    }

    // The pair of the first threshold strictly above the missing amount, else of the largest one.
    const ShopOfferLocation& GetShopOfferLocation(const TCurrency& missingAmount) const {
        const ShopOfferLocation* picked = nullptr;
        for (const auto& [threshold, location] : sortedShopOfferIds_) {
            picked = &location;
            if (OfferThresholdOrder<TCurrency>::Compare(missingAmount, threshold) < 0) {
                break;
            }
        }
        return *picked;
    }

private:
    static tasks::Task<InsufficientAmountHandlerOutcome> None() {
        return tasks::Task<InsufficientAmountHandlerOutcome>::FromResult(
            InsufficientAmountHandlerOutcome::None);
    }
    // Decimal text in the current culture; a big number's own short form ("1.5m").
    static std::string AmountText(const TCurrency& amount) {
        if constexpr (std::is_same_v<TCurrency, BigNumbers::BigNumber>) {
            return amount.ToString();
        } else {
            return sys::ToString(amount);
        }
    }

    ShopOfferThresholds<TCurrency> sortedShopOfferIds_;
    sys::Ref<ShopProperty> shopController_;
    sys::Ref<SceneManagement::ISceneLoader> offerPopUpSceneLoader_;
    sys::Ref<Shop::ShopOfferController> shopOfferController_;
    std::string missingAmountText_;
    sys::Ref<tasks::TaskCompletionSource<InsufficientAmountHandlerOutcome>> taskCompletionSource_;
};

} // namespace Kavo::Inventory
