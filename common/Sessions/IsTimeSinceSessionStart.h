// Fulfilled once a given number of seconds has passed since the current session started (by the
// device's UTC clock). At a session start that is not yet old enough it publishes nothing and
// checks every frame until it is.
#pragma once

#include "ScriptableConditions/ScriptableCondition.h"
#include "Sessions/ISessionProvider.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Task.h"

#include <memory>
#include <optional>

namespace Kavo::Sessions {

class IsTimeSinceSessionStart final : public ScriptableConditions::ScriptableCondition {
public:
    IsTimeSinceSessionStart(
        sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<ISessionProvider>>> sessionProvider,
        std::int32_t timeInSeconds);
    ~IsTimeSinceSessionStart() override;

    std::int32_t TimeInSeconds() const { return timeInSeconds_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool GetIsFulfilled() override;

private:
    // Reached by a running wait, which may outlive the condition.
    struct Owner {
        IsTimeSinceSessionStart* condition = nullptr;
    };
    static tasks::Task<> WaitUntilFulfilled(std::shared_ptr<Owner> owner, tasks::CancellationToken token);
    void OnSessionStart(const sys::DateTimeOffset& start);
    void CancelWait();

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<ISessionProvider>>> sessionProvider_;
    std::int32_t timeInSeconds_;
    std::optional<sys::DateTimeOffset> sessionStart_;
    sys::Ref<tasks::CancellationTokenSource> cancellationTokenSource_;
    sys::Ref<rx::IDisposable> subscription_;
    std::shared_ptr<Owner> owner_ = std::make_shared<Owner>(Owner{this});
};

} // namespace Kavo::Sessions
