/*
 * Feeds raw JSON changes into a local database and checks the two collections a message provider
 * builds from them, one keyed by message id and one sorted by creation time. A change applied at
 * users/u1/messages travels through the document and its dictionary property to the provider, and
 * the tests read the result without running a frame. Discards travel the other way and are checked
 * in the database after two hand-run frames. The fixture owns the whole chain, so a test starts
 * with an empty one.
 */
#include "Database/DictionaryDatabaseDocumentProperty.h"
#include "Database/RealtimeDatabaseDocument.h"
#include "ServerClientMessages/ServerClientMessageProvider.h"
#include "services/database/LocalRealtimeDatabase.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::ServerClientMessages;
using Json = nlohmann::json;

// The id sits inside the body and is independent of the key a test stores it under, which lets
// tests make the two differ.
Json Message(const std::string& id, std::int64_t createdAt, const std::string& title = "hello") {
    return Json{{"id", id},
                {"isRead", false},
                {"title", title},
                {"content", "text"},
                {"imageUrl", ""},
                {"data", {{"gems", 5}}},
                {"isPushNotification", false},
                {"type", "gift"},
                {"creationTimestampInMilliseconds", createdAt}};
}

// Members are built in declaration order, each from the ones above it, and the constructor body
// runs last. The provider is therefore already initialised when the loop becomes current.
class MessageProviderTest : public testing::Test {
protected:
    MessageProviderTest() { tasks::PlayerLoop::SetCurrent(&loop); }
    ~MessageProviderTest() override {
        // Disposal comes first, while the loop is still current and the database and property are
        // still alive.
        provider->Dispose();
        tasks::PlayerLoop::SetCurrent(nullptr);
    }
    void Frame() { loop.RunFrame(1.0 / 60); }
    // The path has to equal the document path users/u1 plus the property name messages, or the
    // provider would not see the change.
    void Server(Json document) { database->ApplyRemoteChange("users/u1/messages", std::move(document)); }
    std::vector<std::string> SortedIds() const {
        std::vector<std::string> ids;
        for (const auto& m : provider->MessagesSortedByTimestamp()) {
            ids.push_back(m->id);
        }
        return ids;
    }

    testsupport::LogCapture log;
    tasks::PlayerLoop loop;
    sys::Ref<services::LocalRealtimeDatabase> database = sys::MakeRef<services::LocalRealtimeDatabase>();
    sys::Ref<Kavo::Database::RealtimeDatabaseDocument> document =
        sys::MakeRef<Kavo::Database::RealtimeDatabaseDocument>(database, "users/u1");
    sys::Ref<Kavo::Database::DictionaryDatabaseDocumentProperty> property =
        sys::MakeRef<Kavo::Database::DictionaryDatabaseDocumentProperty>("messages", document);
    sys::Ref<ServerClientMessageProvider> provider = [this] {
        auto p = sys::MakeRef<ServerClientMessageProvider>(property);
        p->Initialize();
        return p;
    }();
};

TEST_F(MessageProviderTest, MessagesAreListedByCreationTimeWhateverTheKeyOrder) {
    Server({{"a", Message("late", 2000)}, {"b", Message("early", 1000)}});
    EXPECT_EQ(SortedIds(), (std::vector<std::string>{"early", "late"}));
    ASSERT_EQ(provider->MessagesById()->Count(), 2);
    const auto& early = provider->MessagesById()->Item("early");
    EXPECT_EQ(early->title, "hello");
    EXPECT_EQ(early->type, "gift");
    EXPECT_EQ(early->data.at("gems").Get<std::int32_t>(), 5);
}

TEST_F(MessageProviderTest, MessagesWithOneCreationTimeAreAllKeptInIdOrder) {
    // Two messages share the time 1000. Their keys would give b before a, so the expected c, a, b
    // shows that the id breaks the tie, not the key.
    Server({{"k1", Message("b", 1000)}, {"k2", Message("a", 1000)}, {"k3", Message("c", 500)}});
    EXPECT_EQ(SortedIds(), (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(MessageProviderTest, AChangedMessageIsUpdatedInPlaceAndReSortedWhenItsTimeMoves) {
    Server({{"k1", Message("one", 1000)}, {"k2", Message("two", 2000)}});
    // Holding the object across the next change lets the test tell an update in place from a
    // replacement with equal fields.
    const auto first = provider->MessagesById()->Item("one");
    Server({{"k1", Message("one", 3000, "changed")}, {"k2", Message("two", 2000)}});
    EXPECT_EQ(provider->MessagesById()->Count(), 2);
    EXPECT_EQ(provider->MessagesById()->Item("one"), first) << "the same object";
    EXPECT_EQ(first->title, "changed");
    // Message one moves from 1000 to 3000 and so passes two at 2000.
    EXPECT_EQ(SortedIds(), (std::vector<std::string>{"two", "one"}));
}

TEST_F(MessageProviderTest, AKeyThatDiffersFromItsIdGivesOneMessageThatCanBeDiscarded) {
    Server({{"push-77", Message("m-1", 1000)}});
    // The second change must find the object stored under m-1. Looking it up by push-77 would miss
    // it and list the message twice.
    Server({{"push-77", Message("m-1", 1000, "again")}});
    EXPECT_EQ(provider->MessagesById()->Count(), 1);
    EXPECT_EQ(provider->MessagesSortedByTimestamp().size(), 1u);
    provider->DiscardMessage(provider->MessagesById()->Item("m-1"));
    Frame();
    Frame();
    // The removal has to use the database key push-77, although the caller handed over a message
    // that is known by its id m-1.
    EXPECT_TRUE(database->GetValue("users/u1/messages/push-77").is_null());
    EXPECT_EQ(provider->MessagesById()->Count(), 0);
}

TEST_F(MessageProviderTest, ADiscardWritesTheDocumentWithoutTheMessage) {
    Server({{"a", Message("a", 1000)}, {"b", Message("b", 2000)}});
    provider->DiscardMessage(provider->MessagesById()->Item("a"));
    Frame();
    Frame();
    // The whole node is compared, so a null left under a, or a changed field in b, would fail
    // here.
    EXPECT_EQ(database->GetValue("users/u1/messages"), (Json{{"b", Message("b", 2000)}}));
    EXPECT_EQ(SortedIds(), (std::vector<std::string>{"b"}));
}

TEST_F(MessageProviderTest, AVanishedKeyLeavesBothCollectionsAndItsObjectIsReused) {
    Server({{"a", Message("a", 1000)}, {"b", Message("b", 2000)}});
    const auto gone = provider->MessagesById()->Item("a");
    Server({{"b", Message("b", 2000)}});
    EXPECT_FALSE(provider->MessagesById()->ContainsKey("a"));
    EXPECT_EQ(SortedIds(), (std::vector<std::string>{"b"}));
    // The object of a went to the pool when its key vanished. The new message c then takes it out
    // again, which brings the pool from 1 back to 0.
    EXPECT_EQ(provider->PoolCount(), 1u);
    Server({{"b", Message("b", 2000)}, {"c", Message("c", 3000)}});
    EXPECT_EQ(provider->MessagesById()->Item("c"), gone) << "taken from the pool";
    EXPECT_EQ(provider->PoolCount(), 0u);
    // A null document means no messages at all and empties both collections.
    Server(nullptr);
    EXPECT_EQ(provider->MessagesById()->Count(), 0);
    EXPECT_TRUE(provider->MessagesSortedByTimestamp().empty());
}

TEST_F(MessageProviderTest, AMalformedMessageIsSkippedWithAWarningAndTheOthersLoad) {
    struct Case {
        const char* name;
        Json value;
    };
    // Id and creation time are required, and a wrong type is refused instead of converted: the
    // text "5" does not pass as a time. The last case has a good id and time, so its title alone
    // causes the refusal.
    const Case cases[] = {
        {"not an object", Json("text")},
        {"no id", Json{{"creationTimestampInMilliseconds", 5}}},
        {"no time", Json{{"id", "x"}}},
        {"a text time", Json{{"id", "x"}, {"creationTimestampInMilliseconds", "5"}}},
        {"a numeric title", Json{{"id", "x"}, {"creationTimestampInMilliseconds", 5}, {"title", 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one provider and one log, so without clearing, the second case would
        // count two warnings.
        log->Clear();
        Server({{"good", Message("good", 1000)}, {"bad", c.value}});
        EXPECT_EQ(SortedIds(), (std::vector<std::string>{"good"}));
        EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);
    }
    // A message that turns malformed keeps what it last read.
    Server({{"good", Message("good", 1000)}});
    // The key is still present, so this is not a removal: the unreadable body is ignored and the
    // object stays listed under its old id.
    Server({{"good", Json{{"id", 5}}}});
    EXPECT_TRUE(provider->MessagesById()->ContainsKey("good"));
}

} // namespace
