#include "services/cloud/CloudApp.h"

#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

namespace services {

namespace {

tasks::Task<DependencyStatus> Answer(LocalCloudApp::Script script) {
    if (script.frames > 0) {
        co_await tasks::DelayFrame(script.frames);
    }
    if (script.outcome == LocalCloudApp::Outcome::Fail) {
        throw sys::InvalidOperationException(script.failure);
    }
    co_return script.status;
}

} // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

tasks::Task<DependencyStatus> LocalCloudApp::CheckAndFixDependenciesAsync() {
    ++checkCount_;
    if (script_.outcome == Outcome::NeverAnswer) {
        unanswered_.emplace_back();
        return unanswered_.back().Task();
    }
    return Answer(script_);
}

} // namespace services
