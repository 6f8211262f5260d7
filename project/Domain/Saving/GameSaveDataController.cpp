#include "Domain/Saving/GameSaveDataController.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Kavo::Template::Saving {

namespace {

using Kavo::Saving::IDeserializerFromPath;

// One file tried at load: its record, or why it could not be read and where it was moved.
struct Attempt {
    std::shared_ptr<GameSaveData> data;
    bool missing = false;
    std::string failure;
    std::string setAsideAs;
};

Attempt TryRead(const sys::Ref<IDeserializerFromPath>& deserializer, const std::string& file,
                const sys::DateTimeOffset& nowUtc) {
    Attempt attempt;
    try {
        // Read as optional: a file holding only the absent-record byte is as unreadable as junk.
        auto read = deserializer->DeserializeFrom<std::optional<GameSaveData>>(file);
        if (!read) {
            throw sys::SerializationException("The file holds no save record.");
        }
        attempt.data = std::make_shared<GameSaveData>(std::move(*read));
        attempt.data->OnAfterDeserialize();
        return attempt;
    } catch (const sys::FileNotFoundException&) {
        attempt.missing = true;
        return attempt;
    } catch (const std::exception& e) {
        attempt.failure = sys::Log::Describe(e);
    }
    attempt.setAsideAs = detail::SaveFiles::SetAside(file, nowUtc);
    return attempt;
}

std::string Unreadable(const std::string& what, const std::string& file, const Attempt& attempt) {
    return what + " '" + file + "' could not be read (" + attempt.failure + "); it was kept as '" +
           attempt.setAsideAs + "'.";
}

} // namespace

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
    detail::SaveFiles files(path);
    Attempt main = TryRead(deserializer, files.Main(), nowUtc);
    if (main.data) {
        return main.data;
    }
    // The backup also covers a main file that is missing: the writes never remove it, so its
    // absence beside a backup means it was lost, not that the player never saved.
    Attempt backup = TryRead(deserializer, files.Backup(), nowUtc);
    std::string report = main.missing ? "" : Unreadable("The save file", files.Main(), main);
    if (backup.data) {
        if (!report.empty()) {
            sys::Log::Error(report + " The backup '" + files.Backup() + "' was loaded instead.");
        } else {
            sys::Log::Warning("The save file '" + files.Main() + "' is missing; the backup '" +
                              files.Backup() + "' was loaded instead.");
        }
        return backup.data;
    }
    if (!backup.missing) {
        report += (report.empty() ? "" : " ") + Unreadable("The backup", files.Backup(), backup);
    }
    if (!report.empty()) {
        sys::Log::Error(report + " A fresh save was started.");
    }
    return GameSaveData::Create();
}

GameSaveDataController::GameSaveDataController(
    sys::Ref<Kavo::Saving::ISerializerToPath> serializer, std::shared_ptr<GameSaveData> saveData,
    std::vector<sys::Ref<Kavo::Saving::ISaveDataController>> saveDataControllers,
    sys::Ref<TimeProviders::ITimeProvider> timeProvider, sys::Ref<SignIn::ISignInService> /*signInService*/,
    sys::Ref<sys::Object> /*bootstrapRunner*/)
    : serializer_(std::move(serializer)), saveData_(std::move(saveData)),
      saveDataControllers_(std::move(saveDataControllers)), timeProvider_(std::move(timeProvider)),
      files_(std::string()), realtime_([] { return engine::Time::Clock().RealtimeSinceStartup(); }) {
    if (!serializer_ || !saveData_ || !saveData_->MetaSaveData || !timeProvider_) {
        throw sys::ArgumentNullException();
    }
}

GameSaveDataController::~GameSaveDataController() {
    // Its handlers call into it: they end with it even when it was never disposed.
    disposables_.Clear();
    lastPointCallback_.Dispose();
}

void GameSaveDataController::Initialize() {
    if (files_.Main().empty()) {
        files_ = detail::SaveFiles(SavePath());
    }
    isSavingToDiskThisFrame_ = false;
    lastSaveThisSession_ = realtime_();
    isInitialized_ = true;
    lastPointCallback_ =
        tasks::PlayerLoop::RequireCurrent().AddCallback(tasks::PlayerLoopTiming::LastPostLateUpdate, [this] {
            if (isSavingToDiskThisFrame_) {
                WriteNow();
            }
        });
    for (const auto& controller : saveDataControllers_) {
        if (controller) {
            disposables_.Add(controller->OnSaveDataChangedAsObservable()->Subscribe(
                [this](const rx::Unit&) { RequestWrite(); }));
        }
    }
    RequestWrite();
}

void GameSaveDataController::Dispose() {
    disposables_.Clear();
    if (isSavingToDiskThisFrame_) {
        // The change was made; a start-up that runs again reads the file, so it must be there.
        WriteNow();
    }
    lastPointCallback_.Dispose();
    isInitialized_ = false;
    auto waiters = std::move(writeWaiters_);
    writeWaiters_.clear();
    for (const auto& waiter : waiters) {
        waiter->TrySetCanceled();
    }
}

tasks::Task<> GameSaveDataController::WhenChangesWritten() {
    auto waiter = sys::MakeRef<tasks::TaskCompletionSource<>>();
    writeWaiters_.push_back(waiter);
    // Before initialisation the first write, made then, carries the change.
    if (isInitialized_) {
        RequestWrite();
    }
    return waiter->Task();
}

void GameSaveDataController::RequestWrite() {
    if (isSavingToDiskThisFrame_) {
        return;
    }
    UpdateMetaFacts();
    isSavingToDiskThisFrame_ = true;
}

void GameSaveDataController::UpdateMetaFacts() {
    MetaSaveData& meta = *saveData_->MetaSaveData;
    double now = realtime_();
    // Real time since start-up, never the wall clock: moving the device clock changes nothing,
    // and a long stay in the background counts as one capped step.
    double step = std::clamp(now - lastSaveThisSession_, 0.0, MaxPlaytimeStepSeconds);
    if (std::isnan(step)) {
        step = 0.0;
    }
    meta.TotalPlaytimeSeconds += step;
    meta.LastSaveTimestamp = timeProvider_->GetNowUTC();
    meta.LastSaveAppVersion = engine::Application::Version();
    lastSaveThisSession_ = now;
}

void GameSaveDataController::WriteNow() {
    UpdateMetaFacts();
    // Waiters that come during the write (a completion that asks again) wait for the next one.
    auto waiters = std::move(writeWaiters_);
    writeWaiters_.clear();
    try {
        try {
            files_.KeepBackup();
        } catch (const std::exception& e) {
            if (!backupWarned_) {
                backupWarned_ = true;
                sys::Log::Warning("The save backup could not be kept: " + sys::Log::Describe(e));
            }
        }
        serializer_->SerializeTo(*saveData_, files_.Main());
    } catch (const std::exception& e) {
        // Written again with the next change; the file on the disk is still the last good one.
        isSavingToDiskThisFrame_ = false;
        sys::Log::Error("Could not write the save file '" + files_.Main() + "': " + sys::Log::Describe(e));
        waiters.insert(waiters.end(), std::make_move_iterator(writeWaiters_.begin()),
                       std::make_move_iterator(writeWaiters_.end()));
        writeWaiters_ = std::move(waiters);
        return;
    }
    isSavingToDiskThisFrame_ = false;
    CompleteWaiters(std::move(waiters));
}

void GameSaveDataController::CompleteWaiters(std::vector<sys::Ref<tasks::TaskCompletionSource<>>> waiters) {
    for (const auto& waiter : waiters) {
        waiter->TrySetResult();
    }
}

} // namespace Kavo::Template::Saving
