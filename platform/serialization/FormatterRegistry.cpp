/*
 * Keeps one shared table from run-time type to formatter. Find and Add both lock its mutex, but
 * Find's raw pointer is used after the lock is released, so a replaced formatter is kept alive
 * rather than destroyed.
 */
#include "serialization/FormatterRegistry.h"

#include <mutex>
#include <unordered_map>

namespace serialization {

namespace {

struct Entry {
    std::shared_ptr<const IFormatter> formatter;
    bool custom = false;
};

struct Table {
    std::mutex mutex;
    std::unordered_map<sys::Type, Entry> entries;
};

Table& TheTable() {
    static Table table;
    return table;
}

} // namespace

const IFormatter* FormatterRegistry::Find(sys::Type type) {
    auto& table = TheTable();
    std::lock_guard lock(table.mutex);
    auto it = table.entries.find(type);
    return it == table.entries.end() ? nullptr : it->second.formatter.get();
}

bool FormatterRegistry::Add(sys::Type type, std::shared_ptr<const IFormatter> formatter, bool custom) {
    auto& table = TheTable();
    std::lock_guard lock(table.mutex);
    auto it = table.entries.find(type);
    // Only a custom formatter over a built-in entry gets past this; a second custom one, or a
    // built-in one for a known type, is refused.
    if (it != table.entries.end() && (it->second.custom || !custom)) {
        return false;
    }
    // Formatters live for the whole run: values in flight may hold a raw pointer to one.
    static std::vector<std::shared_ptr<const IFormatter>> keepAlive;
    if (it != table.entries.end()) {
        keepAlive.push_back(it->second.formatter);
    }
    table.entries[type] = Entry{std::move(formatter), custom};
    return true;
}

} // namespace serialization
