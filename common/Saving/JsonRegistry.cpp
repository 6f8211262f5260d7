/*
 * Maps run-time types to their JSON conversions in one mutex-guarded table, built on first use.
 */
#include "Saving/JsonRecord.h"

#include <mutex>
#include <unordered_map>

namespace Kavo::Saving {

namespace {
struct Table {
    std::mutex mutex;
    std::unordered_map<sys::Type, std::unique_ptr<JsonRegistry::Entry>> entries;
};
Table& TheTable() {
    static Table table;
    return table;
}
} // namespace

const JsonRegistry::Entry* JsonRegistry::Find(sys::Type type) {
    auto& table = TheTable();
    std::lock_guard lock(table.mutex);
    auto it = table.entries.find(type);
    return it == table.entries.end() ? nullptr : it->second.get();
}

void JsonRegistry::Add(sys::Type type, Entry entry) {
    auto& table = TheTable();
    std::lock_guard lock(table.mutex);
    // The first entry for a type wins; a repeated Add changes nothing, so pointers handed out by
    // Find stay valid.
    table.entries.try_emplace(type, std::make_unique<Entry>(std::move(entry)));
}

} // namespace Kavo::Saving
