#include "services/cloud/CloudFunctions.h"

#include "tasks/Awaitables.h"

namespace services {

struct LocalCloudFunctions::State {
    std::map<std::string, Handler> handlers;
    std::vector<Call> calls;
    std::int32_t delayFrames = 1;
};

namespace {

tasks::Task<CallableData> Answer(std::shared_ptr<LocalCloudFunctions::State> state, std::string name,
                                 CallableData data, std::int32_t frames) {
    if (frames > 0) {
        co_await tasks::DelayFrame(frames);
    }
    auto it = state->handlers.find(name);
    if (it == state->handlers.end()) {
        throw FunctionsException("NOT_FOUND");
    }
    co_return it->second(data);
}

class LocalCallable final : public IHttpsCallable {
public:
    LocalCallable(std::shared_ptr<LocalCloudFunctions::State> state, std::string name)
        : state_(std::move(state)), name_(std::move(name)) {}
    tasks::Task<CallableData> CallAsync(CallableData data) override {
        state_->calls.push_back({name_, data});
        return Answer(state_, name_, std::move(data), state_->delayFrames);
    }

private:
    std::shared_ptr<LocalCloudFunctions::State> state_;
    std::string name_;
};

} // namespace

LocalCloudFunctions::LocalCloudFunctions() : state_(std::make_shared<State>()) {}

sys::Ref<IHttpsCallable> LocalCloudFunctions::GetHttpsCallable(const std::string& name) {
    return sys::MakeRef<LocalCallable>(state_, name);
}

void LocalCloudFunctions::Register(const std::string& name, Handler handler) {
    state_->handlers[name] = std::move(handler);
}

void LocalCloudFunctions::SetDelayFrames(std::int32_t frames) {
    if (frames < 0) {
        throw sys::ArgumentOutOfRangeException("frames");
    }
    state_->delayFrames = frames;
}

const std::vector<LocalCloudFunctions::Call>& LocalCloudFunctions::Calls() const {
    return state_->calls;
}

} // namespace services
