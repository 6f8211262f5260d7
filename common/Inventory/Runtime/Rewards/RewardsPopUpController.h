// Opens the rewards pop-up scene through its loader for one request at a time, in the order the
// requests find it closed. Disposing the controller completes every pending Show.
#pragma once

#include "Inventory/Runtime/Rewards/IRewardsPopUpController.h"
#include "SceneManagement/ISceneLoader.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "tasks/TaskCompletionSource.h"

namespace Kavo::Inventory {

class RewardsPopUpController : public IRewardsPopUpController, public rx::IDisposable {
public:
    explicit RewardsPopUpController(sys::Ref<SceneManagement::ISceneLoader> sceneLoader);
    ~RewardsPopUpController() override;

    const std::optional<std::string>& Title() const override { return state_->title; }
    const std::vector<sys::Ref<IInventoryItem>>& Rewards() const override { return state_->rewards; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsPopUpOpen() const override { return state_->isPopUpOpen; }

    tasks::Task<> Show(std::vector<sys::Ref<IInventoryItem>> rewards, std::optional<std::string> title,
                       tasks::CancellationToken cancellationToken = {}) override;
    // The same through another scene loader.
    tasks::Task<> Show(sys::Ref<SceneManagement::ISceneLoader> sceneLoader,
                       std::vector<sys::Ref<IInventoryItem>> rewards, std::optional<std::string> title,
                       tasks::CancellationToken cancellationToken = {});
    void ClosePopUp() override;
    void Dispose() override;

private:
    // Shared with the running shows, which may outlive the controller.
    struct State {
        sys::Ref<tasks::TaskCompletionSource<>> completionSource;
        sys::Ref<SceneManagement::ISceneLoader> lastSceneLoader;
        sys::Ref<rx::ReactiveProperty<bool>> isPopUpOpen = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
        std::optional<std::string> title;
        std::vector<sys::Ref<IInventoryItem>> rewards;
        bool disposed = false;
    };

    static tasks::Task<> Run(sys::Ref<State> state, sys::Ref<SceneManagement::ISceneLoader> sceneLoader,
                             std::vector<sys::Ref<IInventoryItem>> rewards, std::optional<std::string> title,
                             tasks::CancellationToken cancellationToken);
    static void Close(State& state);

    sys::Ref<SceneManagement::ISceneLoader> sceneLoader_;
    sys::Ref<State> state_ = sys::MakeRef<State>();
};

} // namespace Kavo::Inventory

SYS_TYPE_BASES(Kavo::Inventory::RewardsPopUpController, Kavo::Inventory::IRewardsPopUpController,
               rx::IDisposable)
