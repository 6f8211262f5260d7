// While other input is blocked, a tap on the blocker goes on to the pointed-at or highlighted
// control: the first click handler in the anchor or its children, when the tap is inside it.
#pragma once

#include "Onboarding/OnboardingPointer.h"
#include "engine/EventSystem.h"

namespace Kavo::Onboarding {

// True when the anchor took the tap.
bool PassTapThrough(const ReactiveTransform& anchor, engine::PointerEventData& eventData);

} // namespace Kavo::Onboarding
