// The lucky draw as designed: every event, regular and default, and every reward set the events
// point to. Filled from the design table by the import tool; read by the lucky draw's model.
#pragma once

#include "LuckyDraw/LuckyDrawEventConfig.h"
#include "LuckyDraw/LuckyDrawEventRewardConfig.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kavo::LuckyDraw {

class LuckyDrawConfig final : public sys::Object {
public:
    // Where the data breaks what the model relies on, and in words what is wrong.
    struct Fault {
        enum class Place { Event, RewardSet, Slot };
        Place place = Place::Event;
        // Of the event or reward set in its list, and of the slot in its set.
        std::size_t index = 0;
        std::size_t slot = 0;
        // The design table's column that holds the faulty value.
        std::string column;
        std::string message;
    };

    LuckyDrawConfig() = default;
    LuckyDrawConfig(std::vector<sys::Ref<LuckyDrawEventConfig>> eventConfigs,
                    std::vector<sys::Ref<LuckyDrawEventRewardConfig>> rewardConfigs)
        : eventConfigs_(std::move(eventConfigs)), rewardConfigs_(std::move(rewardConfigs)) {}

    const std::vector<sys::Ref<LuckyDrawEventConfig>>& EventConfigs() const { return eventConfigs_; }
    const std::vector<sys::Ref<LuckyDrawEventRewardConfig>>& RewardConfigs() const { return rewardConfigs_; }
    void SetEventConfigs(std::vector<sys::Ref<LuckyDrawEventConfig>> value) {
        eventConfigs_ = std::move(value);
    }
    void SetRewardConfigs(std::vector<sys::Ref<LuckyDrawEventRewardConfig>> value) {
        rewardConfigs_ = std::move(value);
    }

    // The first fault, checking events before reward sets: an event naming no reward set, a second
    // default event, two events with one start (ended ones included), an end before its start, a
    // default event that cannot repeat (a negative wait, or a cycle of no length); a reward-set id
    // used twice, a set without a spin price, a slot that pays nothing or whose weight is negative
    // or not finite. The model tolerates some of these; the data may hold none.
    std::optional<Fault> FindFault() const;
    // Throws InvalidOperationException "LuckyDrawConfig: " and the first fault's message.
    void Validate() const;

private:
    std::vector<sys::Ref<LuckyDrawEventConfig>> eventConfigs_;
    std::vector<sys::Ref<LuckyDrawEventRewardConfig>> rewardConfigs_;
};

} // namespace Kavo::LuckyDraw
