/*
 * Runs one endless routine that rewrites argument 0 of the text view with a growing row of dots.
 * Start reads the base text once, before the routine writes, so the dots never become part of it.
 */
#include "UI/Text/TextTrailingDotsAnimator.h"

#include "tasks/Awaitables.h"

namespace Kavo::UI {

void TextTrailingDotsAnimator::Start() {
    if (!textView) {
        textView = GetComponent<TextView>();
    }
    text_ = textView->GetText();
    routine_ = StartRoutine(Animate());
}

void TextTrailingDotsAnimator::OnDestroy() {
    if (routine_) {
        StopRoutine(routine_);
        routine_ = nullptr;
    }
}

engine::Routine TextTrailingDotsAnimator::Animate() {
    while (true) {
        std::string shown = textView->IsFormatStringInUse() ? std::string() : text_;
        textView->Set(shown, 0);
        co_await tasks::Delay(intervalTimeSeconds);
        // With 3 dots and 0.5 s the cycle has four steps and lasts 2 s.
        for (std::int32_t i = 0; i < trailingDots; ++i) {
            shown += '.';
            textView->Set(shown, 0);
            co_await tasks::Delay(intervalTimeSeconds);
        }
    }
}

} // namespace Kavo::UI
