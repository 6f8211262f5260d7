/*
 * Writes the version into slot 0 once, on waking; without a text view it does nothing.
 */
#include "UI/Text/VersionText.h"

#include "engine/Application.h"

namespace Kavo::UI {

void VersionText::Awake() {
    if (!textView) {
        textView = GetComponent<TextView>();
    }
    if (textView) {
        textView->Set(engine::Application::Version(), 0);
    }
}

} // namespace Kavo::UI
