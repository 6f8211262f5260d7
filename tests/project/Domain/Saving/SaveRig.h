// What the save tests share: an engine stepped by hand, a fake wall clock, a data folder, and a
// serializer that records (and can fail) its writes.
#pragma once

#include "Domain/Saving/GameSaveDataController.h"
#include "Saving/MemoryPackSerializer.h"
#include "Saving/SaveDataController.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/Engine.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace savetest {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, the same result as an empty file, so a
// caller that must tell the two apart has to check for existence itself.
inline Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Truncation drops the old content first, so writing 3 bytes over a 10-byte file leaves 3. A
// failed open or write is not reported.
inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class RecordingSerializer final : public Kavo::Saving::ISerializerToPath {
public:
    void SerializeObjectTo(const Kavo::Saving::SerializableRef& obj, const std::string& path) override {
        // The timing is noted before the failure check, so failed attempts show up here but not in
        // writes. With failures = 2, three calls leave three timings and one write.
        timings.push_back(tasks::PlayerLoop::RequireCurrent().CurrentTiming());
        if (failures > 0) {
            --failures;
            throw sys::IOException("No space left on device");
        }
        ++writes;
        inner->SerializeObjectTo(obj, path);
    }

    sys::Ref<Kavo::Saving::MemoryPackSerializer> inner = sys::MakeRef<Kavo::Saving::MemoryPackSerializer>();
    int writes = 0;
    int failures = 0;
    std::vector<tasks::PlayerLoopTiming> timings;
};

// A feature's save-data controller whose changes a test makes by hand.
struct Probe {
    std::int32_t Value = 0;
    template <class V> void Describe(V& v) { v("Value", Value); }
};

class ProbeController final : public Kavo::Saving::SaveDataController<Probe> {
public:
    ProbeController() : SaveDataController<Probe>(std::make_shared<Probe>()) { SetIsInitialized(true); }
    void Change() { Save(); }
};

class SaveRig {
public:
    SaveRig() { clock->SetFakeNow(sys::DateTimeOffset(2024, 1, 1, 12, 0, 0, sys::TimeSpan::Zero())); }

    std::string Path() const { return dir.File("data.save"); }

    sys::Ref<Kavo::Template::Saving::GameSaveDataController>
    MakeController(std::shared_ptr<Kavo::Template::Saving::GameSaveData> data,
                   std::vector<sys::Ref<Kavo::Saving::ISaveDataController>> controllers = {}) {
        // The real-time callback captures the rig and reads realtime at each call, so it follows
        // Frame, and the rig must outlive the controller.
        auto controller = sys::MakeRef<Kavo::Template::Saving::GameSaveDataController>(
            serializer, std::move(data), std::move(controllers), clock);
        controller->SetPath(Path());
        controller->SetRealtimeClock([this] { return realtime; });
        return controller;
    }

    std::shared_ptr<Kavo::Template::Saving::GameSaveData> Load() {
        // Reading goes through the inner serializer because the recording one implements the write
        // interface alone; loading therefore leaves writes, failures and timings as they were.
        return Kavo::Template::Saving::GameSaveDataController::Load(serializer->inner, Path(),
                                                                    clock->GetNowUTC());
    }

    // One frame, with the real-time and wall clocks moved on by `seconds`.
    void Frame(double seconds = 0.02) {
        // Both clocks move before the engine steps, so code run inside the step already sees the
        // new time: the first default frame runs at 100.02.
        realtime += seconds;
        clock->SetFakeNow(clock->GetNowUTC().AddSeconds(seconds));
        engine.Step(seconds);
    }

    // Declared first and so destroyed last, after the engine and the serializer.
    testsupport::TempDir dir;
    engine::Engine engine;
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock =
        sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
    sys::Ref<RecordingSerializer> serializer = sys::MakeRef<RecordingSerializer>();
    double realtime = 100.0;
};

} // namespace savetest
