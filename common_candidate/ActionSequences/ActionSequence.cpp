/*
 * Keeps callbacks and task factories in a grid of phases and steps and runs it in order as a
 * coroutine. The insert methods check their arguments, then grow the grid through EnsureStep,
 * which gives tasks_, actions_ and counts_ the same shape; Run and Reset rely on that when they
 * index all of them by the bounds of tasks_.
 */
#include "ActionSequences/ActionSequence.h"

#include "system/Exceptions.h"
#include "tasks/WhenAll.h"

#include <algorithm>
#include <cstddef>

namespace Kavo::ActionSequences {

namespace {

void CheckIndex(std::int32_t value, const char* name) {
    if (value < 0) {
        throw sys::ArgumentOutOfRangeException(
            std::string("Index was out of range. Must be non-negative and less "
                        "than the size of the collection. (Parameter '") +
            name + "')");
    }
}

} // namespace

// Grows and never shrinks; both numbers must be checked as non-negative before the casts. On an
// empty sequence, (2, 1) makes three phases, of which phase 2 has two steps and phases 0 and 1
// have none.
void ActionSequence::EnsureStep(std::int32_t index, std::int32_t subIndex) {
    auto phases = static_cast<std::size_t>(index) + 1;
    if (tasks_.size() < phases) {
        tasks_.resize(phases);
        actions_.resize(phases);
        counts_.resize(phases);
    }
    auto steps = static_cast<std::size_t>(subIndex) + 1;
    if (tasks_[index].size() < steps) {
        tasks_[index].resize(steps);
        actions_[index].resize(steps);
        counts_[index].resize(steps, 0);
    }
}

std::int32_t ActionSequence::Count(std::int32_t index) {
    CheckIndex(index, "index");
    // Creates the phase's first step, so that entry 0 exists to be read; an unused phase answers
    // 0.
    EnsureStep(index, 0);
    return counts_[index][0];
}

IActionSequence& ActionSequence::Insert(std::int32_t index, std::int32_t subIndex, TaskFactory factory) {
    CheckIndex(index, "index");
    CheckIndex(subIndex, "subIndex");
    if (!factory) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'task')");
    }
    EnsureStep(index, subIndex);
    tasks_[index][subIndex].push_back(std::move(factory));
    // The highest step holding a task, plus one, not the number of tasks: tasks at steps 0 and 3
    // give 4. InsertCallback leaves this count alone.
    counts_[index][0] = std::max(counts_[index][0], subIndex + 1);
    return *this;
}

IActionSequence& ActionSequence::InsertCallback(std::int32_t index, std::int32_t subIndex,
                                                Callback callback) {
    CheckIndex(index, "index");
    CheckIndex(subIndex, "subIndex");
    if (!callback) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'callback')");
    }
    EnsureStep(index, subIndex);
    actions_[index][subIndex].push_back(std::move(callback));
    return *this;
}

tasks::Task<> ActionSequence::Run() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        for (std::size_t j = 0; j < tasks_[i].size(); ++j) {
            // Each callback and factory is copied before it runs: it may add to this very step, and
            // the list may move under it.
            for (std::size_t k = 0; k < actions_[i][j].size(); ++k) {
                Callback callback = actions_[i][j][k];
                callback();
            }
            // The list is a member shared by all steps, so the previous step's finished tasks must
            // go first. Two runs of one sequence at the same time would overwrite each other's
            // list.
            tasksToRun_.clear();
            for (std::size_t k = 0; k < tasks_[i][j].size(); ++k) {
                TaskFactory factory = tasks_[i][j][k];
                tasksToRun_.push_back(factory());
            }
            if (!tasksToRun_.empty()) {
                co_await tasks::WhenAll(tasksToRun_);
            }
        }
    }
}

void ActionSequence::Reset() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        for (std::size_t j = 0; j < tasks_[i].size(); ++j) {
            tasks_[i][j].clear();
            actions_[i][j].clear();
            counts_[i][j] = 0;
        }
    }
    tasksToRun_.clear();
}

} // namespace Kavo::ActionSequences
