// The cloud realtime database as the client sees it: one JSON tree reached by "/"-separated
// paths, value listeners, and writes that complete once the server has applied them. A null or
// empty value is no value: writing one removes the field, and emptied parents go with it.
#pragma once

#include "rx/Core.h"
#include "system/Exceptions.h"
#include "tasks/Task.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace services {

// A write the database refused (the server's error text is the message).
class DatabaseException : public sys::Exception {
public:
    explicit DatabaseException(std::string message) : sys::Exception(std::move(message)) {}
    const char* KindName() const noexcept override { return "DatabaseException"; }
};

class IRealtimeDatabase : public virtual sys::Object {
public:
    // The value at `path` ("" is the root) as this client last saw it; null when absent.
    virtual nlohmann::json GetValue(const std::string& path) const = 0;
    // The value at `path` during Subscribe, then each time a change above or below alters it.
    virtual sys::Ref<rx::IObservable<nlohmann::json>> ObserveValue(const std::string& path) = 0;
    // Replaces the value at `path` (null removes it).
    virtual tasks::Task<> SetValue(const std::string& path, nlohmann::json value) = 0;
    // Writes several children of `path` as one change. A child path inside another fails the task
    // with ArgumentException and writes nothing.
    virtual tasks::Task<> UpdateChildren(const std::string& path,
                                         std::map<std::string, nlohmann::json> children) = 0;
    // Replaces the value at `path` with `update(current)`, computed from the value current when
    // the server applies the write. An exception of `update` fails the task and writes nothing.
    virtual tasks::Task<> RunTransaction(const std::string& path,
                                         std::function<nlohmann::json(const nlohmann::json&)> update) = 0;
};

} // namespace services
