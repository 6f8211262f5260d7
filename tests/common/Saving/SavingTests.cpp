/*
 * Checks how save data reaches the disk: the binary and JSON path serializers, the throttled
 * wrapper that gathers requests, and the controller that signals changes. Progress and Ranges
 * describe their members to a visitor, and the tests compare what was written with what is read
 * back. FailingStore and RecordingSerializer replace the parts that do the writing, which makes
 * failures and the order of writes visible. The throttled tests run a PlayerLoop by hand, because
 * requested writes wait for a point in its frame.
 */
#include "BigNumbers/MemoryPackableBigNumber.h"
#include "Saving/JsonUtilityPathSerializer.h"
#include "Saving/MemoryPackSerializer.h"
#include "Saving/SaveDataController.h"
#include "Saving/ThrottledSerializerToPath.h"
#include "serialization/Serializer.h"
#include "support/TestSupport.h"
#include "system/Equals.h"
#include "tasks/PlayerLoop.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

using namespace Kavo::Saving;
using Kavo::BigNumbers::MemoryPackableBigNumber;

namespace {

struct Progress {
    std::int32_t Level = 0;
    std::optional<std::string> Name;
    std::vector<MemoryPackableBigNumber> Amounts;
    sys::OrderedMap<std::string, std::int32_t> Counts;
    // One member list serves both writing and reading. The names become the JSON keys and their
    // order the order of the text, so a change here changes the JSON expected below.
    template <class V> void Describe(V& v) {
        v("Level", Level);
        v("Name", Name);
        v("Amounts", Amounts);
        v("Counts", Counts);
    }
};

std::string ReadText(const std::string& path) {
    // Binary mode keeps the bytes as they are, without newline translation, which the byte
    // comparisons depend on.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fails after writing part of the data, as a full disk would.
class FailingStore : public FileStore {
protected:
    // Two bytes are really written before the error, so a partial file exists when the failure is
    // reported. errno is set after that write, because the write could change it.
    long WriteChunk(int fd, const std::uint8_t* data, std::size_t size) override {
        if (size > 2) {
            FileStore::WriteChunk(fd, data, 2);
            errno = ENOSPC;
            return -1;
        }
        return FileStore::WriteChunk(fd, data, size);
    }
};

Progress Sample() {
    Progress p;
    p.Level = 12;
    p.Name = "Ana";
    p.Amounts = {MemoryPackableBigNumber(1.5f, 1)};
    p.Counts.insert("shop.offer", 2);
    return p;
}

TEST(PathSerializerTest, BinaryRoundTripAndUntypedGivesTheSameBytes) {
    testsupport::TempDir dir;
    MemoryPackSerializer serializer;
    Progress p = Sample();
    serializer.SerializeTo(p, dir.File("typed.save"));
    serializer.SerializeTo(sys::Any(p), dir.File("untyped.save"));
    EXPECT_EQ(ReadText(dir.File("typed.save")), ReadText(dir.File("untyped.save")));
    // Serialize runs twice, so data and size come from two separate buffers. Both temporaries live
    // until the string is built, and equal input gives them equal content.
    EXPECT_EQ(ReadText(dir.File("typed.save")),
              std::string(reinterpret_cast<const char*>(serialization::Serialize(p).data()),
                          serialization::Serialize(p).size()));
    Progress back = serializer.DeserializeFrom<Progress>(dir.File("typed.save"));
    EXPECT_EQ(back.Level, 12);
    EXPECT_EQ(back.Name, std::optional<std::string>("Ana"));
    EXPECT_EQ(back.Amounts, p.Amounts);
    EXPECT_EQ(back.Counts.at("shop.offer"), 2);
    // A missing file and an unreadable one raise different exceptions, so a caller can tell an
    // absent save from a damaged one.
    EXPECT_THROW(serializer.DeserializeFrom<Progress>(dir.File("missing.save")), sys::FileNotFoundException);
    std::ofstream(dir.File("junk.save")) << "\x05\x7F";
    EXPECT_THROW(serializer.DeserializeFrom<Progress>(dir.File("junk.save")), sys::SerializationException);
}

TEST(PathSerializerTest, JsonRoundTrip) {
    testsupport::TempDir dir;
    JsonUtilityPathSerializer serializer;
    serializer.SerializeTo(Sample(), dir.File("p.json"));
    // Comparing the whole text makes the member names, their order and the lack of whitespace part
    // of the format.
    EXPECT_EQ(
        ReadText(dir.File("p.json")),
        R"({"Level":12,"Name":"Ana","Amounts":[{"Coefficient":1.5,"Exponent":1}],"Counts":{"shop.offer":2}})");
    Progress back = serializer.DeserializeFrom<Progress>(dir.File("p.json"));
    EXPECT_EQ(back.Amounts, Sample().Amounts);
    EXPECT_EQ(back.Counts.at("shop.offer"), 2);
    std::ofstream(dir.File("bad.json")) << "{nope";
    EXPECT_THROW(serializer.DeserializeFrom<Progress>(dir.File("bad.json")), sys::SerializationException);
}

enum class Kind : std::int32_t { None = 0, Big = 7 };

// Carries members of different widths and kinds so that each limit can be tried by itself. A text
// may leave members out: the accepted one below has neither Precise nor Flag.
struct Ranges {
    Kind Type = Kind::None;
    std::uint8_t Small = 0;
    std::int16_t Short = 0;
    std::int64_t Long = 0;
    float Ratio = 0;
    double Precise = 0;
    bool Flag = false;
    serialization::Timestamp At;
    template <class V> void Describe(V& v) {
        v("Type", Type);
        v("Small", Small);
        v("Short", Short);
        v("Long", Long);
        v("Ratio", Ratio);
        v("Precise", Precise);
        v("Flag", Flag);
        v("At", At);
    }
};

Ranges ReadRanges(const testsupport::TempDir& dir, const std::string& text) {
    // The temporary stream closes at the end of the statement, before the read. Opening it
    // truncates the file, so nothing of a longer earlier text remains.
    std::ofstream(dir.File("ranges.json")) << text;
    return JsonUtilityPathSerializer().DeserializeFrom<Ranges>(dir.File("ranges.json"));
}

// Numbers a member cannot hold are refused with the serializer's error, never converted.
TEST(PathSerializerTest, JsonNumbersOutsideAMembersRangeAreRefused) {
    testsupport::TempDir dir;
    // Many rows lie one step past a limit: 2147483648 is 2^31, 256 is one more than a uint8 holds,
    // and 841 is one minute past the accepted 840. 18446744073709551615 is 2^64 - 1, which a plain
    // cast to int64 would turn into -1. 1.5 and -1.4 must not be rounded, and null, text or a
    // number in place of another kind is refused as well.
    const char* refused[] = {
        R"({"Type":3e11})",
        R"({"Type":2147483648})",
        R"({"Type":-2147483649})",
        R"({"Type":1.5})",
        R"({"Small":-1.4})",
        R"({"Small":-1})",
        R"({"Small":256})",
        R"({"Short":40000})",
        R"({"Long":9.3e18})",
        R"({"Long":18446744073709551615})",
        R"({"Ratio":1e300})",
        R"({"Ratio":null})",
        R"({"Ratio":"Inf"})",
        R"({"Precise":8E888})",
        R"({"Flag":1})",
        R"({"At":{"UtcTicks":3155378976000000000}})",
        R"({"At":{"UtcTicks":-1}})",
        R"({"At":{"OffsetMinutes":841}})",
        R"({"At":{"OffsetMinutes":-100000}})",
        R"({"At":5})",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadRanges(dir, text), sys::SerializationException);
    }
    // The same limits from the inside must be accepted exactly. 7.0 is written with a decimal
    // point but is a whole number, so it reads as Kind::Big where 1.5 is refused.
    Ranges edges = ReadRanges(
        dir, R"({"Type":7.0,"Small":255,"Short":-32768,"Long":-9223372036854775808,"Ratio":3.4e38,)"
             R"("At":{"UtcTicks":3155378975999999999,"OffsetMinutes":-840}})");
    EXPECT_EQ(edges.Type, Kind::Big);
    EXPECT_EQ(edges.Small, 255);
    EXPECT_EQ(edges.Short, -32768);
    EXPECT_EQ(edges.Long, INT64_MIN);
    EXPECT_EQ(edges.Ratio, 3.4e38f);
    EXPECT_EQ(edges.At.UtcTicks, serialization::Timestamp::MaxTicks);
    EXPECT_EQ(edges.At.OffsetMinutes, -840);
}

TEST(PathSerializerTest, NonFiniteJsonFloatsReadBack) {
    testsupport::TempDir dir;
    // JSON numbers cannot express infinity or NaN, so these values need a form of their own. The
    // three pairs send plus infinity, minus infinity and NaN through both the float and the double
    // member.
    const std::pair<float, double> values[] = {
        {std::numeric_limits<float>::infinity(), -std::numeric_limits<double>::infinity()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<double>::quiet_NaN()},
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<double>::infinity()},
    };
    for (const auto& [ratio, precise] : values) {
        Ranges written;
        written.Ratio = ratio;
        written.Precise = precise;
        JsonUtilityPathSerializer serializer;
        serializer.SerializeTo(written, dir.File("nonfinite.json"));
        SCOPED_TRACE(ReadText(dir.File("nonfinite.json")));
        Ranges back = serializer.DeserializeFrom<Ranges>(dir.File("nonfinite.json"));
        // NaN is unequal to itself under ==, so a plain EXPECT_EQ would fail even after a correct
        // round trip.
        EXPECT_TRUE(sys::Equals(back.Ratio, ratio));
        EXPECT_TRUE(sys::Equals(back.Precise, precise));
    }
}

// Writing in place would leave a truncated file behind; the old save must survive.
TEST(PathSerializerTest, AFailedWriteLeavesTheOldFile) {
    testsupport::TempDir dir;
    std::string path = dir.File("data.save");
    MemoryPackSerializer good;
    good.SerializeTo(Sample(), path);
    std::string before = ReadText(path);

    MemoryPackSerializer failing(sys::MakeRef<FailingStore>());
    Progress other = Sample();
    // A different level makes the new data differ from the old, so a replaced file would show up
    // in the byte comparison.
    other.Level = 99;
    EXPECT_THROW(failing.SerializeTo(other, path), sys::IOException);
    EXPECT_EQ(ReadText(path), before);
    // A single directory entry, the old save, means that the partly written file was removed after
    // the failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "temporary file left";
}

// Records what it was asked to write; fails for one path.
class RecordingSerializer : public ISerializerToPath {
public:
    void SerializeObjectTo(const SerializableRef& obj, const std::string& path) override {
        // Level is read at the moment of the write, so the record shows the state the object had
        // then and not when it was requested. The entry is added before the throw, so failed
        // attempts are listed too. The address carries no type, so only Progress objects may be
        // passed in.
        writes.push_back(path + "=" + std::to_string(static_cast<const Progress*>(obj.Address())->Level));
        if (path == failPath) {
            throw sys::IOException("disk full");
        }
    }
    std::vector<std::string> writes;
    std::string failPath;
};

TEST(ThrottledSerializerTest, WritesEachObjectOnceToItsLastPathAtTheFramesLastPoint) {
    tasks::PlayerLoop loop;
    auto inner = sys::MakeRef<RecordingSerializer>();
    ThrottledSerializerToPath throttled(inner);
    Progress a, b;
    a.Level = 1;
    b.Level = 2;
    // The marker text proves that the later callback ran: an empty list can only come from the
    // copy it makes.
    std::vector<std::string> seenBeforeLastPoint = {"not run"};
    bool requested = false;
    auto requests = loop.AddCallback(tasks::PlayerLoopTiming::Update, [&] {
        // The callback runs in every frame but makes its requests in the first one only, so the
        // second frame can show that finished writes are not repeated.
        if (std::exchange(requested, true)) {
            return;
        }
        throttled.SerializeTo(a, "A");
        throttled.SerializeTo(a, "B");
        throttled.SerializeTo(b, "X");
        a.Level = 3; // written as it is at the end of the frame
        throttled.SerializeTo(a, "C");
    });
    auto before = loop.AddCallback(tasks::PlayerLoopTiming::PostLateUpdate,
                                   [&] { seenBeforeLastPoint = inner->writes; });
    loop.RunFrame(0.1);
    EXPECT_TRUE(seenBeforeLastPoint.empty());
    // Object a was requested for A, B and C. It keeps its place ahead of b but goes to its last
    // path, with the level 3 set in between, which gives C=3 and then X=2.
    EXPECT_EQ(inner->writes, (std::vector<std::string>{"C=3", "X=2"}));
    EXPECT_FALSE(throttled.IsScheduledForEndOfFrame());
    loop.RunFrame(0.1);
    EXPECT_EQ(inner->writes.size(), 2u);
    // A request between frames is written at the next frame's last point.
    throttled.SerializeTo(b, "Y");
    EXPECT_TRUE(throttled.IsScheduledForEndOfFrame());
    EXPECT_EQ(inner->writes.size(), 2u);
    loop.RunFrame(0.1);
    EXPECT_EQ(inner->writes.back(), "Y=2");
}

TEST(ThrottledSerializerTest, FlushWritesAtOnceAndThePassScheduledBeforeWritesNothingAgain) {
    tasks::PlayerLoop loop;
    auto inner = sys::MakeRef<RecordingSerializer>();
    ThrottledSerializerToPath throttled(inner);
    Progress a;
    throttled.SerializeTo(a, "quit");
    throttled.Flush();
    EXPECT_EQ(inner->writes, (std::vector<std::string>{"quit=0"}));
    // The pass scheduled by the request still comes with this frame, but Flush has emptied the
    // list, so it finds nothing to write. A Flush with nothing pending does nothing either.
    loop.RunFrame(0.1);
    EXPECT_EQ(inner->writes.size(), 1u);
    throttled.Flush();
    EXPECT_EQ(inner->writes.size(), 1u);
}

TEST(ThrottledSerializerTest, ARequestedPassStillWritesWhenTheSerializerIsDropped) {
    tasks::PlayerLoop loop;
    auto inner = sys::MakeRef<RecordingSerializer>();
    // Declared outside the block because the object is read only when the pass runs, after the
    // throttled serializer is gone. The caller has to keep it alive until then.
    Progress a;
    {
        ThrottledSerializerToPath throttled(inner);
        throttled.SerializeTo(a, "late");
    }
    // The wrapper has been destroyed with a write pending, so the scheduled pass cannot depend on
    // it and must itself hold on to the list and the inner serializer.
    loop.RunFrame(0.1);
    EXPECT_EQ(inner->writes, (std::vector<std::string>{"late=0"}));
}

TEST(ThrottledSerializerTest, OneFailingWriteDoesNotDropTheOthers) {
    testsupport::LogCapture log;
    tasks::PlayerLoop loop;
    auto inner = sys::MakeRef<RecordingSerializer>();
    inner->failPath = "first";
    ThrottledSerializerToPath throttled(inner);
    Progress a, b, c;
    throttled.SerializeTo(a, "first");
    throttled.SerializeTo(b, "second");
    throttled.SerializeTo(c, "third");
    loop.RunFrame(0.1);
    // The first write throws after being recorded. The pass logs that one exception and goes on to
    // the other two. The failed write is not kept for another try, as the pending count of 0
    // shows.
    EXPECT_EQ(inner->writes, (std::vector<std::string>{"first=0", "second=0", "third=0"}));
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    EXPECT_EQ(throttled.PendingCount(), 0u);
    // The next request schedules a new pass.
    throttled.SerializeTo(a, "again");
    EXPECT_TRUE(throttled.IsScheduledForEndOfFrame());
}

struct EnergySaveData {
    std::int32_t Amount = 0;
};

class EnergySaveDataController : public SaveDataController<EnergySaveData> {
public:
    using SaveDataController::SaveDataController;
    void Initialize() { SetIsInitialized(true); }
    void Deinitialize() { SetIsInitialized(false); }
    void SetAmount(int amount) {
        // The base class receives the value together with the setter and decides whether to
        // signal. The setter takes effect in either state; only the signal depends on
        // initialisation.
        OnSaveDataChanged(amount, [this](int v) { SaveData()->Amount = v; });
    }
};

// A change made before Initialize reaches the record but raises no signal. Each Initialize call
// signals, even a repeated one, so the count goes from 0 to 1 and 2, and the change to 6 makes it
// 3. After Deinitialize the 7 is stored silently and the count stays at 3.
TEST(SaveDataControllerTest, SignalsChangesOnlyOnceInitialised) {
    auto record = std::make_shared<EnergySaveData>();
    EnergySaveDataController controller(record);
    int signals = 0;
    auto subscription =
        controller.OnSaveDataChangedAsObservable()->Subscribe([&](const rx::Unit&) { ++signals; });
    controller.SetAmount(5);
    EXPECT_EQ(record->Amount, 5);
    EXPECT_EQ(signals, 0);
    EXPECT_FALSE(controller.IsInitialized());
    controller.Initialize();
    EXPECT_EQ(signals, 1);
    controller.Initialize();
    EXPECT_EQ(signals, 2);
    controller.SetAmount(6);
    EXPECT_EQ(signals, 3);
    controller.Deinitialize();
    controller.SetAmount(7);
    EXPECT_EQ(signals, 3);
    EXPECT_EQ(record->Amount, 7);
    // The controller works on the shared record itself and not on a copy, so whoever holds the
    // record sees each change.
    EXPECT_EQ(controller.SaveData(), record);
    subscription->Dispose();
}

} // namespace
