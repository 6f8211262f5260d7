/*
 * Checks the reactive assets, each of which holds one observable value that is set at run time and
 * put back by a reset. Most tests build an asset in memory through Loaded, which fills the stored
 * fields and then calls OnLoaded; without that step an asset has no value to read or write. The
 * small service types give the reference-typed asset a declared interface, another interface of
 * the same object and an unrelated one to be read as. The last tests write JSON files to a
 * temporary directory and load them through an AssetDatabase, with good and malformed content.
 */
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/ColorReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/FloatReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/IntReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "ReactiveAssets/Runtime/ReflectionSet.h"
#include "support/TestSupport.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::ReactiveAssets;

// Virtual inheritance leaves ScoreService with a single sys::Object although it reaches that base
// through both IScoreService and IResettable, so the cast to sys::Object* further down is
// unambiguous.
class IService : public virtual sys::Object {};
class IScoreService : public IService {};
class IResettable : public virtual sys::Object {};
class IUnrelated : public virtual sys::Object {};
class ScoreService : public IScoreService, public IResettable {};

// The value type is the interface, not ScoreService, so a read as IResettable can only succeed by
// looking at the bound object.
class ScoreServiceReactiveAsset : public ReactiveAsset<IScoreService> {};

// The underlying type equals the value type of IntReactiveAsset, which lets the untyped reads
// cross between enum and integer in both directions.
enum class Level : std::int32_t { First = 0, Second = 1 };
class LevelReactiveAsset : public ReactiveAsset<Level> {};

} // namespace

// C++ keeps no list of a class's bases that can be queried at run time, so they are declared here,
// outside the unnamed namespace. Each line names direct bases only; the step from ScoreService up
// to IService is spread over both lines.
SYS_TYPE_BASES(IScoreService, IService)
SYS_TYPE_BASES(ScoreService, IScoreService, IResettable)

namespace {

// The stored fields go in before OnLoaded, because OnLoaded gives the asset its first value from
// them. With useDefault false the default is passed along but has no effect:
// Loaded<IntReactiveAsset>(false, 7) starts at 0.
template <class TAsset>
sys::Ref<TAsset> Loaded(bool useDefault, typename TAsset::ValueType defaultValue, std::string id = "") {
    auto asset = sys::MakeRef<TAsset>();
    asset->SetStoredFields(std::move(id), useDefault, std::move(defaultValue));
    asset->OnLoaded();
    return asset;
}

TEST(ReactiveAssetTest, ResetPutsTheDefaultOfTheTypeOrTheStoredDefault) {
    struct Case {
        bool useDefault;
        std::int32_t stored;
        std::int32_t expected;
    };
    // The rows keep the flag and the number apart. {false, 7} must give 0 because a stored number
    // does not count while the flag is off, and {true, 0} must still report a default although 0
    // is also what the type gives by itself.
    for (const Case& c : {Case{false, 0, 0}, Case{false, 7, 0}, Case{true, 5, 5}, Case{true, 0, 0}}) {
        auto asset = Loaded<IntReactiveAsset>(c.useDefault, c.stored);
        EXPECT_TRUE(asset->HasValue());
        EXPECT_EQ(asset->Value(), c.expected);
        EXPECT_EQ(asset->HasDefaultValue(), c.useDefault) << "whatever the default holds";
        // 42 is none of the expected values, so a reset that did nothing would be noticed.
        asset->SetValue(42);
        asset->ResetValue();
        EXPECT_EQ(asset->Value(), c.expected) << "a reset forgets the run-time value";
    }
    // The stored colour has 1 in every component and the flag is off, so an alpha of 0 can only
    // come from the default of the type.
    auto colour = Loaded<ColorReactiveAsset>(false, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(colour->Value().a, 0.0f) << "the default colour has all four components 0";
}

TEST(ReactiveAssetTest, AFreshServiceAssetReadsNullAndHearsTheBoundService) {
    auto asset = Loaded<ScoreServiceReactiveAsset>(false, nullptr);
    EXPECT_TRUE(asset->HasValue());
    EXPECT_EQ(asset->Value(), nullptr);
    std::vector<sys::Ref<IScoreService>> seen;
    asset->Subscribe([&](const sys::Ref<IScoreService>& s) { seen.push_back(s); });
    auto service = sys::MakeRef<ScoreService>();
    // Subscribing has already delivered null. The service is then written twice, through the
    // property and through the asset; both lead to the same value, so the second write changes
    // nothing and seen ends with two entries, not three.
    asset->AsProperty().SetValue(service);
    asset->SetValue(service);
    EXPECT_EQ(seen, (std::vector<sys::Ref<IScoreService>>{nullptr, service}));
}

// The subscription itself delivers the current 5. Writing 5 again is silent, the first 6 is
// delivered and the second 6 is silent, which leaves {5, 6}.
TEST(ReactiveAssetTest, WritesNotifyOnlyOnChange) {
    auto asset = Loaded<IntReactiveAsset>(true, 5);
    std::vector<std::int32_t> seen;
    asset->Subscribe([&](std::int32_t v) { seen.push_back(v); });
    asset->SetValue(5);
    asset->SetValue(6);
    asset->SetValue(6);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{5, 6}));
}

// A reset does not tell existing observers about the default. The first one ends at {5, 8}: it
// hears neither the return to 5 nor the later 9, so whoever wants values after a reset has to
// subscribe again.
TEST(ReactiveAssetTest, AResetLeavesEarlierObserversBehind) {
    auto asset = Loaded<IntReactiveAsset>(true, 5);
    std::vector<std::int32_t> before;
    std::vector<std::int32_t> after;
    asset->Subscribe([&](std::int32_t v) { before.push_back(v); });
    asset->SetValue(8);
    asset->ResetValue();
    asset->Subscribe([&](std::int32_t v) { after.push_back(v); });
    asset->SetValue(9);
    EXPECT_EQ(before, (std::vector<std::int32_t>{5, 8}));
    EXPECT_EQ(after, (std::vector<std::int32_t>{5, 9}));
}

// The typed GetValue checks the requested type against what the asset holds. A mismatch throws
// InvalidCastException. A null reads as null when a reference type is requested, but throws
// NullReferenceException when a value type is, since a value type has no null to return.
TEST(ReactiveAssetTest, CheckedUntypedReads) {
    auto ints = Loaded<IntReactiveAsset>(true, 1);
    auto levels = Loaded<LevelReactiveAsset>(true, Level::Second);
    auto emptyService = Loaded<ScoreServiceReactiveAsset>(false, nullptr);
    auto service = Loaded<ScoreServiceReactiveAsset>(false, nullptr);
    auto bound = sys::MakeRef<ScoreService>();
    service->SetValue(bound);

    enum class Outcome { Value, Null, InvalidCast, NullReference };
    struct Case {
        const char* name;
        // The read is wrapped in a function so that a throw happens inside EXPECT_THROW below and
        // not while the table is being built.
        std::function<sys::Any()> read;
        Outcome outcome;
    };
    // "int as float" shows that no numeric conversion takes place, while an int and an enum over
    // the same integer type read as each other. IResettable is unrelated to the declared
    // IScoreService, so that row depends on the bound ScoreService.
    const std::vector<Case> cases = {
        {"int as int", [&] { return sys::Any(ints->GetValue<std::int32_t>()); }, Outcome::Value},
        {"int as float", [&] { return sys::Any(ints->GetValue<float>()); }, Outcome::InvalidCast},
        {"int as its enum", [&] { return sys::Any(ints->GetValue<Level>()); }, Outcome::Value},
        {"enum as int", [&] { return sys::Any(levels->GetValue<std::int32_t>()); }, Outcome::Value},
        {"int as a reference", [&] { return sys::Any(ints->GetValue<IScoreService>()); },
         Outcome::InvalidCast},
        {"service as its interface", [&] { return sys::Any(service->GetValue<IScoreService>()); },
         Outcome::Value},
        {"service as another of its interfaces", [&] { return sys::Any(service->GetValue<IResettable>()); },
         Outcome::Value},
        {"service as an unrelated interface", [&] { return sys::Any(service->GetValue<IUnrelated>()); },
         Outcome::InvalidCast},
        {"empty service as a reference", [&] { return sys::Any(emptyService->GetValue<IResettable>()); },
         Outcome::Null},
        {"empty service as a value", [&] { return sys::Any(emptyService->GetValue<std::int32_t>()); },
         Outcome::NullReference},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        switch (c.outcome) {
        case Outcome::Value:
            EXPECT_FALSE(c.read().IsNull());
            break;
        case Outcome::Null:
            EXPECT_TRUE(c.read().IsNull());
            break;
        case Outcome::InvalidCast:
            EXPECT_THROW(c.read(), sys::InvalidCastException);
            break;
        case Outcome::NullReference:
            EXPECT_THROW(c.read(), sys::NullReferenceException);
            break;
        }
    }
    // The interfaces are separate base parts of one object and may lie at different addresses.
    // Comparing with a static_cast of the bound object catches a pointer that was reinterpreted
    // instead of adjusted.
    EXPECT_EQ(service->GetValue<IResettable>().get(), static_cast<IResettable*>(bound.get()));
    EXPECT_EQ(service->GetValue().AsObject().get(), static_cast<sys::Object*>(bound.get()));
    EXPECT_EQ(ints->GetValue().Get<std::int32_t>(), 1);
}

// A ScoreService is bound, yet the reported type stays IScoreService: the answer describes the
// asset and not its present content.
TEST(ReactiveAssetTest, TheValueTypeIsTheDeclaredOne) {
    auto service = Loaded<ScoreServiceReactiveAsset>(false, nullptr);
    service->SetValue(sys::MakeRef<ScoreService>());
    EXPECT_EQ(service->GetValueType(), sys::TypeOf<IScoreService>());
    EXPECT_EQ(Loaded<IntReactiveAsset>(false, 0)->GetValueType(), sys::TypeOf<std::int32_t>());
    EXPECT_EQ(Loaded<LevelReactiveAsset>(false, Level::First)->GetValueType(), sys::TypeOf<Level>());
}

TEST(ReactiveAssetTest, UntypedSubscribeChecksTheObserverType) {
    auto service = Loaded<ScoreServiceReactiveAsset>(false, nullptr);
    auto ints = Loaded<IntReactiveAsset>(true, 3);
    // Calls through the untyped base use the Subscribe that takes the observer's type as a
    // template argument, so a mismatch can only show up at run time.
    ReadOnlyReactiveAsset<>& untypedService = *service;
    ReadOnlyReactiveAsset<>& untypedInts = *ints;

    std::vector<sys::Ref<IService>> asBase;
    untypedService.Subscribe<IService>(sys::MakeRef<rx::AnonymousObserver<sys::Ref<IService>>>(
        [&](const sys::Ref<IService>& v) { asBase.push_back(v); }, nullptr, nullptr));
    std::vector<std::int32_t> asInt;
    untypedInts.Subscribe<std::int32_t>(sys::MakeRef<rx::AnonymousObserver<std::int32_t>>(
        [&](std::int32_t v) { asInt.push_back(v); }, nullptr, nullptr));

    // The service asset still holds null here, so the refusal cannot come from the value; it has
    // to come from comparing the types. The FAIL in each observer would report a subscription that
    // delivered a value after all.
    EXPECT_THROW(
        untypedService.Subscribe<IUnrelated>(sys::MakeRef<rx::AnonymousObserver<sys::Ref<IUnrelated>>>(
            [](const sys::Ref<IUnrelated>&) { FAIL() << "subscribed"; }, nullptr, nullptr)),
        sys::InvalidCastException);
    EXPECT_THROW(untypedInts.Subscribe<float>(sys::MakeRef<rx::AnonymousObserver<float>>(
                     [](float) { FAIL() << "subscribed"; }, nullptr, nullptr)),
                 sys::InvalidCastException);

    // Both accepted observers received the current value on subscribing, null and 3, so one write
    // each brings them to two entries. The service arrives converted to IService, which is why it
    // is compared with that base pointer.
    auto bound = sys::MakeRef<ScoreService>();
    service->SetValue(bound);
    ints->SetValue(4);
    ASSERT_EQ(asBase.size(), 2u);
    EXPECT_EQ(asBase[0], nullptr);
    EXPECT_EQ(asBase[1].get(), static_cast<IService*>(bound.get()));
    EXPECT_EQ(asInt, (std::vector<std::int32_t>{3, 4}));
}

TEST(ReactiveAssetTest, SetDefaultPropertyValueFailsInTheGame) {
    auto asset = Loaded<IntReactiveAsset>(true, 5);
    const std::vector<std::function<void()>> overloads = {
        [&] { asset->SetDefaultPropertyValue("Value", 1); },
        [&] { asset->SetDefaultPropertyValue(sys::TypeOf<std::int32_t>(), "Value", 1); },
        [&] { asset->SetDefaultPropertyValue(sys::TypeOf<std::int32_t>(), sys::Any(), "Value", 1); },
    };
    // The message is part of the contract, so the exception is caught by hand; EXPECT_THROW would
    // check its type only.
    for (const auto& call : overloads) {
        try {
            call();
            ADD_FAILURE() << "expected a failure";
        } catch (const sys::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "ReflectionSet is only available in editor mode");
        }
    }
    // The refused calls must not have touched the stored default, so a reset still gives 5.
    asset->ResetValue();
    EXPECT_EQ(asset->Value(), 5);
}

// With a handler installed, the short overload fills in the type and the target itself. For a
// float asset holding 2.5 the handler sees a type named Single and a target that prints as 2.5,
// next to the name and the new value 3.
TEST(ReactiveAssetTest, AnImportToolCanInstallTheReflectionSeam) {
    auto asset = Loaded<FloatReactiveAsset>(true, 2.5f);
    std::vector<std::string> calls;
    ReflectionSet::SetHandler(
        [&](sys::Type type, const sys::Any& target, const std::string& name, const sys::Any& v) {
            calls.push_back(type.Name() + "." + name + "=" + v.ToString() + " on " + target.ToString());
        });
    asset->SetDefaultPropertyValue("Scale", 3);
    // The handler is shared static state and captures the local calls by reference, so it must be
    // removed before this test returns. The last check shows that removal brings the failure back.
    ReflectionSet::SetHandler(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"Single.Scale=3 on 2.5"}));
    EXPECT_THROW(asset->SetDefaultPropertyValue("Scale", 3), sys::InvalidOperationException);
}

// The asset is built directly, so OnLoaded has not run. A write does not create the missing value;
// it throws just as a read does.
TEST(ReactiveAssetTest, BeforeItsFirstResetAnAssetHasNoValue) {
    IntReactiveAsset asset;
    EXPECT_FALSE(asset.HasValue());
    EXPECT_THROW(asset.Value(), sys::InvalidOperationException);
    EXPECT_THROW(asset.SetValue(1), sys::InvalidOperationException);
}

TEST(ReactiveAssetTest, AssetFilesAreLoadedAndReset) {
    testsupport::TempDir dir;
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the database reads it.
    std::ofstream(dir.File("Lives.json"))
        << R"({"class": "IntReactiveAsset", "Id": "Lives", "UseDefaultValue": true, "DefaultValue": 3})";
    std::ofstream(dir.File("Tint.json"))
        << R"({"class": "ColorReactiveAsset", "UseDefaultValue": true, "DefaultValue": {"r": 1, "g": 0.5, "b": 0, "a": 1}})";
    std::ofstream(dir.File("Bad.json"))
        << R"({"class": "IntReactiveAsset", "UseDefaultValue": true, "DefaultValue": "three"})";
    engine::AssetDatabase db(dir.Path());
    // The files name their class as text, so the classes are registered before the first Load.
    RegisterReactiveAssetClasses(db);

    auto lives = db.Load<IntReactiveAsset>("Lives");
    EXPECT_EQ(lives->Id(), "Lives");
    EXPECT_TRUE(lives->HasValue());
    EXPECT_EQ(lives->Value(), 3);
    auto tint = db.Load<ColorReactiveAsset>("Tint");
    EXPECT_EQ(tint->Id(), "") << "an id never set is empty";
    EXPECT_EQ(tint->Value().g, 0.5f);
    EXPECT_ANY_THROW(db.Load<IntReactiveAsset>("Bad"));
}

// Numbers a value cannot hold, and numbers no double holds, fail the load with the file's name.
TEST(ReactiveAssetTest, MalformedNumbersFailTheLoadNamingTheFile) {
    // 4294967296 is 2^32, which a plain cut to 32 bits would turn into a silent 0. 2.5 would lose
    // its fraction, and 8E888 is beyond the largest double, about 1.8e308. 1e300 and 1e39 fit a
    // double but exceed the largest float, about 3.4e38; the last two rows apply the same checks
    // inside a vector and a colour.
    const char* files[] = {
        R"({"class": "IntReactiveAsset", "UseDefaultValue": true, "DefaultValue": 1e300})",
        R"({"class": "IntReactiveAsset", "UseDefaultValue": true, "DefaultValue": 4294967296})",
        R"({"class": "IntReactiveAsset", "UseDefaultValue": true, "DefaultValue": 2.5})",
        R"({"class": "IntReactiveAsset", "UseDefaultValue": true, "DefaultValue": 8E888})",
        R"({"class": "FloatReactiveAsset", "UseDefaultValue": true, "DefaultValue": 1e300})",
        R"({"class": "FloatReactiveAsset", "UseDefaultValue": true, "DefaultValue": -8E888})",
        R"({"class": "Vector2ReactiveAsset", "UseDefaultValue": true, "DefaultValue": {"x": 1e39, "y": 0}})",
        R"({"class": "ColorReactiveAsset", "UseDefaultValue": true, "DefaultValue": {"r": 8E888}})",
    };
    testsupport::TempDir dir;
    engine::AssetDatabase db(dir.Path());
    RegisterReactiveAssetClasses(db);
    int n = 0;
    for (const char* text : files) {
        SCOPED_TRACE(text);
        // A new name for each text, Bad0, Bad1 and so on, ties the path searched for in the
        // message to exactly one file.
        const std::string name = "Bad" + std::to_string(n++);
        std::ofstream(dir.File(name + ".json")) << text;
        try {
            // Loading as the common base lets one call serve every class in the table.
            db.Load<engine::Asset>(name);
            ADD_FAILURE() << "loaded";
        } catch (const sys::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(dir.File(name + ".json")), std::string::npos) << e.what();
        }
    }
}

} // namespace
