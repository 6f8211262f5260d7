// One revenue report of the advertising back-end.
#pragma once

#include <string>
#include <utility>

namespace Kavo::Ads {

// Carries the network, ad unit, currency and amount of one report as a plain value, set together
// in the constructor and read through const accessors.
class RevenuePaidData {
public:
    RevenuePaidData(std::string adNetwork, std::string adUnitId, std::string currency, double revenue)
        : adNetwork_(std::move(adNetwork)), adUnitId_(std::move(adUnitId)), currency_(std::move(currency)),
          revenue_(revenue) {}

    const std::string& AdNetwork() const { return adNetwork_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    const std::string& Currency() const { return currency_; }
    double Revenue() const { return revenue_; }

    // Compares all four fields, the revenue exactly as a double: 0.1 + 0.2 does not equal 0.3.
    bool operator==(const RevenuePaidData&) const = default;

private:
    std::string adNetwork_;
    std::string adUnitId_;
    std::string currency_;
    double revenue_;
};

} // namespace Kavo::Ads
