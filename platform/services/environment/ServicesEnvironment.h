// The engine's services environment, which the store's purchasing needs started first.
// LocalServicesEnvironment stands in for it: each start answers as scripted (on a later frame, a
// failure, or never), and the environment names asked for are kept.
#pragma once

#include "system/Object.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace services {

class IServicesEnvironment : public virtual sys::Object {
public:
    virtual tasks::Task<> InitializeAsync(const std::string& environmentName) = 0;
};

class LocalServicesEnvironment final : public IServicesEnvironment {
public:
    enum class Outcome { Start, Fail, NeverAnswer };

    // How every later start answers; by default it starts one frame after it is asked.
    void SetOutcome(Outcome outcome, std::int32_t frames = 1,
                    std::string failure = "Services failed to start") {
        outcome_ = outcome;
        frames_ = frames;
        failure_ = std::move(failure);
    }

    tasks::Task<> InitializeAsync(const std::string& environmentName) override;

    const std::vector<std::string>& EnvironmentNames() const { return names_; }

private:
    Outcome outcome_ = Outcome::Start;
    std::int32_t frames_ = 1;
    std::string failure_;
    std::vector<std::string> names_;
    std::vector<tasks::TaskCompletionSource<>> unanswered_;
};

// The environment the game reaches; a LocalServicesEnvironment until another is set.
class ServicesEnvironment {
public:
    static sys::Ref<IServicesEnvironment> Current();
    // Null restores a fresh stand-in.
    static void SetCurrent(sys::Ref<IServicesEnvironment> environment);
};

} // namespace services
