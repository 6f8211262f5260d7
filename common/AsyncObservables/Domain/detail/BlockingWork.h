// The blocking work accepted during one delivery, by order, and the walk that runs it.
#pragma once

#include "AsyncObservables/Domain/IAsyncObservable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Kavo::AsyncObservables::detail {

class BlockingWork {
public:
    void Add(BlockingTask task, std::int32_t order) { orders_[order].push_back(std::move(task)); }
    // Drops what has not started (after a failure, so the next delivery starts clean).
    void Clear();

    // Runs rounds until nothing is left: each round starts every function it took (in order, then
    // registration order; each runs until its first wait) and awaits them all. A round takes the
    // lowest order still waiting; work added meanwhile under that order or an earlier one forms a
    // further round before any later order starts. The first failure ends the walk with that error.
    static tasks::Task<> RunAll(sys::Ref<BlockingWork> work);

private:
    // Moves the next round into `round`; false when nothing is left.
    bool TakeRound(bool& started, std::int32_t& current, std::vector<BlockingTask>& round);

    // An order once used keeps its (empty) list.
    std::map<std::int32_t, std::vector<BlockingTask>> orders_;
};

} // namespace Kavo::AsyncObservables::detail
