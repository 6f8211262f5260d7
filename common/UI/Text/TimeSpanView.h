// A duration shown as two units ("3h 4m"), optionally counting down once a second in real time,
// with extra format arguments after the duration. Re-enabled, it shows (and counts down) the
// time left of the last request rather than the span first given.
#pragma once

#include "UI/Text/TextViewBase.h"
#include "engine/Routine.h"
#include "system/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

namespace Kavo::UI {

// The designer-set fields of TimeSpanView, copied whole with its object.
struct TimeSpanViewSettings {
    bool autoTickDown = false;
    bool operator==(const TimeSpanViewSettings&) const = default;
};

class TimeSpanView : public TextViewBase, public TimeSpanViewSettings {
public:
    struct Context {
        sys::TimeSpan timeSpan;
        std::string format;
        bool autoTickDown = false;
        std::vector<std::string> otherFormatArguments;
    };

    TimeSpanView() = default;
    TimeSpanView(const TimeSpanView& other)
        : sys::Object(other), TextViewBase(other), TimeSpanViewSettings(other) {}
    ENGINE_CLONEABLE(TimeSpanView)
    const TimeSpanViewSettings& Settings() const { return *this; }
    void SetSettings(const TimeSpanViewSettings& settings) {
        static_cast<TimeSpanViewSettings&>(*this) = settings;
    }

    // With the view's own format and countdown setting.
    void SetTimespan(sys::TimeSpan timeSpan, const std::vector<std::string>& arguments);
    void SetTimespan(sys::TimeSpan timeSpan, const std::string& formatString, bool autoTickDown,
                     const std::vector<std::string>& arguments);
    void SetTimespan(const Context& context);
    void SetFormatString(const std::string& formatString, std::int32_t argumentCount) {
        SetFormat(formatString, argumentCount);
    }
    void SetColor(engine::Color color) { SetTextColor(color); }
    // The text keeps its last value.
    void StopCounter();

    const std::optional<Context>& CurrentContext() const { return currentContext_; }
    bool IsCounting() const;

protected:
    void OnEnable() override;

private:
    void SetTimeSpanText(sys::TimeSpan timeSpan, const std::string& formatString,
                         const std::vector<std::string>& otherFormatArguments);
    engine::Routine Countdown(sys::TimeSpan timeSpan, std::string formatString,
                              std::vector<std::string> otherFormatArguments);
    static double Now();

    std::optional<Context> currentContext_;
    // Real time at which the current context was given, to resume from the time left.
    double contextSetAt_ = 0.0;
    engine::RoutineHandle countdown_;
    std::vector<sys::Any> argumentStrings_;
};

} // namespace Kavo::UI
