/*
 * Queues rewards pop-ups on one shared state. Each Show runs the static coroutine Run, which waits
 * for its turn, publishes its title and rewards, loads the scene and then sleeps on a completion
 * source. ClosePopUp, Dispose and a cancelled token all end in Close, which wakes that sleeper,
 * unloads the scene and frees the turn.
 */
#include "Inventory/Runtime/Rewards/RewardsPopUpController.h"

#include "tasks/Awaitables.h"

#include <utility>

namespace Kavo::Inventory {

RewardsPopUpController::RewardsPopUpController(sys::Ref<SceneManagement::ISceneLoader> sceneLoader)
    : sceneLoader_(std::move(sceneLoader)) {}

RewardsPopUpController::~RewardsPopUpController() {
    Dispose();
}

tasks::Task<> RewardsPopUpController::Show(std::vector<sys::Ref<IInventoryItem>> rewards,
                                           std::optional<std::string> title,
                                           tasks::CancellationToken cancellationToken) {
    return Run(state_, sceneLoader_, std::move(rewards), std::move(title), std::move(cancellationToken));
}

tasks::Task<> RewardsPopUpController::Show(sys::Ref<SceneManagement::ISceneLoader> sceneLoader,
                                           std::vector<sys::Ref<IInventoryItem>> rewards,
                                           std::optional<std::string> title,
                                           tasks::CancellationToken cancellationToken) {
    return Run(state_, std::move(sceneLoader), std::move(rewards), std::move(title),
               std::move(cancellationToken));
}

tasks::Task<> RewardsPopUpController::Run(sys::Ref<State> state,
                                          sys::Ref<SceneManagement::ISceneLoader> sceneLoader,
                                          std::vector<sys::Ref<IInventoryItem>> rewards,
                                          std::optional<std::string> title,
                                          tasks::CancellationToken cancellationToken) {
    co_await tasks::Yield(tasks::PlayerLoopTiming::LastPostLateUpdate, cancellationToken);
    // Several requests may poll here at once; the first to resume after a close takes the turn. A
    // token cancelled during this wait ends the request before it has touched the shared state.
    while (state->isPopUpOpen->Value() && !state->disposed) {
        co_await tasks::Yield(tasks::PlayerLoopTiming::Update, cancellationToken);
    }
    if (state->disposed) {
        co_return;
    }
    // Taken without a break after the check, so every other waiting request goes on waiting.
    state->isPopUpOpen->SetValue(true);
    auto completion = sys::MakeRef<tasks::TaskCompletionSource<>>();
    state->completionSource = completion;
    state->title = std::move(title);
    state->rewards = std::move(rewards);
    sceneLoader->Load("");
    // Close must unload through the loader that opened this pop-up, which may be the one passed to
    // Show instead of the controller's own.
    state->lastSceneLoader = sceneLoader;
    auto registration = cancellationToken.Register([completion] { completion->TrySetCanceled(); });
    try {
        co_await completion->Task();
    } catch (const sys::OperationCanceledException&) {
        registration.Dispose();
        // If Close has already taken this source, the turn may belong to a newer pop-up, which
        // must stay open.
        if (state->completionSource == completion) {
            Close(*state);
        }
        throw;
    }
    registration.Dispose();
}

// Taking the source out makes a second close do nothing, so the scene is unloaded once per pop-up.
// The open flag falls last, which keeps waiting requests out until the unload has been asked for.
// After a cancellation the TrySetResult has no effect.
void RewardsPopUpController::Close(State& state) {
    auto completion = std::move(state.completionSource);
    if (!completion) {
        return;
    }
    // Forgotten before it completes: the caller resumed inline may show the next rewards at once.
    completion->TrySetResult();
    if (auto loader = state.lastSceneLoader) {
        loader->Unload();
    }
    state.isPopUpOpen->SetValue(false);
}

void RewardsPopUpController::ClosePopUp() {
    Close(*state_);
}

void RewardsPopUpController::Dispose() {
    if (state_->disposed) {
        return;
    }
    // Set before Close, so a caller resumed inside it already finds the controller disposed;
    // waiting requests then return without opening.
    state_->disposed = true;
    Close(*state_);
}

} // namespace Kavo::Inventory
