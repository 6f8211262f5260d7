#include "services/cloud/CloudBackend.h"

namespace services {

namespace {
sys::Ref<ICloudApp>& AppSlot() {
    static sys::Ref<ICloudApp> current = sys::MakeRef<LocalCloudApp>();
    return current;
}
sys::Ref<ICloudAnalytics>& AnalyticsSlot() {
    static sys::Ref<ICloudAnalytics> current = sys::MakeRef<LocalCloudAnalytics>();
    return current;
}
sys::Ref<ICloudAuth>& AuthSlot() {
    static sys::Ref<ICloudAuth> current = sys::MakeRef<LocalCloudAuth>();
    return current;
}
sys::Ref<ICloudFunctions>& FunctionsSlot() {
    static sys::Ref<ICloudFunctions> current = sys::MakeRef<LocalCloudFunctions>();
    return current;
}
} // namespace

ICloudApp& CloudBackend::App() {
    return *AppSlot();
}
sys::Ref<ICloudApp> CloudBackend::AppRef() {
    return AppSlot();
}
ICloudAnalytics& CloudBackend::Analytics() {
    return *AnalyticsSlot();
}
sys::Ref<ICloudAnalytics> CloudBackend::AnalyticsRef() {
    return AnalyticsSlot();
}
void CloudBackend::SetApp(sys::Ref<ICloudApp> app) {
    AppSlot() = app ? std::move(app) : sys::MakeRef<LocalCloudApp>();
}
void CloudBackend::SetAnalytics(sys::Ref<ICloudAnalytics> analytics) {
    AnalyticsSlot() = analytics ? std::move(analytics) : sys::MakeRef<LocalCloudAnalytics>();
}
ICloudAuth& CloudBackend::Auth() {
    return *AuthSlot();
}
sys::Ref<ICloudAuth> CloudBackend::AuthRef() {
    return AuthSlot();
}
sys::Ref<ICloudFunctions> CloudBackend::FunctionsRef() {
    return FunctionsSlot();
}
void CloudBackend::SetAuth(sys::Ref<ICloudAuth> auth) {
    AuthSlot() = auth ? std::move(auth) : sys::MakeRef<LocalCloudAuth>();
}
void CloudBackend::SetFunctions(sys::Ref<ICloudFunctions> functions) {
    FunctionsSlot() = functions ? std::move(functions) : sys::MakeRef<LocalCloudFunctions>();
}

} // namespace services
