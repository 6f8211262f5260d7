/*
 * Fills a pointer in one call, replacing all its fields so that a reused object keeps nothing old;
 * text without arguments skips formatting, so braces in it stay as written.
 */
#include "Onboarding/OnboardingPointer.h"

#include "system/Format.h"

#include <utility>

namespace Kavo::Onboarding {

void OnboardingPointer::Set(ReactiveTransform sceneAnchor, float angleFromAnchor,
                            engine::Vector2 offsetFromAnchor, const std::string& text, bool blockOtherInput,
                            const std::vector<sys::Any>& textArguments) {
    sceneAnchor_ = std::move(sceneAnchor);
    angleFromAnchor_ = angleFromAnchor;
    offsetFromAnchor_ = offsetFromAnchor;
    text_ = textArguments.empty() ? text : sys::Format(text, textArguments);
    blockOtherInput_ = blockOtherInput;
}

} // namespace Kavo::Onboarding
