/*
 * Loads the game's save record and keeps its file up to date while the game runs. Load reads
 * through the recovery of SaveFiles and falls back to a new record. After Initialize, a change
 * signal from a save-data controller leads to RequestWrite and so to the writer, whose callback
 * refreshes the play time and save facts and then serialises the shared record. Dispose ends the
 * signals and stops the writer.
 */
#include "Domain/Saving/GameSaveDataController.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Kavo::Template::Saving {

using Kavo::Saving::IDeserializerFromPath;

std::string GameSaveDataController::SavePath() {
    return engine::Application::PersistentDataPath() + "/" + SaveFileName;
}

std::shared_ptr<GameSaveData>
GameSaveDataController::Load(const sys::Ref<IDeserializerFromPath>& deserializer) {
    return Load(deserializer, SavePath(), sys::DateTimeOffset::UtcNow());
}

std::shared_ptr<GameSaveData>
GameSaveDataController::Load(const sys::Ref<IDeserializerFromPath>& deserializer, const std::string& path,
                             const sys::DateTimeOffset& nowUtc) {
    if (!deserializer) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'deserializer')");
    }
    std::shared_ptr<GameSaveData> data;
    bool read = detail::SaveFiles(path).Recover(nowUtc, [&](const std::string& file) {
        // Read as optional: a file holding only the absent-record byte is as unreadable as junk.
        auto record = deserializer->DeserializeFrom<std::optional<GameSaveData>>(file);
        // Throwing tells Recover that this file did not yield a record.
        if (!record) {
            throw sys::SerializationException("The file holds no save record.");
        }
        data = std::make_shared<GameSaveData>(std::move(*record));
        data->OnAfterDeserialize();
    });
    // The result of Recover decides, not the pointer: data is assigned before its fix-ups run, so
    // a failed attempt can leave it non-null.
    return read ? data : GameSaveData::Create();
}

GameSaveDataController::GameSaveDataController(
    sys::Ref<Kavo::Saving::ISerializerToPath> serializer, std::shared_ptr<GameSaveData> saveData,
    std::vector<sys::Ref<Kavo::Saving::ISaveDataController>> saveDataControllers,
    sys::Ref<TimeProviders::ITimeProvider> timeProvider, sys::Ref<SignIn::ISignInService> /*signInService*/,
    sys::Ref<sys::Object> /*bootstrapRunner*/)
    : serializer_(std::move(serializer)), saveData_(std::move(saveData)),
      saveDataControllers_(std::move(saveDataControllers)), timeProvider_(std::move(timeProvider)),
      realtime_([] { return engine::Time::Clock().RealtimeSinceStartup(); }),
      writer_([this](const std::string& path) {
          UpdateMetaFacts();
          serializer_->SerializeTo(*saveData_, path);
      }) {
    // MetaSaveData is checked here because UpdateMetaFacts dereferences it on every write without
    // a check.
    if (!serializer_ || !saveData_ || !saveData_->MetaSaveData || !timeProvider_) {
        throw sys::ArgumentNullException();
    }
}

GameSaveDataController::~GameSaveDataController() {
    // Its handlers call into it: they end with it even when it was never disposed.
    disposables_.Clear();
}

void GameSaveDataController::Initialize() {
    // A path set beforehand is kept; the default applies only when there is none.
    if (writer_.Files().Main().empty()) {
        writer_.SetPath(SavePath());
    }
    writer_.Start();
    // Play time counts from here, so this must be set before the RequestWrite below, which may
    // already add a step.
    lastSaveThisSession_ = realtime_();
    isInitialized_ = true;
    for (const auto& controller : saveDataControllers_) {
        if (controller) {
            disposables_.Add(controller->OnSaveDataChangedAsObservable()->Subscribe(
                [this](const rx::Unit&) { RequestWrite(); }));
        }
    }
    RequestWrite();
}

void GameSaveDataController::Dispose() {
    // Subscriptions end before the writer stops, so no late signal can ask it for another write.
    disposables_.Clear();
    writer_.Stop();
    isInitialized_ = false;
}

tasks::Task<> GameSaveDataController::WhenChangesWritten() {
    // The wait is taken before the request, so the write asked for below cannot finish unnoticed.
    auto written = writer_.WhenWritten();
    // Before initialisation the first write, made then, carries the change.
    if (isInitialized_) {
        RequestWrite();
    }
    return written;
}

void GameSaveDataController::RequestWrite() {
    if (writer_.Request()) {
        UpdateMetaFacts();
    }
}

// Runs both on a request and at the write itself without counting time twice, since each call adds
// only what passed since the one before. With the last call at 4 seconds, calls at 10 and 12 add 6
// and 2, given a cap of at least 6.
void GameSaveDataController::UpdateMetaFacts() {
    MetaSaveData& meta = *saveData_->MetaSaveData;
    double now = realtime_();
    // Real time since start-up, never the wall clock: moving the device clock changes nothing,
    // and a long stay in the background counts as one capped step.
    double step = std::clamp(now - lastSaveThisSession_, 0.0, MaxPlaytimeStepSeconds);
    // clamp lets NaN through, and a single NaN added to the total would stay in the save for good.
    if (std::isnan(step)) {
        step = 0.0;
    }
    meta.TotalPlaytimeSeconds += step;
    meta.LastSaveTimestamp = timeProvider_->GetNowUTC();
    meta.LastSaveAppVersion = engine::Application::Version();
    lastSaveThisSession_ = now;
}

} // namespace Kavo::Template::Saving
