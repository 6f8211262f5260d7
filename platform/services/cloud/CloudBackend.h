// The cloud back-end the game reaches: its app (the dependency check) and its analytics. Until
// others are set, local stand-ins that only record (no file).
#pragma once

#include "services/cloud/CloudAnalytics.h"
#include "services/cloud/CloudApp.h"

namespace services {

class CloudBackend {
public:
    static ICloudApp& App();
    static sys::Ref<ICloudApp> AppRef();
    static ICloudAnalytics& Analytics();
    static sys::Ref<ICloudAnalytics> AnalyticsRef();
    // Null restores the default stand-in.
    static void SetApp(sys::Ref<ICloudApp> app);
    static void SetAnalytics(sys::Ref<ICloudAnalytics> analytics);
};

} // namespace services
