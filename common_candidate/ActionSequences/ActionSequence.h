// An action sequence that keeps its phase and step lists allocated across Reset, so that a pooled
// sequence builds again without allocating them.
#pragma once

#include "ActionSequences/IActionSequence.h"

#include <vector>

namespace Kavo::ActionSequences {

class ActionSequence final : public IActionSequence {
public:
    // A negative phase or step is an ArgumentOutOfRangeException; a null task or callback an
    // ArgumentNullException.
    std::int32_t Count(std::int32_t index) override;
    IActionSequence& Insert(std::int32_t index, std::int32_t subIndex, TaskFactory factory) override;
    IActionSequence& InsertCallback(std::int32_t index, std::int32_t subIndex, Callback callback) override;

    // Runs phase by phase and step by step: a step calls its callbacks in order, then starts its tasks
    // in order and waits for all of them (a step without tasks goes on at once). The numbers of phases
    // and steps are read at every turn, so what is added to a later step while running still runs.
    // The first failure ends the run with it; the failed step's other tasks go on unobserved.
    // The caller keeps the sequence alive until the task ends.
    tasks::Task<> Run();

    // Empties every step and step count; the phases and steps themselves stay.
    void Reset();

private:
    void EnsureStep(std::int32_t index, std::int32_t subIndex);

    std::vector<std::vector<std::vector<TaskFactory>>> tasks_;
    std::vector<std::vector<std::vector<Callback>>> actions_;
    // Per phase, entry 0 holds the phase's step count; the others stay 0.
    std::vector<std::vector<std::int32_t>> counts_;
    std::vector<tasks::Task<>> tasksToRun_;
};

} // namespace Kavo::ActionSequences
