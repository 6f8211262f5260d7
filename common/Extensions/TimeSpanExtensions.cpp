#include "Extensions/TimeSpanExtensions.h"

namespace Kavo::Extensions {

namespace {

std::string Units(int first, const char* firstUnit, int second, const char* secondUnit) {
    std::string text = std::to_string(first);
    text += firstUnit;
    text += ' ';
    text += std::to_string(second);
    text += secondUnit;
    return text;
}

} // namespace

std::string TimeSpanExtensions::Format(sys::TimeSpan timeSpan) {
    // Showing the magnitude of a negative span's seconds would read as time still to wait.
    if (timeSpan < sys::TimeSpan::Zero()) {
        return "0s";
    }
    if (timeSpan.TotalDays() >= 1.0) {
        return Units(timeSpan.Days(), "d", timeSpan.Hours(), "h");
    }
    if (timeSpan.TotalHours() >= 1.0) {
        return Units(timeSpan.Hours(), "h", timeSpan.Minutes(), "m");
    }
    if (timeSpan.TotalMinutes() >= 1.0) {
        return Units(timeSpan.Minutes(), "m", timeSpan.Seconds(), "s");
    }
    return std::to_string(timeSpan.Seconds()) + "s";
}

} // namespace Kavo::Extensions
