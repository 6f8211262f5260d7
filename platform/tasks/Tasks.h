// Everything of the task library in one include.
#pragma once

#include "tasks/Awaitables.h"
#include "tasks/CancellationToken.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/ObservableTask.h"
#include "tasks/PlayerLoop.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"
#include "tasks/Time.h"
#include "tasks/WhenAll.h"
