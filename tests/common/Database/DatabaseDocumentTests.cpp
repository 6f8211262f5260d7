/*
 * Exercises typed document properties on top of a local realtime database, with frames run by
 * hand. A property writes through its document to a path in the database; the answer arrives on a
 * later frame, and values read from the property follow the database, whoever changed it. Several
 * properties can also gather their values in one dictionary that is sent as a single write. The
 * tests cover both routes, changes made directly in the database, list events, refused writes and
 * the order in which writes complete.
 */
#include "Database/BoolDatabaseDocumentProperty.h"
#include "Database/CollectionDatabaseDocumentProperty.h"
#include "Database/DictionaryDatabaseDocumentProperty.h"
#include "Database/IntDatabaseDocumentProperty.h"
#include "Database/RealtimeDatabaseDocument.h"
#include "Database/StringDatabaseDocumentProperty.h"
#include "Database/TimestampDatabaseDocumentProperty.h"
#include "services/database/LocalRealtimeDatabase.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::Database;
using Json = nlohmann::json;

// Turns the outcome of a completed task into text: GetResult rethrows the stored exception, which
// becomes its kind and message, such as "DatabaseException: Permission denied".
std::string MessageOf(const tasks::Task<>& task) {
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return sys::KindNameOf(e) + std::string(": ") + e.what();
    }
    return "succeeded";
}

class DocumentTest : public testing::Test {
protected:
    // Tasks use the current player loop, so the fixture's loop is installed first and removed in
    // the destructor. Otherwise the global pointer would outlive the loop it points to.
    DocumentTest() { tasks::PlayerLoop::SetCurrent(&loop); }
    ~DocumentTest() override { tasks::PlayerLoop::SetCurrent(nullptr); }
    void Frame() { loop.RunFrame(1.0 / 60); }

    tasks::PlayerLoop loop;
    sys::Ref<services::LocalRealtimeDatabase> database = sys::MakeRef<services::LocalRealtimeDatabase>();
    // Property keys are relative to this path, so "stats/level" means users/u1/stats/level.
    sys::Ref<RealtimeDatabaseDocument> document =
        sys::MakeRef<RealtimeDatabaseDocument>(database, "users/u1");
};

TEST_F(DocumentTest, SetWithoutUpdateFeedsTheBulkAndWritesNothing) {
    IntDatabaseDocumentProperty level("level", document);
    // Keeps the value in the property for a later bulk, without queuing a write.
    level.SetWithoutUpdate(5);
    DocumentDictionary bulk;
    level.AddToBulkUpdate(bulk);
    EXPECT_EQ(bulk, (DocumentDictionary{{"level", 5}}));
    EXPECT_EQ(database->PendingWriteCount(), 0);
}

TEST_F(DocumentTest, UpdateWritesOnceAndRemembersTheValue) {
    BoolDatabaseDocumentProperty vip("vip", document);
    auto write = vip.Update(true);
    EXPECT_EQ(database->PendingWriteCount(), 1);
    EXPECT_FALSE(write.IsCompleted()) << "the server answers on a later frame";
    // The readable value follows the database and is not set ahead of it, so it still holds the
    // default while the write is pending.
    EXPECT_FALSE(vip.Get()->Value());
    Frame();
    EXPECT_TRUE(write.IsCompletedSuccessfully());
    EXPECT_TRUE(vip.Get()->Value());
    EXPECT_EQ(database->GetValue("users/u1/vip"), Json(true));
    DocumentDictionary bulk;
    vip.AddToBulkUpdate(bulk);
    // After an Update the property remembers the value it sent, so a bulk without an explicit
    // value picks up true.
    EXPECT_EQ(bulk, (DocumentDictionary{{"vip", true}}));
}

TEST_F(DocumentTest, AKeyAddsOncePerBulk) {
    IntDatabaseDocumentProperty a("coins", document);
    IntDatabaseDocumentProperty b("coins", document);
    DocumentDictionary bulk;
    a.AddToBulkUpdate(1, bulk);
    // Two properties can share a key, but a bulk takes it once. The second add throws and leaves
    // the first value 1 untouched, so neither silently overwrites the other.
    EXPECT_THROW(b.AddToBulkUpdate(2, bulk), sys::ArgumentException);
    EXPECT_EQ(bulk, (DocumentDictionary{{"coins", 1}}));
    CollectionDatabaseDocumentProperty list("coins", document);
    // The check is on the key and not on the type, so a list is refused as well.
    EXPECT_THROW(list.AddToBulkUpdate({}, bulk), sys::ArgumentException);
}

TEST_F(DocumentTest, ABulkBeforeAnyValueAddsTheDefaults) {
    DocumentDictionary bulk;
    IntDatabaseDocumentProperty("i", document).AddToBulkUpdate(bulk);
    BoolDatabaseDocumentProperty("b", document).AddToBulkUpdate(bulk);
    StringDatabaseDocumentProperty("s", document).AddToBulkUpdate(bulk);
    TimestampDatabaseDocumentProperty("t", document).AddToBulkUpdate(bulk);
    DictionaryDatabaseDocumentProperty("d", document).AddToBulkUpdate(bulk);
    // Int, bool and timestamp properties have a default of their own, while string and dictionary
    // add a null, which removes the field when the bulk is written.
    EXPECT_EQ(bulk, (DocumentDictionary{{"i", 0},
                                        {"b", false},
                                        {"s", sys::Any()},
                                        {"t", sys::DateTimeOffset::MinValue()},
                                        {"d", sys::Any()}}));
}

TEST_F(DocumentTest, OneBulkWriteSetsEveryGatheredField) {
    // Gives the null written for the name below something to remove; the expected document has no
    // name left.
    database->ApplyRemoteChange("users/u1/name", "old");
    IntDatabaseDocumentProperty level("stats/level", document);
    StringDatabaseDocumentProperty name("name", document);
    TimestampDatabaseDocumentProperty seen("seen", document);
    CollectionDatabaseDocumentProperty tags("tags", document);
    const sys::DateTimeOffset when(2024, 3, 1, 12, 30, 0, sys::TimeSpan::FromHours(2));
    DocumentDictionary bulk;
    // This overload takes the value directly, while the one without a value uses what the property
    // last remembered.
    level.AddToBulkUpdate(7, bulk);
    name.AddToBulkUpdate(bulk); // never given a value: null removes the field
    seen.SetWithoutUpdate(when);
    seen.AddToBulkUpdate(bulk);
    tags.AddToBulkUpdate({"a", 2}, bulk);
    // The dictionary already holds all the gathered fields, so one property can send it on behalf
    // of the others.
    auto write = name.PerformBulkUpdate(bulk);
    Frame();
    EXPECT_EQ(MessageOf(write), "succeeded");
    EXPECT_EQ(
        database->GetValue("users/u1"),
        Json::parse(R"({"stats":{"level":7},"seen":"2024-03-01T12:30:00.0000000+02:00","tags":["a",2]})"));
    // EqualsExact also compares the offset, so the time must come back as 12:30 at +02:00 and not
    // merely as the same instant.
    EXPECT_TRUE(seen.Get()->Value().EqualsExact(when));
    EXPECT_EQ(tags.Get()->Items(), (DocumentList{"a", 2}));
}

TEST_F(DocumentTest, PropertiesFollowTheDocumentChangedBehindThem) {
    IntDatabaseDocumentProperty level("stats/level", document);
    auto property = level.Get();
    EXPECT_EQ(property, level.Get()) << "one value per path and type";
    std::vector<int32_t> seen;
    auto watching = property->Subscribe([&](const int32_t& v) { seen.push_back(v); });

    struct Change {
        std::string path;
        Json value;
        int32_t expected;
    };
    // The changes run in order on the same document, each starting from the state the previous one
    // left. A whole number stored as a double is still read as an int, but 5.5 is not rounded.
    const std::vector<Change> changes = {
        {"users/u1/stats/level", 3, 3},
        {"users/u1/stats/xp", 10, 3},                             // a sibling
        {"users/u1", Json::parse(R"({"stats":{"level":4}})"), 4}, // the whole document replaced
        {"users/u1/stats/level", "high", 0},                      // another type reads as the default
        {"users/u1/stats/level", 5.0, 5},
        {"users/u1/stats/level", 5.5, 0},
        {"users/u1/stats/level", 4000000000LL, 0}, // beyond Int32
        {"users/u1/stats", 9, 0},                  // the parent turned into a leaf
        {"users/u1/stats/level", 6, 6},
        {"users/u1/stats/level", nullptr, 0}, // removed
        {"users/u1/stats/level", 8, 8},
        {"users", nullptr, 0}, // everything deleted
    };
    for (const auto& c : changes) {
        database->ApplyRemoteChange(c.path, c.value);
        EXPECT_EQ(property->Value(), c.expected) << c.path << " = " << c.value.dump();
    }
    // Twelve changes give nine notifications after the initial 0, because a change that leaves the
    // value as it was is not reported. The sibling change and the repeated zeros are missing for
    // this reason.
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 3, 4, 0, 5, 0, 6, 0, 8, 0}));

    // The properties are fetched before the document is replaced, so the values below show that
    // existing ones are updated.
    auto name = document->GetString("name");
    auto flag = document->GetBool("flag");
    auto when = document->GetTimestamp("when");
    auto data = document->GetDictionary("data");
    database->ApplyRemoteChange(
        "users/u1",
        Json::parse(R"({"name":"Ada","flag":true,"when":1700000000000,"data":{"a":1,"b":[true]}})"));
    EXPECT_EQ(name->Value(), "Ada");
    EXPECT_TRUE(flag->Value());
    // A timestamp may be stored as a number of Unix milliseconds as well as in the text form that
    // the property writes.
    EXPECT_EQ(when->Value(), sys::DateTimeOffset::FromUnixTimeMilliseconds(1700000000000));
    EXPECT_EQ(data->Value(), (DocumentDictionary{{"a", 1}, {"b", DocumentList{true}}}));
    database->ApplyRemoteChange("users/u1/when", "not a date");
    EXPECT_EQ(when->Value(), sys::DateTimeOffset::MinValue());
}

TEST_F(DocumentTest, CollectionsFollowTheListWithAddsAndRemovals) {
    CollectionDatabaseDocumentProperty items("items", document);
    auto list = items.Get();
    std::vector<std::string> events;
    auto added = list->ObserveAdd()->Subscribe([&](const rx::CollectionAddEvent<sys::Any>& e) {
        events.push_back("+" + e.Value.ToString() + "@" + std::to_string(e.Index));
    });
    auto removed = list->ObserveRemove()->Subscribe([&](const rx::CollectionRemoveEvent<sys::Any>& e) {
        events.push_back("-" + e.Value.ToString() + "@" + std::to_string(e.Index));
    });

    DocumentList source = {"a", "c"};
    auto update = items.Update(source);
    // Update must have taken its own copy of the list, so this later change does not reach the
    // pending write.
    source.push_back("changed after the call");
    Frame();
    EXPECT_TRUE(update.IsCompletedSuccessfully());
    EXPECT_EQ(list->Items(), (DocumentList{"a", "c"}));
    // The new list is compared with the old one, so only "b" is reported as added, at index 1, and
    // "a" and "c" raise no events.
    database->ApplyRemoteChange("users/u1/items", Json::parse(R"(["a","b","c"])"));
    // Adding an element that is already in the list changes nothing and raises no event.
    items.Add("b").Forget(); // already there
    items.Add("d").Forget();
    items.Remove("a").Forget();
    Frame();
    EXPECT_EQ(list->Items(), (DocumentList{"b", "c", "d"}));
    // "d" arrives at index 3 because "a" is still in the list at that point; "a" is removed
    // afterwards from index 0.
    EXPECT_EQ(events, (std::vector<std::string>{"+a@0", "+c@1", "+b@1", "+d@3", "-a@0"}));
    items.Remove("b").Forget();
    items.Remove("c").Forget();
    items.Remove("d").Forget();
    Frame();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(database->GetValue("users/u1/items").is_null()) << "an emptied list is no value";
}

TEST_F(DocumentTest, FailuresComeBackThroughTheTasksUnchanged) {
    IntDatabaseDocumentProperty level("level", document);
    // Only the next write fails. The one queued right behind it must still go through, so the
    // level ends at 4.
    database->FailNextWrite("Permission denied");
    auto refused = level.Update(3);
    auto next = level.Update(4);
    Frame();
    EXPECT_EQ(MessageOf(refused), "DatabaseException: Permission denied");
    EXPECT_EQ(MessageOf(next), "succeeded");
    EXPECT_EQ(level.Get()->Value(), 4);

    struct Odd final : sys::Object {};
    // Refused in turn: an object of a type that cannot be stored, a path together with a path
    // below it, a number that is not finite, and an unsupported list element.
    const std::vector<tasks::Task<>> invalid = {
        document->UpdateBulk({{"a", sys::Any(sys::MakeRef<Odd>())}}),
        document->UpdateBulk({{"a", 1}, {"a/b", 2}}),
        document->UpdateBulk({{"x", std::nanf("")}}),
        document->AddToCollection("items", sys::Any(sys::MakeRef<Odd>())),
    };
    for (const auto& task : invalid) {
        // No frame has run, so these calls are checked at once. The error comes back in the task
        // and is not thrown from the call.
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_EQ(MessageOf(task).rfind("ArgumentException", 0), 0u) << MessageOf(task);
    }
    // Refused calls must not leave anything queued, not even the valid entry that shared a bulk
    // with a bad one.
    EXPECT_EQ(database->PendingWriteCount(), 0);
}

TEST_F(DocumentTest, WritesCompleteInOrderAfterTheLatency) {
    IntDatabaseDocumentProperty level("level", document);
    database->SetLatencyFrames(3);
    auto slow = level.Update(1);
    // The latency applies to writes made after it is set, so the first keeps its 3 frames and the
    // second would be due after 1.
    database->SetLatencyFrames(1);
    auto fast = level.Update(2);
    Frame();
    EXPECT_FALSE(fast.IsCompleted()) << "a write never overtakes an earlier one";
    Frame();
    Frame();
    // Both are complete after the third frame: the faster write waited for the slower one. Keeping
    // this order is what makes the later value 2 the final one.
    EXPECT_TRUE(slow.IsCompletedSuccessfully());
    EXPECT_TRUE(fast.IsCompletedSuccessfully());
    EXPECT_EQ(level.Get()->Value(), 2);
    // A latency below zero is refused when it is set.
    EXPECT_THROW(database->SetLatencyFrames(-1), sys::ArgumentOutOfRangeException);
}

} // namespace
