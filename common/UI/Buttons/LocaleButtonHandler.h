// Shows the name of a language on a language-menu button.
#pragma once

#include "UI/Text/TextView.h"

#include <string>

namespace Kavo::UI {

class LocaleButtonHandler : public engine::Behaviour {
public:
    LocaleButtonHandler() = default;
    LocaleButtonHandler(const LocaleButtonHandler& other) : sys::Object(other), engine::Behaviour(other) {}
    ENGINE_CLONEABLE(LocaleButtonHandler)

    const std::string& LocaleName() const { return localeName_; }
    void SetLocaleName(const std::string& localeName);
    // Looks the text view up on the same object once.
    void InitalizeHandler();

protected:
    void Awake() override { InitalizeHandler(); }

private:
    std::string localeName_;
    sys::Ref<TextView> textView_;
    bool isInitalized_ = false;
};

} // namespace Kavo::UI
