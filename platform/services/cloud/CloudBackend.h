// The cloud back-end the game reaches: its app (the dependency check), analytics, authentication
// and callable functions. Until others are set, local stand-ins that only record (no file).
#pragma once

#include "services/cloud/CloudAnalytics.h"
#include "services/cloud/CloudApp.h"
#include "services/cloud/CloudAuth.h"
#include "services/cloud/CloudFunctions.h"

namespace services {

class CloudBackend {
public:
    static ICloudApp& App();
    static sys::Ref<ICloudApp> AppRef();
    static ICloudAnalytics& Analytics();
    static sys::Ref<ICloudAnalytics> AnalyticsRef();
    static ICloudAuth& Auth();
    static sys::Ref<ICloudAuth> AuthRef();
    static sys::Ref<ICloudFunctions> FunctionsRef();
    // Null restores the default stand-in.
    static void SetApp(sys::Ref<ICloudApp> app);
    static void SetAnalytics(sys::Ref<ICloudAnalytics> analytics);
    static void SetAuth(sys::Ref<ICloudAuth> auth);
    static void SetFunctions(sys::Ref<ICloudFunctions> functions);
};

} // namespace services
