// The values a database document holds: untyped values, dictionaries from text to them and lists
// of them, and how they map to the database's JSON. Numbers read back as Int32 when they fit
// (else Int64) or Double; a timestamp is stored as its round-trip text and reads back as text
// inside dictionaries and lists.
#pragma once

#include "system/Any.h"
#include "system/DateTimeOffset.h"

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Kavo::Database {

using DocumentDictionary = std::map<std::string, sys::Any>;
using DocumentList = std::vector<sys::Any>;

// Null, bool, Int32, Int64, Single and Double (finite), String, DateTimeOffset, DocumentDictionary
// and DocumentList, nested freely. ArgumentException for anything else.
nlohmann::json ToJson(const sys::Any& value);
sys::Any FromJson(const nlohmann::json& value);

// A field read as one type: a stored value of another type (or none) reads as the type's default.
int32_t ReadInt(const nlohmann::json& value);
std::string ReadString(const nlohmann::json& value);
// Round-trip text, or Unix milliseconds (the server's own timestamps).
sys::DateTimeOffset ReadTimestamp(const nlohmann::json& value);
bool ReadBool(const nlohmann::json& value);
DocumentDictionary ReadDictionary(const nlohmann::json& value);
DocumentList ReadList(const nlohmann::json& value);

} // namespace Kavo::Database
