// The shop's start-up step: builds one offer per hard-currency pack of the shop config, the shop
// over them, its purchase counts and the offer highlights, and hands store purchases that no
// request awaited to the shop, which grants the offer of that product. It never suspends.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "Domain/Shop/ShopConfig.h"
#include "Inventory/Runtime/Shop/ShopOfferController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Bootstrapping {

class BootstrapShop final : public Bootstrap::Bootstrapper {
public:
    static constexpr const char* HardCurrencyOffersCategory = "HardCurrencyOffers";
    static constexpr const char* SpecialOffersCategory = "SpecialOffers";

    // Appends one offer per hard-currency pack: its store product as the one option, and one
    // currency reward per stack of its rewards (whole-number, then fractional, then big-number).
    void InstallHardCurrencyOffers(std::vector<sys::Ref<Kavo::Shop::ShopOfferController>>& shopOffers);

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    sys::Ref<Template::Shop::ShopConfig> config_;
};

} // namespace Kavo::Ringfort::Bootstrapping
