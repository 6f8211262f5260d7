/*
 * Converts between untyped document values and JSON in both directions. ToJson and FromJson
 * recurse through dictionaries and lists, and ToJson throws on a type it does not know. The typed
 * readers never reject a value of the wrong kind but fall back to a default, so a malformed field
 * cannot break whoever follows it.
 */
#include "Database/DocumentValues.h"

#include "system/Exceptions.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Kavo::Database {

using Json = nlohmann::json;

namespace {
// JSON has no form for NaN or infinity, so they are refused here; the original value is passed
// along for the message.
Json Number(double value, const sys::Any& original) {
    if (!std::isfinite(value)) {
        throw sys::ArgumentException("The value " + original.ToString() +
                                     " cannot be stored in the database.");
    }
    return Json(value);
}
} // namespace

Json ToJson(const sys::Any& value) {
    if (value.IsNull()) {
        return Json();
    }
    if (bool b = false; value.TryGet<bool>(b)) {
        return Json(b);
    }
    if (int32_t i = 0; value.TryGet<int32_t>(i)) {
        return Json(i);
    }
    if (int64_t l = 0; value.TryGet<int64_t>(l)) {
        return Json(l);
    }
    // Widening to Double exposes the Single's rounding: 0.1f is stored as about 0.100000001490116.
    if (float f = 0; value.TryGet<float>(f)) {
        return Number(f, value);
    }
    if (double d = 0; value.TryGet<double>(d)) {
        return Number(d, value);
    }
    if (std::string s; value.TryGet<std::string>(s)) {
        return Json(std::move(s));
    }
    // The "o" format keeps the fraction of a second and the offset, so ReadTimestamp can restore
    // the same moment.
    if (sys::DateTimeOffset t; value.TryGet<sys::DateTimeOffset>(t)) {
        return Json(t.ToString("o"));
    }
    if (DocumentDictionary dictionary; value.TryGet<DocumentDictionary>(dictionary)) {
        Json out = Json::object();
        for (const auto& [key, item] : dictionary) {
            out[key] = ToJson(item);
        }
        return out;
    }
    if (DocumentList list; value.TryGet<DocumentList>(list)) {
        Json out = Json::array();
        for (const auto& item : list) {
            out.push_back(ToJson(item));
        }
        return out;
    }
    throw sys::ArgumentException("A value of type '" + value.GetType().Name() +
                                 "' cannot be stored in the database.");
}

sys::Any FromJson(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
        // Above the Int64 range a Double is the closest fit, at the cost of exact digits:
        // 9223372036854775809 becomes 9223372036854775808.0.
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
            return value.get<double>();
        }
        const auto wide = value.get<int64_t>();
        // The narrowest type wins whatever was written: 2147483647 gives an Int32, 2147483648 an
        // Int64, and an Int64 of 5 comes back as an Int32.
        if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(wide);
        }
        return wide;
    }
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return value.get<std::string>();
    case Json::value_t::object:
        return ReadDictionary(value);
    case Json::value_t::array:
        return ReadList(value);
    default:
        return sys::Any();
    }
}

int32_t ReadInt(const Json& value) {
    if (!value.is_number()) {
        return 0;
    }
    // A Double holds each Int32 exactly, so whole numbers in range pass unchanged: 3.0 reads as 3,
    // while 3.5 and 2147483648 read as 0. The range test must come before the cast, because
    // converting an out-of-range floating value to an integer is undefined.
    const double number = value.get<double>();
    if (number != std::floor(number) || number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max()) {
        return 0;
    }
    return value.is_number_float() ? static_cast<int32_t>(number)
                                   : static_cast<int32_t>(value.get<int64_t>());
}

std::string ReadString(const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

sys::DateTimeOffset ReadTimestamp(const Json& value) {
    if (value.is_string()) {
        return sys::DateTimeOffset::TryParse(value.get<std::string>())
            .value_or(sys::DateTimeOffset::MinValue());
    }
    // Milliseconds outside the range of dates throw, and the empty catch lets them fall through to
    // the minimum date.
    if (value.is_number_integer()) {
        try {
            return sys::DateTimeOffset::FromUnixTimeMilliseconds(value.get<int64_t>());
        } catch (const sys::ArgumentException&) {
        }
    }
    return sys::DateTimeOffset::MinValue();
}

bool ReadBool(const Json& value) {
    return value.is_boolean() && value.get<bool>();
}

DocumentDictionary ReadDictionary(const Json& value) {
    DocumentDictionary out;
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            out.emplace(key, FromJson(item));
        }
    }
    return out;
}

DocumentList ReadList(const Json& value) {
    DocumentList out;
    if (value.is_array()) {
        for (const auto& item : value) {
            out.push_back(FromJson(item));
        }
    }
    return out;
}

} // namespace Kavo::Database
