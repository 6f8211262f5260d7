// What the come-back notifications are: their device ids, channels, texts and delays, and the
// session count from which they reach the device.
#pragma once

#include "engine/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::LocalNotifications {

struct ChannelConfig {
    std::string Id;
    std::string Name;
    std::string Description;
};

class NotificationConfig : public sys::Object {
public:
    std::int32_t Id = 0;
    std::string Channel;
    std::string Title;
    std::string Body;
};

class ComeBackNotificationConfig final : public NotificationConfig {
public:
    std::int32_t ScheduleTimeInSeconds = 0;
};

class LocalNotificationsConfig final : public engine::Asset {
public:
    std::int32_t MinSessionCount = 0;
    std::vector<sys::Ref<ComeBackNotificationConfig>> ComeBackNotifications;
    std::vector<ChannelConfig> Channels;
};

} // namespace Kavo::LocalNotifications
