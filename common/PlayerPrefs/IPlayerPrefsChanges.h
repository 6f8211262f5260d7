// What a key test needs of the stored-settings controller: whether a key is stored, and the signal
// raised with the key after every write made through the controller.
#pragma once

#include "rx/Core.h"

#include <string>

namespace Kavo::PlayerPrefs {

class IPlayerPrefsChanges : public virtual sys::Object {
public:
    virtual bool HasKey(const std::string& key) const = 0;
    // Subscribing adds a listener; disposing the subscription removes it.
    virtual sys::Ref<rx::IObservable<std::string>> OnPlayerPrefsChanged() = 0;
};

} // namespace Kavo::PlayerPrefs
