/*
 * Shows a duration through the base's render rule and can count it down with a routine. A request
 * is kept in currentContext_ with its arrival time, and the SetTimespan overload that takes a
 * Context shows it and starts Countdown if asked. OnEnable goes through the same overload with the
 * time left.
 */
#include "UI/Text/TimeSpanView.h"

#include "Extensions/TimeSpanExtensions.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tasks/Awaitables.h"

#include <cmath>

namespace Kavo::UI {

double TimeSpanView::Now() {
    return engine::Time::Clock().RealtimeSinceStartup();
}

void TimeSpanView::SetTimespan(sys::TimeSpan timeSpan, const std::vector<std::string>& arguments) {
    SetTimespan(timeSpan, format, autoTickDown, arguments);
}

void TimeSpanView::SetTimespan(sys::TimeSpan timeSpan, const std::string& formatString, bool tickDown,
                               const std::vector<std::string>& arguments) {
    currentContext_ = Context{timeSpan, formatString, tickDown, arguments};
    contextSetAt_ = Now();
    SetTimespan(*currentContext_);
}

// Leaves currentContext_ and contextSetAt_ alone, so OnEnable can pass a shortened copy and still
// measure from the original request the next time.
void TimeSpanView::SetTimespan(const Context& context) {
    // An old countdown left running would write its own span over the new one.
    StopCounter();
    const std::size_t length = context.otherFormatArguments.size() + 1;
    if (argumentStrings_.size() != length) {
        argumentStrings_.assign(length, sys::Any());
    }
    SetTimeSpanText(context.timeSpan, context.format, context.otherFormatArguments);
    auto object = GetGameObject();
    if (context.autoTickDown && object && object->ActiveInHierarchy()) {
        countdown_ = StartRoutine(Countdown(context.timeSpan, context.format, context.otherFormatArguments));
    }
}

void TimeSpanView::StopCounter() {
    if (countdown_) {
        StopRoutine(countdown_);
        countdown_ = nullptr;
    }
}

bool TimeSpanView::IsCounting() const {
    // The handle stays set after Countdown returns, so a non-null handle alone does not mean
    // counting.
    return countdown_ && countdown_->IsRunning();
}

void TimeSpanView::OnEnable() {
    TextViewBase::OnEnable();
    if (!currentContext_) {
        return;
    }
    Context resumed = *currentContext_;
    if (resumed.autoTickDown) {
        // A request of 60 s, re-enabled 25 s after it was made, resumes at 35 s. A span that has
        // run out turns negative, and Countdown then ends at zero on its first pass.
        resumed.timeSpan = resumed.timeSpan - sys::TimeSpan::FromSeconds(Now() - contextSetAt_);
    }
    SetTimespan(resumed);
}

void TimeSpanView::SetTimeSpanText(sys::TimeSpan timeSpan, const std::string& formatString,
                                   const std::vector<std::string>& otherFormatArguments) {
    std::string duration = Extensions::TimeSpanExtensions::Format(timeSpan);
    if (otherFormatArguments.empty()) {
        SetText(duration, 0);
        return;
    }
    if (argumentStrings_.size() != otherFormatArguments.size() + 1) {
        argumentStrings_.assign(otherFormatArguments.size() + 1, sys::Any());
    }
    argumentStrings_[0] = sys::Any(std::move(duration));
    for (std::size_t i = 0; i < otherFormatArguments.size(); ++i) {
        argumentStrings_[i + 1] = sys::Any(otherFormatArguments[i]);
    }
    // This empties the base's stored slots, so the text is rendered from argumentStrings_ instead.
    SetFormat(formatString, static_cast<std::int32_t>(otherFormatArguments.size() + 1));
    SetText(format, argumentStrings_);
}

// Takes the strings by value because the routine outlives the call that started it.
engine::Routine TimeSpanView::Countdown(sys::TimeSpan timeSpan, std::string formatString,
                                        std::vector<std::string> otherFormatArguments) {
    const double start = Now();
    const float fraction = std::fmod(static_cast<float>(timeSpan.TotalSeconds()), 1.0f);
    co_await tasks::Delay(fraction > 0.0f ? fraction : 0.0f, tasks::DelayType::Realtime);
    timeSpan = timeSpan - sys::TimeSpan::FromSeconds(fraction);
    while (true) {
        // Read from the clock rather than counted in ticks, so late wake-ups do not add up.
        const sys::TimeSpan elapsed = sys::TimeSpan::FromSeconds(Now() - start);
        if (elapsed >= timeSpan) {
            SetTimeSpanText(sys::TimeSpan::Zero(), formatString, otherFormatArguments);
            co_return;
        }
        SetTimeSpanText(timeSpan - elapsed, formatString, otherFormatArguments);
        co_await tasks::Delay(1.0, tasks::DelayType::Realtime);
    }
}

} // namespace Kavo::UI
