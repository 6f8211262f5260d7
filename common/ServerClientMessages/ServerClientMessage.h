// One message the server left for the player, filled from its JSON object by member name.
#pragma once

#include "Database/DocumentValues.h"
#include "system/Object.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Kavo::ServerClientMessages {

class ServerClientMessage final : public sys::Object {
public:
    std::string id;
    bool isRead = false;
    std::string title;
    std::string content;
    std::string imageUrl;
    Database::DocumentDictionary data;
    bool isPushNotification = false;
    std::string type;
    std::int64_t creationTimestampInMilliseconds = 0;

    // The message `json` describes, or an error: it must be an object with a non-empty text `id`
    // and an integer `creationTimestampInMilliseconds`; members it holds must be of their type;
    // members it lacks take their defaults.
    static bool TryRead(const nlohmann::json& json, ServerClientMessage& out, std::string& error);
};

} // namespace Kavo::ServerClientMessages
