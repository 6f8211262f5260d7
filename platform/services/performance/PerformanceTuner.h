// The platform's frame-time telemetry service: started once, it reports each upload of its
// telemetry. LocalPerformanceTuner stands in for it: its start answers a scripted code name ("OK"
// by default) and a test raises uploads by hand.
#pragma once

#include "rx/Subject.h"

#include <cstdint>
#include <string>

namespace services {

class IPerformanceTuner : public virtual sys::Object {
public:
    // The start's error code name; "OK" when it started.
    virtual std::string Start() = 0;
    // The request name of each telemetry upload.
    virtual sys::Ref<rx::IObservable<std::string>> OnUploadLog() = 0;
};

class LocalPerformanceTuner final : public IPerformanceTuner {
public:
    std::string Start() override {
        ++starts_;
        return startCode_;
    }
    sys::Ref<rx::IObservable<std::string>> OnUploadLog() override { return uploads_; }

    void SetStartCode(std::string code) { startCode_ = std::move(code); }
    void RaiseUpload(const std::string& requestName) { uploads_->OnNext(requestName); }
    std::int32_t StartCount() const { return starts_; }

private:
    std::string startCode_ = "OK";
    std::int32_t starts_ = 0;
    sys::Ref<rx::Subject<std::string>> uploads_ = sys::MakeRef<rx::Subject<std::string>>();
};

} // namespace services
