// The rule for outside steps the game can do without (an SDK's start, a services environment):
// each is awaited for at most ten seconds of real time; a failure or a step that does not answer
// is logged as a warning and the start-up goes on without it.
#pragma once

#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

#include <string>

namespace Kavo::Bootstrap {

inline constexpr double OptionalStepTimeoutSeconds = 10.0;

// True when `step` succeeded in time. Otherwise logs the warning "{what} failed: {message}; going
// on without it" or "{what} did not answer within {seconds} seconds; going on without it" and
// returns false; the step itself is left to finish (or never) on its own. A cancelled token still
// ends the wait with OperationCanceledException, and no timer is left running either way.
tasks::Task<bool> AwaitOptionalStep(tasks::Task<> step, std::string what,
                                    tasks::CancellationToken cancellationToken,
                                    double timeoutSeconds = OptionalStepTimeoutSeconds);

} // namespace Kavo::Bootstrap
