// The cloud back-end's app: the check-and-fix of the client libraries it depends on, which the
// start-up awaits. LocalCloudApp stands in for it: each check answers as scripted (a status on a
// later frame, a failure, or never), and the checks asked for are counted.
#pragma once

#include "system/Object.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace services {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// The status's name as logs show it ("Available", "UnavailableMissing", ...).
const char* DependencyStatusName(DependencyStatus status);

class ICloudApp : public virtual sys::Object {
public:
    // Completes on the main loop with the status of the dependencies.
    virtual tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

class LocalCloudApp final : public ICloudApp {
public:
    enum class Outcome { Answer, Fail, NeverAnswer };

    // How every later check answers; by default Available one frame after it is asked.
    struct Script {
        Outcome outcome = Outcome::Answer;
        DependencyStatus status = DependencyStatus::Available;
        // Frames between the request and the answer or failure (0: at once).
        std::int32_t frames = 1;
        // The message of the InvalidOperationException a failing check ends with.
        std::string failure = "Dependency check failed";
    };

    void SetScript(Script script) { script_ = std::move(script); }
    void AnswerWith(DependencyStatus status, std::int32_t frames = 1) {
        script_ = Script{Outcome::Answer, status, frames, {}};
    }
    void FailWith(std::string message, std::int32_t frames = 1) {
        script_ = Script{Outcome::Fail, DependencyStatus::UnavailableOther, frames, std::move(message)};
    }
    void NeverAnswer() { script_ = Script{Outcome::NeverAnswer, DependencyStatus::UnavailableOther, 0, {}}; }

    tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;

    std::int32_t CheckCount() const { return checkCount_; }

private:
    Script script_;
    std::int32_t checkCount_ = 0;
    // Checks that never answer stay pending here for as long as the app lives.
    std::vector<tasks::TaskCompletionSource<DependencyStatus>> unanswered_;
};

} // namespace services
