/*
 * Runs blocking work round by round: RunAll asks TakeRound for a batch, starts it, awaits it and
 * asks again until nothing is left.
 */
#include "AsyncObservables/Domain/detail/BlockingWork.h"

#include "tasks/WhenAll.h"

#include <iterator>

namespace Kavo::AsyncObservables::detail {

void BlockingWork::Clear() {
    for (auto& [order, list] : orders_) {
        list.clear();
    }
}

// With work under 1 and 3, a function of round 3 that adds under 1 gets a further round next,
// while current stays 3.
bool BlockingWork::TakeRound(bool& started, std::int32_t& current, std::vector<BlockingTask>& round) {
    round.clear();
    if (started) {
        // Late work under the order being run, or one already passed.
        for (auto& [order, list] : orders_) {
            if (order > current) {
                break;
            }
            round.insert(round.end(), std::make_move_iterator(list.begin()),
                         std::make_move_iterator(list.end()));
            // Moving leaves spent elements in the list; without this the next round would take
            // them again.
            list.clear();
        }
        if (!round.empty()) {
            return true;
        }
    }
    auto it = started ? orders_.upper_bound(current) : orders_.begin();
    while (it != orders_.end() && it->second.empty()) {
        ++it;
    }
    if (it == orders_.end()) {
        return false;
    }
    started = true;
    current = it->first;
    // round is empty here, so the swap also empties the order's list.
    round.swap(it->second);
    return true;
}

tasks::Task<> BlockingWork::RunAll(sys::Ref<BlockingWork> work) {
    bool started = false;
    std::int32_t current = 0;
    std::vector<BlockingTask> round;
    std::vector<tasks::Task<>> running;
    while (work->TakeRound(started, current, round)) {
        running.clear();
        // A function that adds work while it starts changes orders_, not the round being walked.
        for (auto& start : round) {
            running.push_back(start());
        }
        co_await tasks::WhenAll(running);
    }
}

} // namespace Kavo::AsyncObservables::detail
