/*
 * Writes a language's name into the text view, which is looked up by Awake or SetLocaleName,
 * whichever runs first.
 */
#include "UI/Buttons/LocaleButtonHandler.h"

namespace Kavo::UI {

void LocaleButtonHandler::InitalizeHandler() {
    if (isInitalized_) {
        return;
    }
    textView_ = GetComponent<TextView>();
    isInitalized_ = true;
}

void LocaleButtonHandler::SetLocaleName(const std::string& localeName) {
    InitalizeHandler();
    localeName_ = localeName;
    if (textView_) {
        textView_->Set(localeName, 0);
    }
}

} // namespace Kavo::UI
