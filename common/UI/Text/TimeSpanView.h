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

class TimeSpanView : public TextViewBase {
public:
    struct Context {
        sys::TimeSpan timeSpan;
        std::string format;
        bool autoTickDown = false;
        std::vector<std::string> otherFormatArguments;
    };

    TimeSpanView() = default;
    TimeSpanView(const TimeSpanView& other)
        : sys::Object(other), TextViewBase(other), autoTickDown(other.autoTickDown) {}
    ENGINE_CLONEABLE(TimeSpanView)

    bool autoTickDown = false;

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
