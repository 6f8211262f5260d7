// The device clock in the local zone, shifted by a fixed server offset.
#pragma once

#include "TimeProvider/ITimeProvider.h"

#include <memory>
#include <string>

namespace Kavo::TimeProviders {

class TimeProvider : public ITimeProvider {
public:
    // The name of a stored setting for a debug clock shift (nothing reads or writes it).
    static inline const std::string DebugSystemTimeOffsetPlayerPrefsKey = "DebugSystemTimeOffset";

    explicit TimeProvider(float serverTimeOffsetInSeconds);

    sys::TimeSpan DebugSystemTimeOffset() const { return offsets_->debug; }
    void SetDebugSystemTimeOffset(sys::TimeSpan offset) { offsets_->debug = offset; }
    // Accepted and ignored: the debug menu calls it and then quits.
    void DebugSetSystemTimeOffset(sys::TimeSpan systemTimeOffset);

    // Local now plus the debug and server offsets, at the local offset.
    sys::DateTimeOffset GetNow() override;
    sys::DateTimeOffset GetNowUTC() override;
    sys::TimeSpan GetTimeUntilMidnight() override;
    sys::TimeSpan GetTimeUntilMidnightUTC() override;
    tasks::Task<> WaitUntilNextDay(tasks::CancellationToken cancellationToken) override;
    bool IsToday(const sys::DateTimeOffset& date) override;
    bool IsOtherDayInFuture(const sys::DateTimeOffset& date) override;
    bool IsOtherDayInPast(const sys::DateTimeOffset& date) override;

private:
    // Shared with running waits, which may outlive the provider.
    struct Offsets {
        sys::TimeSpan server;
        sys::TimeSpan debug;
    };
    static sys::DateTimeOffset Now(const Offsets& offsets);

    std::shared_ptr<Offsets> offsets_;
};

// A fixed, settable now (12:00 local on 1 January 2023 until set); it never advances by itself.
class FakeTimeProvider : public ITimeProvider {
public:
    FakeTimeProvider();

    void SetFakeNow(const sys::DateTimeOffset& date) { *fakeNowDate_ = date; }

    sys::DateTimeOffset GetNow() override;
    sys::DateTimeOffset GetNowUTC() override;
    sys::TimeSpan GetTimeUntilMidnight() override;
    sys::TimeSpan GetTimeUntilMidnightUTC() override;
    tasks::Task<> WaitUntilNextDay(tasks::CancellationToken cancellationToken) override;
    bool IsToday(const sys::DateTimeOffset& date) override;
    bool IsOtherDayInFuture(const sys::DateTimeOffset& date) override;
    bool IsOtherDayInPast(const sys::DateTimeOffset& date) override;

private:
    std::shared_ptr<sys::DateTimeOffset> fakeNowDate_;
};

} // namespace Kavo::TimeProviders
