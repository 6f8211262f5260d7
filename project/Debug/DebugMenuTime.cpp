/*
 * Shows the clock and lets the tester change the time scale or request a clock shift. OnEnable
 * fills the inputs with the current values and connects the buttons, Update refreshes the time
 * text, and OnDisable disconnects the buttons. A new time scale takes effect at once, while
 * applying hours ends the run.
 */
#include "Debug/DebugMenuTime.h"

#include "TimeProvider/TimeProvider.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "system/NumberFormatting.h"
#include "system/Parse.h"
#include "system/Weakly.h"

#include <cstdint>

namespace Kavo::Template::DebugControls {

// Gives the concrete provider, which the debug offset calls need, or null when the asset is unset,
// has no value or holds another kind of provider.
sys::Ref<TimeProviders::TimeProvider> DebugMenuTime::Provider() const {
    if (!settings.timeProvider || !settings.timeProvider->HasValue()) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<TimeProviders::TimeProvider>(settings.timeProvider->Value());
}

void DebugMenuTime::OnEnable() {
    if (auto provider = Provider(); provider && settings.debugHoursInput) {
        settings.debugHoursInput->SetText(sys::ToString(provider->DebugSystemTimeOffset().TotalHours()));
    }
    if (settings.debugTimeScaleInput) {
        settings.debugTimeScaleInput->SetText(sys::ToString(engine::Time::TimeScale()));
    }
    if (settings.applyDebugHoursButton) {
        // Added on each enable, so OnDisable has to clear them; otherwise one click after a second
        // enable would apply twice.
        buttonSubscriptions_.Add(settings.applyDebugHoursButton->OnClickAsObservable()->Subscribe(
            sys::Weakly(*this, [](DebugMenuTime& self, const rx::Unit&) { self.ApplyDebugHours(); })));
    }
    if (settings.applyDebugTimeScaleButton) {
        buttonSubscriptions_.Add(settings.applyDebugTimeScaleButton->OnClickAsObservable()->Subscribe(
            sys::Weakly(*this, [](DebugMenuTime& self, const rx::Unit&) { self.ApplyDebugTimeScale(); })));
    }
}

void DebugMenuTime::OnDisable() {
    // Clear disposes the subscriptions but leaves the container usable for the next OnEnable,
    // which Dispose would not.
    buttonSubscriptions_.Clear();
}

// Reads the value without the cast in Provider(), since the current time needs nothing from the
// concrete type.
void DebugMenuTime::Update() {
    auto provider =
        settings.timeProvider && settings.timeProvider->HasValue() ? settings.timeProvider->Value() : nullptr;
    if (!provider || !settings.timeTextView) {
        return;
    }
    // The view's format needs two slots: 0 for local time and 1 for UTC.
    settings.timeTextView->Set(sys::Any(provider->GetNow()), 0);
    settings.timeTextView->Set(sys::Any(provider->GetNowUTC()), 1);
}

void DebugMenuTime::ApplyDebugHours() {
    std::int32_t hours = 0;
    // Text that is not a whole number returns here, before the quit, so a typing mistake does not
    // end the run.
    if (!settings.debugHoursInput ||
        !sys::TryParse<std::int32_t>(settings.debugHoursInput->GetText(), sys::CultureInfo::CurrentCulture(),
                                     hours)) {
        return;
    }
    if (auto provider = Provider()) {
        provider->DebugSetSystemTimeOffset(sys::TimeSpan::FromHours(hours));
    }
    Quit();
}

void DebugMenuTime::ApplyDebugTimeScale() {
    float scale = 0.0f;
    // Text that does not parse leaves the current scale as it was.
    if (settings.debugTimeScaleInput && sys::TryParse<float>(settings.debugTimeScaleInput->GetText(),
                                                             sys::CultureInfo::CurrentCulture(), scale)) {
        engine::Time::SetTimeScale(scale);
    }
}

void DebugMenuTime::Quit() {
    engine::Application::Quit();
}

} // namespace Kavo::Template::DebugControls
