/*
 * Turns one JSON object into a message. TryRead checks the whole object first and only then fills
 * the output, so when it returns false, `out` is as it was and `error` holds the reason. Text and
 * Flag can therefore be lenient: once the type checks have passed, a member they read as empty or
 * false for lack of a value is missing or null.
 */
#include "ServerClientMessages/ServerClientMessage.h"

#include <nlohmann/json.hpp>

namespace Kavo::ServerClientMessages {

namespace {

using Json = nlohmann::json;

// Absent and null both pass: {"title": null} gives an empty title, while {"title": 5} fails with
// the wrong-type error for "title".
template <class Check> bool Member(const Json& json, const char* name, Check check, std::string& error) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null() || check(*it)) {
        return true;
    }
    error = std::string("member \"") + name + "\" has the wrong type";
    return false;
}

std::string Text(const Json& json, const char* name) {
    auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const Json& json, const char* name) {
    auto it = json.find(name);
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

bool ServerClientMessage::TryRead(const Json& json, ServerClientMessage& out, std::string& error) {
    if (!json.is_object()) {
        error = "not an object";
        return false;
    }
    const auto isText = [](const Json& v) { return v.is_string(); };
    const auto isFlag = [](const Json& v) { return v.is_boolean(); };
    if (!Member(json, "id", isText, error) || !Member(json, "title", isText, error) ||
        !Member(json, "content", isText, error) || !Member(json, "imageUrl", isText, error) ||
        !Member(json, "type", isText, error) || !Member(json, "isRead", isFlag, error) ||
        !Member(json, "isPushNotification", isFlag, error) ||
        !Member(
            json, "data", [](const Json& v) { return v.is_object(); }, error)) {
        return false;
    }
    // Member lets a missing or null id through; both read as empty text and stop here, as "" does.
    if (Text(json, "id").empty()) {
        error = "no \"id\"";
        return false;
    }
    auto time = json.find("creationTimestampInMilliseconds");
    // Unlike the members above, a null is refused here, and so is a number written with a
    // fraction, such as 5.0.
    if (time == json.end() || !time->is_number_integer()) {
        error = "no integer \"creationTimestampInMilliseconds\"";
        return false;
    }
    out.id = Text(json, "id");
    out.isRead = Flag(json, "isRead");
    out.title = Text(json, "title");
    out.content = Text(json, "content");
    out.imageUrl = Text(json, "imageUrl");
    auto data = json.find("data");
    out.data = data != json.end() ? Database::ReadDictionary(*data) : Database::DocumentDictionary{};
    out.isPushNotification = Flag(json, "isPushNotification");
    out.type = Text(json, "type");
    out.creationTimestampInMilliseconds = time->get<std::int64_t>();
    return true;
}

} // namespace Kavo::ServerClientMessages
