// A local stand-in for the cloud realtime database: the tree lives in memory, a write is applied
// on a later frame of the player loop (in the order the writes were made) and only then completes
// its task, and tests can make writes fail or change the tree as another client would.
#pragma once

#include "services/database/IRealtimeDatabase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace services {

class LocalRealtimeDatabase final : public IRealtimeDatabase {
public:
    LocalRealtimeDatabase();
    ~LocalRealtimeDatabase() override;

    nlohmann::json GetValue(const std::string& path) const override;
    sys::Ref<rx::IObservable<nlohmann::json>> ObserveValue(const std::string& path) override;
    tasks::Task<> SetValue(const std::string& path, nlohmann::json value) override;
    tasks::Task<> UpdateChildren(const std::string& path,
                                 std::map<std::string, nlohmann::json> children) override;
    tasks::Task<> RunTransaction(const std::string& path,
                                 std::function<nlohmann::json(const nlohmann::json&)> update) override;

    // --- scripting, for tests ---
    // Frames between a write and its completion (1 by default: the next frame's update). A write
    // never overtakes an earlier one. ArgumentOutOfRangeException when negative.
    void SetLatencyFrames(std::int32_t frames);
    // The next write fails with DatabaseException(message) when it would complete, and writes
    // nothing. Several calls queue several failures.
    void FailNextWrite(std::string message);
    // A change made by another client: applied and heard at once.
    void ApplyRemoteChange(const std::string& path, nlohmann::json value);
    // Writes made and not completed yet.
    std::int32_t PendingWriteCount() const;

    struct Core;

private:
    tasks::Task<> Enqueue(std::function<void(Core&)> apply);

    std::shared_ptr<Core> core_;
};

} // namespace services
