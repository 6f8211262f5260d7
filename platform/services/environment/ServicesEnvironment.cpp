/*
 * Answers each start of the services from a script and keeps the one environment that callers
 * share. A start first records the name asked for, then returns either a task left pending here or
 * a coroutine that waits, then finishes or throws.
 */
#include "services/environment/ServicesEnvironment.h"

#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

namespace services {

namespace {

// The text is taken by value, so a start already waiting keeps its own failure message when
// SetOutcome changes the script.
tasks::Task<> Answer(std::int32_t frames, bool fail, std::string failure) {
    if (frames > 0) {
        co_await tasks::DelayFrame(frames);
    }
    if (fail) {
        throw sys::InvalidOperationException(failure);
    }
}

sys::Ref<IServicesEnvironment>& CurrentSlot() {
    static sys::Ref<IServicesEnvironment> current = sys::MakeRef<LocalServicesEnvironment>();
    return current;
}

} // namespace

tasks::Task<> LocalServicesEnvironment::InitializeAsync(const std::string& environmentName) {
    names_.push_back(environmentName);
    if (outcome_ == Outcome::NeverAnswer) {
        unanswered_.emplace_back();
        return unanswered_.back().Task();
    }
    return Answer(frames_, outcome_ == Outcome::Fail, failure_);
}

sys::Ref<IServicesEnvironment> ServicesEnvironment::Current() {
    return CurrentSlot();
}

void ServicesEnvironment::SetCurrent(sys::Ref<IServicesEnvironment> environment) {
    CurrentSlot() = environment ? std::move(environment) : sys::MakeRef<LocalServicesEnvironment>();
}

} // namespace services
