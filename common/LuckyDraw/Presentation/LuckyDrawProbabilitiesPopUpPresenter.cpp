/*
 * Turns the current reward set's weights into chances and hands the lines to the pooled
 * presenters. One pass sums the weights of the unclaimed slots, and a second divides each by that
 * sum. The result stays in slot order in items, while a sorted copy is what gets shown.
 */
#include "LuckyDraw/Presentation/LuckyDrawProbabilitiesPopUpPresenter.h"

#include <algorithm>

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

std::vector<LuckyDrawProbabilityEntry>
LuckyDrawProbabilitiesPopUpPresenter::BuildEntries(Kavo::LuckyDraw::ILuckyDrawController& model) {
    std::vector<LuckyDrawProbabilityEntry> entries;
    auto rewards = model.CurrentEventRewardConfig()->Value();
    if (!rewards) {
        return entries;
    }
    const auto& slots = rewards->Items();
    // Claimed slots are left out of the sum, so the others share the whole chance: weights 1, 3
    // and 4 with the last one claimed give a total of 4 and chances of 0.25, 0.75 and 0.
    float total = 0.0f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!model.ClaimedSlots()->Contains(static_cast<std::int32_t>(i))) {
            total += slots[i]->Weight;
        }
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto slot = static_cast<std::int32_t>(i);
        const auto items = model.GetRewardsForSlot(slot)->Value().Enumerate();
        LuckyDrawProbabilityEntry entry;
        // A slot without rewards still gets an entry, so an index into the list remains the slot
        // number.
        entry.item = items.empty() ? nullptr : items.front();
        entry.rarity = model.GetRarityForSlot(slot);
        // Slots left that weigh nothing have no chance; no division by their sum of 0.
        entry.probability =
            model.ClaimedSlots()->Contains(slot) || total <= 0.0f ? 0.0f : slots[i]->Weight / total;
        entries.push_back(entry);
    }
    return entries;
}

void LuckyDrawProbabilitiesPopUpPresenter::OnModelChanged(
    const sys::Ref<Kavo::LuckyDraw::ILuckyDrawController>& model) {
    items = BuildEntries(*model);
    auto ordered = items;
    // Being stable, the sort leaves slots of equal chance in slot order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.probability > b.probability; });
    itemPresenters.Fill(ordered, false);
}

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
