/*
 * Checks the draw's events and reward sets and reports the first broken rule as a place, a table
 * column and a sentence. FindFault gathers the ids of the reward sets, checks the events against
 * them, and turns to the sets themselves only when the events pass. Validate runs the same search
 * and throws what it finds. The helpers return at their first finding, so the order of the checks
 * decides which fault is shown when the data breaks several rules.
 */
#include "LuckyDraw/LuckyDrawConfig.h"

#include "system/Any.h"
#include "system/Exceptions.h"

#include <cmath>
#include <map>
#include <set>

namespace Kavo::LuckyDraw {

namespace {

using Fault = LuckyDrawConfig::Fault;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The slot index stays 0 here, as it has meaning only for Place::Slot.
Fault EventFault(std::size_t index, std::string column, std::string message) {
    return Fault{Fault::Place::Event, index, 0, std::move(column), std::move(message)};
}

// The later of two clashing events is the one reported, since defaultId and starts hold only what
// came before it in the list.
std::optional<Fault> FindEventFault(const std::vector<sys::Ref<LuckyDrawEventConfig>>& events,
                                    const std::set<std::string>& rewardIds) {
    std::optional<std::string> defaultId;
    std::map<std::int64_t, std::string> starts;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& event = events[i];
        if (!event) {
            return EventFault(i, "Id", "event " + std::to_string(i) + " is missing");
        }
        const auto name = "the event " + Quoted(event->Id);
        if (!rewardIds.contains(event->RewardConfigId)) {
            return EventFault(i, "ConnectedRewardId",
                              name + " names the reward set " + Quoted(event->RewardConfigId) +
                                  ", which does not exist");
        }
        if (event->IsDefault) {
            if (defaultId) {
                return EventFault(i, "IsDefaultEvent",
                                  name + " is a second default event after " + Quoted(*defaultId) +
                                      "; the game would run only the first, but the data may hold one");
            }
            defaultId = event->Id;
        }
        // A failed emplace leaves the map as it was, so `at` points to the earlier event. With "a"
        // and then "b" both starting at 100, the fault lies at "b" and its message names "a".
        if (auto [at, added] = starts.emplace(event->StartTimestampInSeconds, event->Id); !added) {
            return EventFault(i, "StartTimestampInSeconds",
                              name + " starts at " + std::to_string(event->StartTimestampInSeconds) + " as " +
                                  Quoted(at->second) +
                                  " does; starts must differ, even of events that have ended");
        }
        // An end equal to the start passes here; a default event of that kind still needs a
        // positive wait below.
        if (event->EndTimestampInSeconds < event->StartTimestampInSeconds) {
            return EventFault(i, "EndTimestampInSeconds", name + " ends before it starts");
        }
        // The wait's sign is tested apart from the sum, which could hide it: a window of 100 with
        // a wait of -10 still adds up to 90. A window of 0 with a wait of 0 fails on the sum.
        if (event->IsDefault && (event->RestartWaitTimeInSeconds < 0 ||
                                 event->EndTimestampInSeconds - event->StartTimestampInSeconds +
                                         event->RestartWaitTimeInSeconds <=
                                     0)) {
            return EventFault(i, "RestartWaitTimeInSeconds",
                              name + " is the default event and cannot repeat: its restart wait must not be "
                                     "negative and its cycle must last longer than 0 seconds");
        }
    }
    return std::nullopt;
}

std::optional<Fault> FindRewardSetFault(const std::vector<sys::Ref<LuckyDrawEventRewardConfig>>& sets) {
    std::set<std::string> ids;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const auto& set = sets[i];
        if (!set) {
            return Fault{Fault::Place::RewardSet, i, 0, "RewardId",
                         "reward set " + std::to_string(i) + " is missing"};
        }
        const auto name = "the reward set " + Quoted(set->Id);
        if (!ids.insert(set->Id).second) {
            return Fault{Fault::Place::RewardSet, i, 0, "RewardId",
                         "the reward-set id " + Quoted(set->Id) + " is used twice"};
        }
        // One price is enough for a set, because the controller goes on using the last one for
        // further spins.
        if (set->CostPerSpin().empty()) {
            return Fault{Fault::Place::RewardSet, i, 0, "CostPerSpin", name + " has no spin price"};
        }
        for (std::size_t s = 0; s < set->Items().size(); ++s) {
            const auto& slot = set->Items()[s];
            const auto slotName = "slot " + std::to_string(s) + " of " + name;
            if (!slot || slot->Rewards().empty()) {
                return Fault{Fault::Place::Slot, i, s, "Item.Rewards", slotName + " pays nothing"};
            }
            // The finiteness test is needed beside the sign test, because NaN < 0 is false. A
            // weight of 0 is valid and means that the slot is never drawn.
            if (!std::isfinite(slot->Weight) || slot->Weight < 0.0f) {
                return Fault{Fault::Place::Slot, i, s, "Item.Weight",
                             slotName + " has the weight " + sys::Any(slot->Weight).ToString() +
                                 "; a weight is a finite number of 0 or more"};
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<LuckyDrawConfig::Fault> LuckyDrawConfig::FindFault() const {
    std::set<std::string> rewardIds;
    for (const auto& set : rewardConfigs_) {
        // A missing set is skipped here only to avoid reading through null; FindRewardSetFault
        // reports it once the events have passed.
        if (set) {
            rewardIds.insert(set->Id);
        }
    }
    if (auto fault = FindEventFault(eventConfigs_, rewardIds)) {
        return fault;
    }
    return FindRewardSetFault(rewardConfigs_);
}

void LuckyDrawConfig::Validate() const {
    if (auto fault = FindFault()) {
        throw sys::InvalidOperationException("LuckyDrawConfig: " + fault->message);
    }
}

} // namespace Kavo::LuckyDraw
