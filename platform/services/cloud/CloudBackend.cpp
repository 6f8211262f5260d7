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

} // namespace services
