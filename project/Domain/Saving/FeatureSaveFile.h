// A feature record kept in a file of its own beside the save file (energy, and records like it):
// read with the save file's recovery before the feature is installed, then written whole, at most
// once a frame at the loop's last point, whenever one of its controllers signals a change.
#pragma once

#include "Domain/Saving/detail/SaveFileWriter.h"
#include "Initalizables/IInitializable.h"
#include "Saving/ISaveDataController.h"
#include "Saving/ISaveWrites.h"
#include "Saving/ISerializerToPath.h"
#include "engine/Application.h"
#include "rx/Disposable.h"
#include "system/Exceptions.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kavo::Template::Saving {

template <class TRecord>
class FeatureSaveFile final : public Initializables::IInitializable,
                              public Kavo::Saving::ISaveWrites,
                              public rx::IDisposable {
public:
    // The persistent data folder + "/" + fileName.
    static std::string PathOf(const std::string& fileName) {
        return engine::Application::PersistentDataPath() + "/" + fileName;
    }

    // The record in `path`, else its backup, else a new record. A file that cannot be read (the
    // absent-record byte included) is set aside and named in one logged error; throws only when
    // it cannot be moved aside, so that it is never overwritten.
    static std::shared_ptr<TRecord> Load(const sys::Ref<Kavo::Saving::IDeserializerFromPath>& deserializer,
                                         const std::string& path, const sys::DateTimeOffset& nowUtc) {
        if (!deserializer) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'deserializer')");
        }
        std::shared_ptr<TRecord> record;
        bool read = detail::SaveFiles(path).Recover(nowUtc, [&](const std::string& file) {
            auto held = deserializer->template DeserializeFrom<std::optional<TRecord>>(file);
            if (!held) {
                throw sys::SerializationException("The file holds no save record.");
            }
            record = std::make_shared<TRecord>(std::move(*held));
        });
        return read ? record : std::make_shared<TRecord>();
    }

    FeatureSaveFile(sys::Ref<Kavo::Saving::ISerializerToPath> serializer, std::shared_ptr<TRecord> record,
                    std::vector<sys::Ref<Kavo::Saving::ISaveDataController>> saveDataControllers,
                    std::string path)
        : serializer_(std::move(serializer)), record_(std::move(record)),
          saveDataControllers_(std::move(saveDataControllers)),
          writer_([this](const std::string& file) { serializer_->SerializeTo(*record_, file); }) {
        if (!serializer_ || !record_) {
            throw sys::ArgumentNullException();
        }
        writer_.SetPath(std::move(path));
    }
    ~FeatureSaveFile() override { disposables_.Clear(); }

    const std::shared_ptr<TRecord>& Record() const { return record_; }
    const std::string& Path() const { return writer_.Files().Main(); }
    bool IsWritePending() const { return writer_.IsPending(); }

    // Follows the controllers' change signals and asks for one write at once, since controllers
    // initialised before this one have signalled already.
    void Initialize() override {
        disposables_.Clear();
        writer_.Start();
        isInitialized_ = true;
        for (const auto& controller : saveDataControllers_) {
            if (controller) {
                disposables_.Add(controller->OnSaveDataChangedAsObservable()->Subscribe(
                    [this](const rx::Unit&) { writer_.Request(); }));
            }
        }
        writer_.Request();
    }

    // Writes a change still pending, ends the subscriptions and cancels the waits for a write. The
    // controllers are let go too: a feature's controller may hold this file to wait for its writes.
    void Dispose() override {
        disposables_.Clear();
        writer_.Stop();
        isInitialized_ = false;
        saveDataControllers_.clear();
    }

    tasks::Task<> WhenChangesWritten() override {
        auto written = writer_.WhenWritten();
        if (isInitialized_) {
            writer_.Request();
        }
        return written;
    }

private:
    sys::Ref<Kavo::Saving::ISerializerToPath> serializer_;
    std::shared_ptr<TRecord> record_;
    std::vector<sys::Ref<Kavo::Saving::ISaveDataController>> saveDataControllers_;
    bool isInitialized_ = false;
    rx::CompositeDisposable disposables_;
    detail::SaveFileWriter writer_;
};

} // namespace Kavo::Template::Saving
