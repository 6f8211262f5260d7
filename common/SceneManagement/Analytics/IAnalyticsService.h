// The analytics front that scene management logs page and pop-up events to. Only the two event
// forms used here; the service and its back-ends come with the platform services.
#pragma once

#include "system/Any.h"
#include "system/OrderedMap.h"

#include <string>

namespace Kavo::Analytics {

using AnalyticsParameters = sys::OrderedMap<std::string, sys::Any>;

class IAnalyticsService : public virtual sys::Object {
public:
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& attributes) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
};

} // namespace Kavo::Analytics
