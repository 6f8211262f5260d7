// The game's signal bus: one subject per signal type, made on first use, until Dispose.
#pragma once

#include "SignalBus/ISignalBus.h"
#include "system/OrderedMap.h"

#include <cstddef>

namespace Kavo::SignalBus {

class SignalBus : public ISignalBus, public rx::IDisposable {
public:
    SignalBus() = default;

    // Disposes every subject (their observers hear nothing further, not even a completion),
    // then forgets them; a later Fire or AsObservable starts over.
    void Dispose() override;

    // The number of signal types with a subject.
    std::size_t SubjectCount() const { return subjects_.size(); }

protected:
    sys::Ref<rx::IDisposable> GetOrCreateSubject(sys::Type type,
                                                 sys::Ref<rx::IDisposable> (*make)()) override;

private:
    sys::OrderedMap<sys::Type, sys::Ref<rx::IDisposable>> subjects_;
};

} // namespace Kavo::SignalBus

SYS_TYPE_BASES(Kavo::SignalBus::SignalBus, Kavo::SignalBus::ISignalBus, rx::IDisposable)
