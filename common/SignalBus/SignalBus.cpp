#include "SignalBus/SignalBus.h"

#include <vector>

namespace Kavo::SignalBus {

void SignalBus::Dispose() {
    // A snapshot: an observer's release may reach back into the bus.
    std::vector<sys::Ref<rx::IDisposable>> all;
    for (auto& [type, subject] : subjects_) {
        all.push_back(subject);
    }
    for (auto& subject : all) {
        subject->Dispose();
    }
    subjects_.clear();
}

sys::Ref<rx::IDisposable> SignalBus::GetOrCreateSubject(sys::Type type, sys::Ref<rx::IDisposable> (*make)()) {
    if (auto* found = subjects_.find(type)) {
        return *found;
    }
    auto made = make();
    subjects_.insert(type, made);
    return made;
}

} // namespace Kavo::SignalBus
