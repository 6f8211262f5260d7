// Owns the save file: loads it once at start (recovering from an unreadable file), then writes the
// whole GameSaveData back, at most once a frame at the loop's last point, whenever a feature's
// save-data controller signals a change, bringing play time and the last-write facts up to date.
#pragma once

#include "Domain/Saving/GameSaveData.h"
#include "Domain/Saving/detail/SaveFileWriter.h"
#include "Initalizables/IInitializable.h"
#include "Saving/ISaveDataController.h"
#include "Saving/ISaveWrites.h"
#include "Saving/ISerializerToPath.h"
#include "SignIn/ISignInService.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Disposable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kavo::Template::Saving {

class GameSaveDataController final : public Initializables::IInitializable,
                                     public Kavo::Saving::ISaveWrites,
                                     public rx::IDisposable {
public:
    // Seconds of the engine's unscaled real time since start-up; play time adds only its steps.
    using RealtimeClock = std::function<double()>;

    // The longest step of real time counted as play between two updates: a stay in the background
    // or a stalled frame counts no more than this.
    static constexpr double MaxPlaytimeStepSeconds = 60.0;

    static constexpr const char* SaveFileName = "data.save";
    // The persistent data folder + "/data.save".
    static std::string SavePath();

    // Reads the save file. A missing file gives a fresh save. A file that cannot be read is moved
    // aside (see SaveFiles::SetAside) and the backup is tried, then a fresh save begins, with one
    // error in the log naming each file set aside. Throws only when an unreadable file cannot be
    // moved aside, so that it is never overwritten.
    static std::shared_ptr<GameSaveData>
    Load(const sys::Ref<Kavo::Saving::IDeserializerFromPath>& deserializer);
    static std::shared_ptr<GameSaveData>
    Load(const sys::Ref<Kavo::Saving::IDeserializerFromPath>& deserializer, const std::string& path,
         const sys::DateTimeOffset& nowUtc);

    // This controller uses neither the sign-in service (none in this game) nor the bootstrap runner.
    GameSaveDataController(sys::Ref<Kavo::Saving::ISerializerToPath> serializer,
                           std::shared_ptr<GameSaveData> saveData,
                           std::vector<sys::Ref<Kavo::Saving::ISaveDataController>> saveDataControllers,
                           sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                           sys::Ref<SignIn::ISignInService> signInService = nullptr,
                           sys::Ref<sys::Object> bootstrapRunner = nullptr);
    ~GameSaveDataController() override;

    const std::shared_ptr<GameSaveData>& SaveData() const { return saveData_; }

    // Follows every controller's change signal and asks for one write at once.
    void Initialize() override;
    // Writes a change still pending, ends the subscriptions and cancels the waits for a write.
    void Dispose() override;

    tasks::Task<> WhenChangesWritten() override;

    // For tests and tools: where the file goes (SavePath() by default) and the real-time clock
    // (the engine's by default). Set before Initialize.
    void SetPath(std::string path) { writer_.SetPath(std::move(path)); }
    void SetRealtimeClock(RealtimeClock clock) { realtime_ = std::move(clock); }

    bool IsWritePending() const { return writer_.IsPending(); }

private:
    void RequestWrite();
    void UpdateMetaFacts();

    sys::Ref<Kavo::Saving::ISerializerToPath> serializer_;
    std::shared_ptr<GameSaveData> saveData_;
    std::vector<sys::Ref<Kavo::Saving::ISaveDataController>> saveDataControllers_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    RealtimeClock realtime_;
    double lastSaveThisSession_ = 0.0;
    bool isInitialized_ = false;
    rx::CompositeDisposable disposables_;
    detail::SaveFileWriter writer_;
};

} // namespace Kavo::Template::Saving
