/*
 * Sends analytics calls through the composite service and through single back-ends, then compares
 * what arrives at the other end. The cloud, crash reporter and recorder keep what they receive in
 * memory, and a log capture holds the written lines, so a test can read back exact names, values
 * and order. The composite checks event and parameter names before forwarding, then passes the
 * call to its back-ends in list order and logs an exception from one before going on to the next.
 * The flush service works as a queue instead: events wait in it until Flush replays them into a
 * target, and an event leaves the queue once the target has taken it.
 */
#include "Analytics/CompositeAnalyticsService.h"
#include "Analytics/CrashlyticsAnalyticsService.h"
#include "Analytics/FirebaseAnalyticsService.h"
#include "Analytics/FlushAnalyticsService.h"
#include "Analytics/LogAnalyticsService.h"
#include "rx/ReactiveProperty.h"
#include "support/RecordingAnalyticsService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::Analytics;
using services::CloudAnalyticsParameter;
using services::CrashReportKind;
using testsupport::RecordingAnalyticsService;

// Starts with the quote that closes the bad name, so the expected text is prefix, name and tail:
// for a$b it reads "Event name or parameter 'a$b' contains illegal characters." and so on. The
// comparison is exact, so a change to the service's wording has to be made here too.
const std::string IllegalMessageTail =
    "' contains illegal characters. Event names must not contain spaces, dollar signs, slashes, square "
    "brackets, or hyphens.";

// The type of each literal decides what the entry holds: 1 is stored as a 32-bit integer and is
// read back as one in the flush tests, while text is spelled std::string explicitly.
AnalyticsParameters Params(std::initializer_list<std::pair<std::string, sys::Any>> entries) {
    AnalyticsParameters p;
    for (const auto& [k, v] : entries) {
        p.insert(k, v);
    }
    return p;
}

// Price and currency are fixed because no assertion reads them. Id and title are both set by the
// caller, since the cloud back-end reports the title and the log back-end the id.
sys::Ref<services::Product> Product(const std::string& id, const std::string& title) {
    return sys::MakeRef<services::Product>(services::ProductDefinition{id},
                                           services::ProductMetadata{title, 4.99, "EUR"});
}

// The composite over one back-end of each kind, with what each one writes to.
struct AllBackEnds {
    sys::Ref<services::LocalCloudAnalytics> cloud = sys::MakeRef<services::LocalCloudAnalytics>();
    sys::Ref<services::LocalCrashReporter> reporter = sys::MakeRef<services::LocalCrashReporter>();
    sys::Ref<FlushAnalyticsService> flush = sys::MakeRef<FlushAnalyticsService>();
    sys::Ref<RecordingAnalyticsService> recorder = sys::MakeRef<RecordingAnalyticsService>();
    // Must stay the last member: members are initialised in declaration order, and this
    // initialiser copies the four references above. The recorder comes last in the list, so a call
    // it receives has got past the other back-ends.
    CompositeAnalyticsService composite{{sys::MakeRef<FirebaseAnalyticsService>(cloud),
                                         sys::MakeRef<CrashlyticsAnalyticsService>(reporter),
                                         sys::MakeRef<LogAnalyticsService>(), flush, recorder}};
};

// The bad character moves between event name, single parameter name, attribute key and change
// event, so each of these entry points has to run the name check, and the message has to quote the
// offending name rather than simply the event.
TEST(CompositeAnalyticsService, ANameWithAnIllegalCharacterFailsNamingItAndReachesNoBackEnd) {
    struct Case {
        const char* label;
        std::function<void(IAnalyticsService&)> call;
        std::string badName;
    };
    const Case cases[] = {
        {"space in the event name", [](IAnalyticsService& s) { s.LogEvent("level won"); }, "level won"},
        {"dollar", [](IAnalyticsService& s) { s.LogEvent("a$b", "p", 1); }, "a$b"},
        {"slash in the parameter", [](IAnalyticsService& s) { s.LogEvent("ok", "a/b", std::int64_t{1}); },
         "a/b"},
        {"open bracket", [](IAnalyticsService& s) { s.LogEvent("ok", "[p", 1.5); }, "[p"},
        {"close bracket", [](IAnalyticsService& s) { s.LogEvent("ok]", "p", std::string("v")); }, "ok]"},
        {"hyphen in an attribute key",
         [](IAnalyticsService& s) {
             // A valid key sits beside the bad one: one illegal key is enough to reject the whole
             // event, and the error names "a-b", not "ok" or "fine".
             s.LogEvent("ok", Params({{"fine", 1}, {"a-b", 2}}));
         },
         "a-b"},
        {"hyphen in a change event",
         [](IAnalyticsService& s) {
             // The name is refused by the LogChangeEvents call itself, so no subscription comes
             // back and the property's current value 1 is not logged.
             s.LogChangeEvents("coins-count", "p", sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1));
         },
         "coins-count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Fresh back-ends for each case, so an empty recorder or queue says something about this
        // call alone.
        AllBackEnds all;
        try {
            c.call(all.composite);
            // FAIL returns from the whole test, so the remaining cases are not run once a call is
            // wrongly accepted.
            FAIL() << "no error";
        } catch (const sys::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "Event name or parameter '" + c.badName + IllegalMessageTail);
        }
        // The cloud is behind the first back-end in the list and the recorder is the last. Both
        // being empty shows that the check runs before any forwarding, not back-end by back-end.
        EXPECT_TRUE(all.recorder->calls.empty());
        EXPECT_TRUE(all.cloud->Events().empty());
        EXPECT_EQ(all.flush->OutstandingCount(), 0u);
    }
}

TEST(CompositeAnalyticsService, AValidNameReachesEveryBackEndInOrder) {
    std::vector<std::string> order;
    std::vector<sys::Ref<IAnalyticsService>> services;
    for (const char* label : {"first", "second", "third"}) {
        auto recorder = sys::MakeRef<RecordingAnalyticsService>();
        // label is captured by value because the callback runs after the loop variable is gone.
        // order is captured by reference so that the three recorders write into one shared
        // sequence.
        recorder->onCall = [&order, label](const testsupport::RecordedAnalyticsCall& call) {
            order.push_back(std::string(label) + " " + call.name);
        };
        services.push_back(recorder);
    }
    CompositeAnalyticsService composite(services);
    const auto attributes = Params({{"level", 3}});
    composite.LogEvent("level_won");
    composite.LogEvent("level_won", attributes);
    // Two calls to three back-ends give six entries, grouped by call: one event has gone to all
    // three before the next begins. The second call covers the overload that takes attributes.
    EXPECT_EQ(order, (std::vector<std::string>{"first level_won", "second level_won", "third level_won",
                                               "first level_won", "second level_won", "third level_won"}));
}

// The ids, title and ad names here hold spaces, hyphens, slashes, brackets and a dollar sign,
// which LogEvent would refuse. These calls must not go through the name check, or such a product
// or ad unit could not be reported.
TEST(CompositeAnalyticsService, PurchaseRevenueAndRateAppPassUncheckedToEveryBackEnd) {
    auto a = sys::MakeRef<RecordingAnalyticsService>();
    auto b = sys::MakeRef<RecordingAnalyticsService>();
    CompositeAnalyticsService composite({a, b});
    composite.LogPurchaseSuccessEvent(Product("com.x.gem pack-1", "Gems [big] $"), {}, false);
    composite.LogPurchaseFailedEvent(Product("com.x.gem pack-1", "Gems"), {}, true);
    composite.LogAdRevenuePaid("Net work", "unit/1", "U-S-D", 0.01, std::nullopt);
    composite.LogRateAppEvent(true);
    composite.SetEnabled("user id-1");
    // The recorder files a call under its main subject: product id for purchases, network for ad
    // revenue, the flag's text for rate-app and the user id for SetEnabled.
    const std::vector<std::string> expected{"com.x.gem pack-1", "com.x.gem pack-1", "Net work", "True",
                                            "user id-1"};
    EXPECT_EQ(a->Names(), expected);
    EXPECT_EQ(b->Names(), expected);
}

TEST(CompositeAnalyticsService, AThrowingBackEndDoesNotKeepTheOnesAfterItFromTheEvent) {
    testsupport::LogCapture log;
    auto failing = sys::MakeRef<RecordingAnalyticsService>();
    // With failure set, the recorder throws an InvalidOperationException carrying this text on
    // each call. It stands first in the list, so the second recorder gets an event only if the
    // composite catches the exception.
    failing->failure = "back-end down";
    auto after = sys::MakeRef<RecordingAnalyticsService>();
    CompositeAnalyticsService composite({failing, after});
    composite.LogEvent("level_won");
    composite.LogEvent("coins", "amount", 5);
    composite.LogRateAppEvent(false);
    auto property = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    // Subscribing delivers the current value 1 at once, so one "coins" entry exists before
    // SetValue is called.
    auto subscription = composite.LogChangeEvents("coins", "amount", property);
    // A value the failing back-end throws on neither reaches the game's setter nor stops the next.
    EXPECT_NO_THROW(property->SetValue(2));
    EXPECT_EQ(after->Names(), (std::vector<std::string>{"level_won", "coins", "False", "coins", "coins"}));
    // Three direct calls plus the property values 1 and 2 make five failures, and each is logged
    // as an exception of its own. The second recorder holds the same five events.
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 5u);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Exception, "InvalidOperationException: back-end down"));
    subscription->Dispose();
    // After Dispose the value 3 reaches no back-end, so the count stays at five.
    property->SetValue(3);
    EXPECT_EQ(after->calls.size(), 5u);
}

TEST(CompositeAnalyticsService, UnsupportedCallsAreIgnoredByTheCrashAndFlushBackEnds) {
    AllBackEnds all;
    all.composite.LogPurchaseSuccessEvent(Product("p", "Pack"), {}, false);
    all.composite.LogPurchaseFailedEvent(Product("p", "Pack"), {}, false);
    all.composite.LogAdRevenuePaid("net", "unit", "USD", 0.5, Params({{"extra", 1}}));
    all.composite.LogRateAppEvent(true);
    all.composite.SetEnabled("u1");
    // Purchases, ad revenue and rate-app leave no crash log line, but SetEnabled still passes the
    // user id to the reporter. The flush queue keeps none of the five calls, so they are not
    // replayed later.
    EXPECT_TRUE(all.reporter->Texts(CrashReportKind::Log).empty());
    EXPECT_EQ(all.reporter->UserId(), "u1");
    EXPECT_EQ(all.flush->OutstandingCount(), 0u);
    // The back-ends after them still got every call.
    EXPECT_EQ(all.recorder->calls.size(), 5u);
    // Five calls give four cloud events, because SetEnabled sets the user id and is not an event.
    EXPECT_EQ(all.cloud->EventNames(),
              (std::vector<std::string>{"Purchase_Sucess", "Purchase_Error", "ad_impression", "Rate_App"}));
}

TEST(FirebaseAnalyticsService, ParametersAreTypedByTheirValue) {
    struct Case {
        const char* label;
        sys::Any value;
        services::CloudAnalyticsValue expected;
    };
    // Integers are widened to 64 bits and floats to double; a bool or a null becomes text.
    // 5000000000 is above the 32-bit maximum of 2147483647, so a narrowing step on the way would
    // change it. 0.5f and 2.25 have exact binary forms, which makes plain equality valid.
    const Case cases[] = {
        {"text", sys::Any(std::string("shop")), std::string("shop")},
        {"32-bit integer", sys::Any(std::int32_t{-7}), std::int64_t{-7}},
        {"64-bit integer", sys::Any(std::int64_t{5000000000}), std::int64_t{5000000000}},
        {"float", sys::Any(0.5f), 0.5},
        {"double", sys::Any(2.25), 2.25},
        {"bool as its text", sys::Any(true), std::string("True")},
        {"null as empty text", sys::Any(), std::string("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto cloud = sys::MakeRef<services::LocalCloudAnalytics>();
        FirebaseAnalyticsService firebase(cloud);
        firebase.LogEvent("e", Params({{"p", c.value}}));
        ASSERT_EQ(cloud->Events().size(), 1u);
        EXPECT_EQ(cloud->Events()[0].parameters, (std::vector<CloudAnalyticsParameter>{{"p", c.expected}}));
    }
    auto cloud = sys::MakeRef<services::LocalCloudAnalytics>();
    FirebaseAnalyticsService firebase(cloud);
    // The same typing has to hold for the overloads that take a single name and value: the int 3
    // arrives as a 64-bit 3, just as it does from a dictionary. An event without parameters
    // arrives with an empty list.
    firebase.LogEvent("a");
    firebase.LogEvent("b", "i", 3);
    firebase.LogEvent("c", "l", std::int64_t{4});
    firebase.LogEvent("d", "f", 1.5);
    firebase.LogEvent("e", "s", std::string("x"));
    const std::vector<std::vector<CloudAnalyticsParameter>> expected{
        {}, {{"i", std::int64_t{3}}}, {{"l", std::int64_t{4}}}, {{"f", 1.5}}, {{"s", std::string("x")}}};
    ASSERT_EQ(cloud->Events().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(cloud->Events()[i].parameters, expected[i]) << i;
    }
}

TEST(FirebaseAnalyticsService, NamedEventsForPurchasesRateAppAndAdRevenue) {
    auto cloud = sys::MakeRef<services::LocalCloudAnalytics>();
    FirebaseAnalyticsService firebase(cloud);
    firebase.SetEnabled("sdk-user");
    EXPECT_EQ(cloud->UserId(), "sdk-user");
    EXPECT_TRUE(cloud->IsCollectionEnabled());
    // The "ignored" attribute does not reach the cloud event, which carries just the product's
    // title under "product".
    firebase.LogPurchaseSuccessEvent(Product("com.x.gems", "Gem Pack"), Params({{"ignored", 1}}), true);
    firebase.LogPurchaseFailedEvent(Product("com.x.gems", "Gem Pack"), {}, false);
    firebase.LogRateAppEvent(false);
    firebase.LogAdRevenuePaid("applovin", "unit1", "USD", 0.002,
                              Params({{"placement", std::string("shop")}}));
    const auto& e = cloud->Events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].name, "Purchase_Sucess");
    EXPECT_EQ(e[0].parameters, (std::vector<CloudAnalyticsParameter>{{"product", std::string("Gem Pack")}}));
    EXPECT_EQ(e[1].name, "Purchase_Error");
    EXPECT_EQ(e[2].name, "Rate_App");
    EXPECT_EQ(e[2].parameters, (std::vector<CloudAnalyticsParameter>{{"isSucess", std::string("False")}}));
    EXPECT_EQ(e[3].name, "ad_impression");
    // The four fixed parameters come first and the caller's additional ones are appended, so the
    // order is part of what is compared.
    EXPECT_EQ(e[3].parameters, (std::vector<CloudAnalyticsParameter>{{"ad_source", std::string("applovin")},
                                                                     {"ad_unit_name", std::string("unit1")},
                                                                     {"currency", std::string("USD")},
                                                                     {"value", 0.002},
                                                                     {"placement", std::string("shop")}}));
    // An additional parameter named like a fixed one, here "currency", is refused with an
    // exception instead of replacing it. The count below stays at four, so no half-built event was
    // sent.
    EXPECT_THROW(firebase.LogAdRevenuePaid("n", "u", "USD", 1.0, Params({{"currency", std::string("EUR")}})),
                 sys::ArgumentException);
    EXPECT_EQ(cloud->Events().size(), 4u);
}

// The property starts at 5 and goes to 6 and 7. The cloud back-end drops the 5 and sends two
// events, while the crash log, the log and the flush queue take all three values.
TEST(AnalyticsBackEnds, ChangeEventsSkipTheFirstValueOnlyInTheCloudBackEnd) {
    testsupport::LogCapture log;
    AllBackEnds all;
    auto coins = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(5);
    auto subscription = all.composite.LogChangeEvents("coins", "amount", coins);
    coins->SetValue(6);
    coins->SetValue(7);
    ASSERT_EQ(all.cloud->Events().size(), 2u);
    EXPECT_EQ(all.cloud->Events()[0].parameters,
              (std::vector<CloudAnalyticsParameter>{{"amount", std::int64_t{6}}}));
    EXPECT_EQ(all.cloud->Events()[1].parameters,
              (std::vector<CloudAnalyticsParameter>{{"amount", std::int64_t{7}}}));
    // The crash log keeps the event name without parameter or value, hence three equal lines.
    EXPECT_EQ(all.reporter->Texts(CrashReportKind::Log),
              (std::vector<std::string>{"coins", "coins", "coins"}));
    EXPECT_EQ(log->Messages(sys::LogLevel::Info),
              (std::vector<std::string>{"LogAnalyticsEvent: coins, amount: 5",
                                        "LogAnalyticsEvent: coins, amount: 6",
                                        "LogAnalyticsEvent: coins, amount: 7"}));
    EXPECT_EQ(all.flush->OutstandingCount(), 3u);
    subscription->Dispose();
    coins->SetValue(8);
    EXPECT_EQ(all.cloud->Events().size(), 2u);

    // The key stays seen: a second subscription logs from its first value on.
    auto again = all.composite.LogChangeEvents("coins", "amount", coins);
    // The property kept the 8 that was set while nobody was subscribed. The new subscription
    // therefore starts with 8, and the cloud sends it as its third event.
    ASSERT_EQ(all.cloud->Events().size(), 3u);
    EXPECT_EQ(all.cloud->Events()[2].parameters,
              (std::vector<CloudAnalyticsParameter>{{"amount", std::int64_t{8}}}));
    again->Dispose();
}

TEST(LogAnalyticsService, WritesOneInformationLinePerCall) {
    testsupport::LogCapture log;
    LogAnalyticsService service;
    service.LogEvent("a");
    service.LogEvent("b", "count", 3);
    service.LogEvent("c", "name", std::string("shop"));
    service.LogEvent("d", Params({{"x", 1}, {"y", std::string("z")}}));
    service.LogPurchaseSuccessEvent(Product("com.x.gems", "Gems"), {}, false);
    service.LogPurchaseFailedEvent(Product("com.x.gems", "Gems"), {}, false);
    service.LogRateAppEvent(true);
    // Without additional parameters the line ends after the revenue; with a dictionary the
    // bracketed list is added, even for a single entry.
    service.LogAdRevenuePaid("net", "unit", "USD", 2, std::nullopt);
    service.LogAdRevenuePaid("net", "unit", "USD", 2, Params({{"k", 1}}));
    service.SetEnabled("u");
    // Ten calls give nine lines, because SetEnabled writes none at this level. In bracketed lists
    // each entry is followed by a comma and a space, the last one too. Purchases show the product
    // id here.
    EXPECT_EQ(
        log->Messages(sys::LogLevel::Info),
        (std::vector<std::string>{
            "LogAnalyticsEvent: a",
            "LogAnalyticsEvent: b, count: 3",
            "LogAnalyticsEvent: c, name: shop",
            "LogAnalyticsEvent: d, attributes:[x: 1, y: z, ]",
            "LogAnalyticsEvent: Purchase_Success, product: com.x.gems",
            "LogAnalyticsEvent: Purchase_Error, product: com.x.gems",
            "LogAnalyticsEvent: Rate_App, isSuccess: True",
            "LogAnalyticsEvent: Ad_Revenue_Paid, adNetwork: net, adUnitId: unit, currency: USD, revenue: 2",
            "LogAnalyticsEvent: Ad_Revenue_Paid, adNetwork: net, adUnitId: unit, currency: USD, revenue: 2, "
            "additionalParameters:[k: 1, ]",
        }));
}

TEST(FlushAnalyticsService, ReplaysInOrderACopyOfEachEventAsItWasLogged) {
    FlushAnalyticsService flush;
    RecordingAnalyticsService target;
    // Flushing an empty queue is allowed and sends nothing.
    flush.Flush(target);
    EXPECT_TRUE(target.calls.empty());

    auto attributes = Params({{"level", 1}});
    flush.LogEvent("start");
    flush.LogEvent("won", attributes);
    // The caller reuses its dictionary; what was logged stays as it was.
    attributes.set("level", sys::Any(2));
    attributes.set("extra", sys::Any(true));
    flush.LogEvent("coins", "amount", 10);
    flush.Flush(target);
    ASSERT_EQ(target.Names(), (std::vector<std::string>{"start", "won", "coins"}));
    EXPECT_TRUE(target.calls[0].parameters.empty());
    // The replayed event has just "level" with the value 1, though the dictionary now holds 2 and
    // an extra key. The queue therefore has to copy the attributes when the event is logged, not
    // when it is flushed.
    EXPECT_EQ(target.calls[1].parameters.keys(), std::vector<std::string>{"level"});
    EXPECT_EQ(target.calls[1].parameters.at("level").Get<std::int32_t>(), 1);
    EXPECT_EQ(target.calls[2].parameters.at("amount").Get<std::int32_t>(), 10);
    // Delivered events have left the queue, so a second flush adds nothing to the three calls.
    flush.Flush(target);
    EXPECT_EQ(target.calls.size(), 3u);
}

TEST(FlushAnalyticsService, AFailingTargetKeepsOnlyTheEventsNotYetDelivered) {
    FlushAnalyticsService flush;
    for (const char* name : {"a", "b", "c"}) {
        flush.LogEvent(name);
    }
    RecordingAnalyticsService target;
    // The recorder notes the call and runs onCall before it looks at failure, so setting failure
    // here makes this same call for "b" throw, after "a" has gone through.
    target.onCall = [&target](const testsupport::RecordedAnalyticsCall& call) {
        if (call.name == "b") {
            target.failure = "offline";
        }
    };
    // The exception leaves Flush and stops the replay. "a" was delivered and is gone; "b" and "c"
    // remain, which gives two outstanding.
    EXPECT_THROW(flush.Flush(target), sys::InvalidOperationException);
    EXPECT_EQ(flush.OutstandingCount(), 2u);
    target.failure.reset();
    // The callback has to go as well as the failure, or it would set the failure again when "b" is
    // retried.
    target.onCall = nullptr;
    flush.Flush(target);
    // "a" once; "b" tried twice, then "c".
    EXPECT_EQ(target.Names(), (std::vector<std::string>{"a", "b", "b", "c"}));
    EXPECT_EQ(flush.OutstandingCount(), 0u);
}

TEST(FlushAnalyticsService, KeepsTheNewestThousandEventsWithOneWarning) {
    testsupport::LogCapture log;
    FlushAnalyticsService flush;
    for (int i = 0; i < 1200; ++i) {
        flush.LogEvent("e", "i", i);
    }
    EXPECT_EQ(flush.OutstandingCount(), FlushAnalyticsService::MaxOutstandingEvents);
    // 200 events are dropped here, yet there is one warning: it is given per fill-up, not per
    // dropped event.
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);
    RecordingAnalyticsService target;
    flush.Flush(target);
    ASSERT_EQ(target.calls.size(), 1000u);
    // The oldest go first: of 0 to 1199, the events 0 to 199 are dropped and 200 to 1199 remain in
    // order.
    EXPECT_EQ(target.calls.front().parameters.at("i").Get<std::int32_t>(), 200);
    EXPECT_EQ(target.calls.back().parameters.at("i").Get<std::int32_t>(), 1199);
    // Flushed, it warns again the next time it fills up.
    for (int i = 0; i < 1001; ++i) {
        // The flush emptied the queue, so 1000 events fit again and the 1001st is one too many.
        // This brings the second warning.
        flush.LogEvent("e");
    }
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 2u);
}

// Parameters such as p and k do not show up in the crash log; just the names do, one line per
// event, in call order.
TEST(CrashlyticsAnalyticsService, WritesEventNamesAsCrashLogLines) {
    auto reporter = sys::MakeRef<services::LocalCrashReporter>();
    CrashlyticsAnalyticsService crash(reporter);
    crash.SetEnabled("u7");
    crash.LogEvent("a");
    crash.LogEvent("b", "p", 1.5);
    crash.LogEvent("c", Params({{"k", 1}}));
    EXPECT_EQ(reporter->UserId(), "u7");
    EXPECT_EQ(reporter->Texts(CrashReportKind::Log), (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
