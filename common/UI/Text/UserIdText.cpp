/*
 * Writes each new id into slot 0 and, with a button set, subscribes its clicks.
 */
#include "UI/Text/UserIdText.h"

#include "engine/Application.h"

namespace Kavo::UI {

void UserIdText::OnModelChanged(const std::string& model) {
    if (!userIdTextView) {
        userIdTextView = GetComponent<TextView>();
    }
    userIdTextView->Set(model, 0);
    if (copyButton) {
        ModelSubscriptions().Add(copyButton->OnClickAsObservable()->Subscribe(
            [model](const rx::Unit&) { engine::Application::SetSystemCopyBuffer(model); }));
    }
}

} // namespace Kavo::UI
