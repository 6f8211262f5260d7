// A lucky draw config as text, one line an event, reward set, price or slot, so that two configs
// compare in one assertion that shows where they differ.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/IReadOnlyStackableInventoryItem.h"
#include "LuckyDraw/LuckyDrawConfig.h"
#include "LuckyDraw/LuckyDrawTableReading.h"
#include "system/Cast.h"

#include <sstream>
#include <string>
#include <vector>

namespace luckydrawtest {

using Kavo::LuckyDraw::LuckyDrawConfig;
using Kavo::LuckyDraw::RarityName;

// Names the number type next to the amount, so an int stack of 10 and a float stack of 10 give
// different text. An item that is none of the three stack types is described by its id alone.
inline std::string Describe(const sys::Ref<Kavo::Inventory::IInventoryItem>& item) {
    std::ostringstream out;
    out << item->Id();
    if (auto i = sys::As<Kavo::Inventory::IReadOnlyStackableInventoryItem<std::int32_t>>(item)) {
        out << ":int " << i->Amount();
    } else if (auto f = sys::As<Kavo::Inventory::IReadOnlyStackableInventoryItem<float>>(item)) {
        out << ":float " << f->Amount();
    } else if (auto b =
                   sys::As<Kavo::Inventory::IReadOnlyStackableInventoryItem<Kavo::BigNumbers::BigNumber>>(
                       item)) {
        out << ":big " << b->Amount().ToString();
    }
    return out.str();
}

// Keeps the order of the items, so two lists with the same items in another order differ. An empty
// list gives an empty string.
inline std::string Describe(const std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>& items) {
    std::string out;
    for (const auto& item : items) {
        out += (out.empty() ? "" : " + ") + Describe(item);
    }
    return out;
}

// Walks events first, then each set with its prices before its slots, in the order the config
// holds them; a change of order therefore shows up as a difference. Weights are printed with the
// stream's default precision of six significant digits, so a smaller difference does not show.
inline std::string Describe(const LuckyDrawConfig& config) {
    std::ostringstream out;
    for (const auto& e : config.EventConfigs()) {
        out << "event " << e->Id << " " << e->StartTimestampInSeconds << ".." << e->EndTimestampInSeconds
            << (e->IsDefault ? " default" : "") << " wait " << e->RestartWaitTimeInSeconds << " -> "
            << e->RewardConfigId << "\n";
    }
    for (const auto& set : config.RewardConfigs()) {
        out << "set " << set->Id << "\n";
        for (const auto& price : set->CostPerSpin()) {
            out << "  price " << Describe(price.Items()) << "\n";
        }
        for (const auto& slot : set->Items()) {
            out << "  slot " << Describe(slot->Rewards()) << " w " << slot->Weight << " "
                << RarityName(slot->ItemRarity) << "\n";
        }
    }
    return out.str();
}

} // namespace luckydrawtest
