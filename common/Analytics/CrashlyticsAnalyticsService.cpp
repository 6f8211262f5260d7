/*
 * Writes the names of analytics events to a crash reporter's log, dropping parameter names and
 * values. Direct calls pick their reporter through Reporter(), while a change subscription makes
 * the same choice from its own copy of the reference, so it does not depend on this object. The
 * user id is the one other thing passed on.
 */
#include "Analytics/CrashlyticsAnalyticsService.h"

#include "system/Exceptions.h"

namespace Kavo::Analytics {

CrashlyticsAnalyticsService::CrashlyticsAnalyticsService(sys::Ref<services::ICrashReporter> reporter)
    : reporter_(std::move(reporter)) {}

// A fixed reporter wins. Without one, Current() is asked again on each call and not cached, so a
// reporter installed later is picked up.
services::ICrashReporter& CrashlyticsAnalyticsService::Reporter() const {
    return reporter_ ? *reporter_ : services::CrashReporting::Current();
}

void CrashlyticsAnalyticsService::LogEvent(const std::string& name) {
    Reporter().Log(name);
}

void CrashlyticsAnalyticsService::LogEvent(const std::string& name, const std::string&, std::int32_t) {
    Reporter().Log(name);
}

void CrashlyticsAnalyticsService::LogEvent(const std::string& name, const std::string&, std::int64_t) {
    Reporter().Log(name);
}

void CrashlyticsAnalyticsService::LogEvent(const std::string& name, const std::string&, double) {
    Reporter().Log(name);
}

void CrashlyticsAnalyticsService::LogEvent(const std::string& name, const std::string&, const std::string&) {
    Reporter().Log(name);
}

// An event with ten attributes and one with none leave the same line.
void CrashlyticsAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters&) {
    Reporter().Log(name);
}

sys::Ref<rx::IDisposable>
CrashlyticsAnalyticsService::LogChangeEvents(const std::string& name, const std::string&,
                                             const sys::Ref<rx::IObservable<std::int32_t>>& observable) {
    if (!observable) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'observable')");
    }
    // Captures the reference and not `this`, so the handle may outlive the service. A null
    // reference is resolved per value, as in Reporter().
    return observable->Subscribe([reporter = reporter_, name](const std::int32_t&) {
        (reporter ? *reporter : services::CrashReporting::Current()).Log(name);
    });
}

void CrashlyticsAnalyticsService::SetEnabled(const std::string& userId) {
    Reporter().SetUserId(userId);
}

// Empty on purpose, as are the overrides below: the interface requires them, and a composite calls
// them on each of its back-ends.
void CrashlyticsAnalyticsService::LogPurchaseSuccessEvent(const sys::Ref<services::Product>&,
                                                          const AnalyticsParameters&, bool) {}

void CrashlyticsAnalyticsService::LogPurchaseFailedEvent(const sys::Ref<services::Product>&,
                                                         const AnalyticsParameters&, bool) {}

void CrashlyticsAnalyticsService::LogAdRevenuePaid(const std::string&, const std::string&, const std::string&,
                                                   double, const std::optional<AnalyticsParameters>&) {}

void CrashlyticsAnalyticsService::LogRateAppEvent(bool) {}

} // namespace Kavo::Analytics
