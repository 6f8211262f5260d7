/*
 * Turns three kinds of events into changes of the shared MetaSaveData record: session values,
 * advert counts and store purchases. Initialize subscribes to the sources it was given, and the
 * handlers write into the record, session values through OnSaveDataChanged, adverts and purchases
 * directly and then through Save. The initialised flag separates values delivered while
 * subscribing from later ones, so it is set last and cleared first.
 */
#include "Domain/Saving/MetaSaveDataController.h"

#include "system/Exceptions.h"
#include "system/Log.h"

#include <algorithm>
#include <limits>

namespace Kavo::Template::Saving {

MetaSaveDataController::MetaSaveDataController(
    std::shared_ptr<MetaSaveData> saveData, sys::Ref<SignIn::ISignInService> /*signInService*/,
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> adsWatchedCount,
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsPurchased,
    sys::Ref<rx::IObservable<PurchaseSucceeded>> onPurchaseSuccessful,
    sys::Ref<TimeProviders::ITimeProvider> timeProvider, sys::Ref<Sessions::ISessionProvider> sessionProvider)
    : SaveDataController<MetaSaveData>(std::move(saveData)), adsWatchedCount_(std::move(adsWatchedCount)),
      isNoAdsPurchased_(std::move(isNoAdsPurchased)), onPurchaseSuccessful_(std::move(onPurchaseSuccessful)),
      timeProvider_(std::move(timeProvider)), sessionProvider_(std::move(sessionProvider)) {
    // The record is checked through SaveData() because the parameter was already moved into the
    // base. The advert, no-ads and purchase sources may be null and are tested where they are
    // used.
    if (!SaveData() || !timeProvider_ || !sessionProvider_) {
        throw sys::ArgumentNullException();
    }
}

void MetaSaveDataController::Initialize() {
    if (onPurchaseSuccessful_) {
        disposables_.Add(onPurchaseSuccessful_->Subscribe(
            [this](const PurchaseSucceeded& purchase) { RecordPurchase(purchase); }));
    }
    if (adsWatchedCount_) {
        // The baseline is read before subscribing, so only adverts watched from here on are added:
        // with 5 at this point, a later 7 adds 2.
        lastAddedAdsWatchedCount_ = adsWatchedCount_->Value();
        disposables_.Add(adsWatchedCount_->Subscribe([this](const std::int32_t& count) {
            // Skips the value that arrives during Subscribe, which the baseline already holds.
            if (IsInitialized()) {
                AccountAdverts(count);
            }
        }));
    }
    // The current values arrive during Subscribe and are stored without a signal of their own:
    // the initialised flag below signals once for them.
    disposables_.Add(sessionProvider_->SessionCount()->Subscribe([this](const std::int32_t& count) {
        OnSaveDataChanged(count, [this](std::int32_t value) { SaveData()->SessionCount = value; });
    }));
    disposables_.Add(
        sessionProvider_->SessionStartTimestamp()->Subscribe([this](const sys::DateTimeOffset& start) {
            OnSaveDataChanged(start, [this](const sys::DateTimeOffset& value) {
                SaveData()->LastSessionTimestamp = value;
            });
        }));
    SetIsInitialized(true);
}

void MetaSaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables_.Clear();
}

void MetaSaveDataController::AccountAdverts(std::int32_t count) {
    if (isNoAdsPurchased_ && isNoAdsPurchased_->Value()) {
        return;
    }
    // The first operand is widened so the whole sum is 64-bit and cannot overflow before the
    // clamp. A stored 10 with baseline 3 and count 5 gives 12; a count below the baseline lowers
    // the total, but not under 0.
    std::int64_t total =
        static_cast<std::int64_t>(SaveData()->TotalAdsWatchedCount) + count - lastAddedAdsWatchedCount_;
    // A total at the top of the range stays there.
    SaveData()->TotalAdsWatchedCount = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
    // Moves the baseline on, so the next call adds only the difference from this count and no
    // advert is added twice.
    lastAddedAdsWatchedCount_ = count;
    Save();
}

void MetaSaveDataController::RecordPurchase(const PurchaseSucceeded& purchase) {
    // A restored product was paid for earlier, so it adds neither spend nor an entry.
    if (purchase.restored) {
        return;
    }
    if (!purchase.product) {
        sys::Log::Warning("A purchase without its product was not recorded.");
        return;
    }
    const services::ProductMetadata& metadata = purchase.product->Metadata();
    MetaSaveData& meta = *SaveData();
    meta.UnvalidatedIAPSpend += metadata.localizedPrice;
    UnvalidatedPurchaseSaveData entry;
    entry.ProductId = purchase.product->Definition().id;
    entry.PurchaseTimestamp = timeProvider_->GetNow();
    entry.SpentLocalizedCurrency = metadata.localizedPrice;
    entry.CurrencyCode = metadata.isoCurrencyCode;
    // The spend total and the list are both updated before the single Save below, so one save
    // covers the whole purchase.
    meta.UnvalidatedPurchases.push_back(std::move(entry));
    Save();
}

} // namespace Kavo::Template::Saving
