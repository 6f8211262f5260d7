// Reads the lucky draw's design table: one table holds the events (items keyed by "Id") and the
// reward sets (items keyed by "RewardId", one slot per row of the "Item" group and one spin price
// per "CostPerSpin" row). Column names compare without case.
#pragma once

#include "CSVParsing/Table.h"
#include "LuckyDraw/LuckyDrawConfig.h"

#include <string>

namespace Kavo::LuckyDraw {

// Both lists, or an error placed (CSVParsing::LocationOf) at the CSV line (the header being line
// 1) and the column as the header spells it: a missing column, a cell that does not convert, a
// rarity other than "Rare", "Epic" or "Legendary", a fractional slot reward, a repeated key, each
// of the read's own kind and message; and every fault of LuckyDrawConfig::FindFault, as Validate
// throws it.
sys::Ref<LuckyDrawConfig> ReadLuckyDrawTable(const CSVParsing::Table& table);

// The rarity named exactly; anything else (another case, a number) throws FormatException.
LuckyDrawItemConfig::Rarity ParseRarity(const std::string& text);
const char* RarityName(LuckyDrawItemConfig::Rarity rarity);

} // namespace Kavo::LuckyDraw
