// A script of work in phases, each phase in steps: phases and steps run one after the other, and
// the tasks of one step run side by side. Several contributors add to it during one frame.
#pragma once

#include "system/Object.h"
#include "tasks/Task.h"

#include <cstdint>
#include <functional>

namespace Kavo::ActionSequences {

// Starts one task when called (not before).
using TaskFactory = std::function<tasks::Task<>()>;
using Callback = std::function<void()>;

class IActionSequence : public virtual sys::Object {
public:
    // The step count of phase `index`: one more than the highest step holding a task. Creates the
    // phase, the phases before it (without steps) and its first step when missing.
    virtual std::int32_t Count(std::int32_t index) = 0;
    // Adds the task to step `subIndex` of phase `index` (created as needed) and raises the phase's
    // step count to subIndex + 1.
    virtual IActionSequence& Insert(std::int32_t index, std::int32_t subIndex, TaskFactory factory) = 0;
    // Adds the callback to the step; the step count stays as it is.
    virtual IActionSequence& InsertCallback(std::int32_t index, std::int32_t subIndex, Callback callback) = 0;
};

} // namespace Kavo::ActionSequences
