/*
 * Covers a reference that reads either a value of its own or that of a bound asset. Unbound, it
 * makes a local value from its stored default and can be set; bound, it reads from the asset and
 * refuses writes with a logged error. The type check removes bindings whose value type does not
 * fit, both when called directly and when an asset file is loaded. Small types defined here supply
 * a matching, a derived and an unrelated value type.
 */
#include "ReactiveAssets/Runtime/BasicTypes/StringReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/IntReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "rx/Subject.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::ReactiveAssets;

// IDog derives from IAnimal and should fit a reference to it, while IRock shares nothing with them
// but the root object.
class IAnimal : public virtual sys::Object {};
class IDog : public IAnimal {};
class Dog : public IDog {};
class IRock : public virtual sys::Object {};

class DogReactiveAsset : public ReactiveAsset<IDog> {
public:
    // Makes the protected destroyed mark available, so a test can have an asset die while a
    // reference is still bound to it.
    void Kill() { MarkDestroyed(); }
};
class RockReactiveAsset : public ReactiveAsset<IRock> {};
class KillableIntReactiveAsset : public ReactiveAsset<std::int32_t> {
public:
    void Kill() { MarkDestroyed(); }
};

} // namespace

// Declares the inheritance to the runtime type system, which cannot learn it from the C++ classes.
// The anonymous namespace is closed around the macros so that they stand at global scope.
SYS_TYPE_BASES(IDog, IAnimal)
SYS_TYPE_BASES(Dog, IDog)

namespace {

// Builds an asset in memory as if it had been loaded: name and stored fields first, then OnLoaded,
// and the value last. The name matters because the expected error messages contain it.
template <class TAsset>
sys::Ref<TAsset> LoadedAsset(const std::string& name, typename TAsset::ValueType value = {}) {
    auto asset = sys::MakeRef<TAsset>();
    asset->SetName(name);
    asset->SetStoredFields(name, false);
    asset->OnLoaded();
    asset->SetValue(std::move(value));
    return asset;
}

TEST(ReactiveAssetReferenceTest, AnUnboundReferenceReadsItsDefault) {
    ReactiveAssetReference<std::int32_t> ints;
    ReactiveAssetReference<bool> flags;
    ReactiveAssetReference<IAnimal> animals;
    EXPECT_EQ(ints.Value(), 0);
    EXPECT_FALSE(flags.Value());
    EXPECT_EQ(animals.Value(), nullptr);
    // An unbound reference has a value even if that value is null, as the next line shows for the
    // interface type.
    EXPECT_TRUE(ints.HasValue());
    EXPECT_TRUE(animals.HasValue());

    auto stored = sys::MakeRef<ReactiveAssetReference<std::int32_t>>();
    stored->SetDefaultValue(4);
    // This read creates the local value, 4, so the default of 9 set next comes too late for it.
    EXPECT_EQ(stored->Value(), 4);
    stored->SetDefaultValue(9);
    EXPECT_EQ(stored->Value(), 4) << "the local value is made once, from the default of that moment";
    // Copying takes over the stored default, 9, and not the local value, 4.
    ReactiveAssetReference<std::int32_t> copy(*stored);
    EXPECT_EQ(copy.Value(), 9) << "a copy starts again from the stored default";
}

// The first observer gets 0 on subscribing and then 3. The second joins at 3. Setting 3 again
// reaches neither, and 4 reaches both once.
TEST(ReactiveAssetReferenceTest, ObserversShareTheLocalValueAndHearChangesOnce) {
    auto reference = sys::MakeRef<ReactiveAssetReference<std::int32_t>>();
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> second;
    reference->Subscribe([&](std::int32_t v) { first.push_back(v); });
    reference->Set(3);
    reference->Subscribe([&](std::int32_t v) { second.push_back(v); });
    reference->Set(3);
    reference->Set(4);
    EXPECT_EQ(first, (std::vector<std::int32_t>{0, 3, 4}));
    EXPECT_EQ(second, (std::vector<std::int32_t>{3, 4}));
}

// The asset holds an IDog and the reference reads an IAnimal, so values are converted on the way.
// The observer sees null on subscribing and the dog when the asset changes, which makes two
// entries.
TEST(ReactiveAssetReferenceTest, ABoundReferenceGoesToTheAssetEveryTime) {
    auto asset = LoadedAsset<DogReactiveAsset>("Dogs");
    ReactiveAssetReference<IAnimal> reference;
    reference.SetAsset(asset);
    std::vector<sys::Ref<IAnimal>> seen;
    reference.Subscribe([&](const sys::Ref<IAnimal>& a) { seen.push_back(a); });
    auto dog = sys::MakeRef<Dog>();
    asset->SetValue(dog);
    // Compared as IAnimal pointers, since the two references have different types but must lead to
    // the same object.
    EXPECT_EQ(reference.Value().get(), static_cast<IAnimal*>(dog.get()));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].get(), static_cast<IAnimal*>(dog.get()));

    asset->Kill();
    EXPECT_FALSE(reference.IsBound()) << "a destroyed asset counts as unbound";
    EXPECT_EQ(reference.Value(), nullptr);
    // With the asset destroyed the write goes to the local value, where a live binding would have
    // refused it.
    reference.Set(dog);
    EXPECT_EQ(reference.Value().get(), static_cast<IAnimal*>(dog.get()));
}

// Three errors are expected: one for the direct Set of 5 and one each for the forwarded 6 and 7.
// The 8 arrives after forwarding was disposed and logs nothing.
TEST(ReactiveAssetReferenceTest, SettingABoundReferenceLogsAndChangesNothing) {
    testsupport::LogCapture log;
    auto asset = LoadedAsset<IntReactiveAsset>("Lives", 2);
    auto reference = sys::MakeRef<ReactiveAssetReference<std::int32_t>>();
    reference->SetAsset(asset);
    reference->Set(5);
    auto source = sys::MakeRef<rx::Subject<std::int32_t>>();
    auto forwarding = reference->Set(source);
    source->OnNext(6);
    source->OnNext(7);
    forwarding->Dispose();
    source->OnNext(8);

    const std::string expected = "Cannot set value of ReactiveAssetReference that is bound to asset " +
                                 reference->ToString() + " Lives (IntReactiveAsset)";
    EXPECT_EQ(log->Messages(sys::LogLevel::Error), (std::vector<std::string>(3, expected)));
    EXPECT_EQ(asset->Value(), 2);
    // Unbinding brings the local value back into view, so a refused write that had landed there
    // would show.
    reference->SetAsset(nullptr);
    EXPECT_EQ(reference->Value(), 0) << "the local value was never written";
}

// The end of the source leaves the last forwarded value in place, and the forwarding can still be
// disposed afterwards.
TEST(ReactiveAssetReferenceTest, SetFromAnObservableForwardsUntilDisposed) {
    auto reference = sys::MakeRef<ReactiveAssetReference<std::string>>();
    auto source = sys::MakeRef<rx::Subject<std::string>>();
    auto forwarding = reference->Set(source);
    source->OnNext("a");
    EXPECT_EQ(reference->Value(), "a");
    source->OnCompleted();
    EXPECT_EQ(reference->Value(), "a");
    forwarding->Dispose();
}

TEST(ReactiveAssetReferenceTest, TheTypeCheckKeepsFittingBindingsAndUnbindsOthers) {
    testsupport::LogCapture log;
    struct Case {
        const char* name;
        sys::Ref<ReadOnlyReactiveAsset<>> asset;
        bool staysBound;
        // The end of the expected message. The start contains the reference's own text, which is
        // not known until the reference exists.
        std::string error;
    };
    const std::vector<Case> cases = {
        {"same type", LoadedAsset<DogReactiveAsset>("Dogs"), true, ""},
        {"derived type", LoadedAsset<DogReactiveAsset>("Dogs"), true, ""},
        {"unrelated type", LoadedAsset<RockReactiveAsset>("Rocks"), false,
         " is bound to asset Rocks (RockReactiveAsset) of type IRock but is expected to be of type IAnimal"},
        {"value type", LoadedAsset<IntReactiveAsset>("Lives"), false,
         " is bound to asset Lives (IntReactiveAsset) of type Int32 but is expected to be of type IAnimal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture spans all cases, so it is emptied to count the errors of this one alone.
        log->Clear();
        auto reference = sys::MakeRef<ReactiveAssetReference<IAnimal>>();
        // The exact match needs a reference to IDog, a different C++ type from the IAnimal
        // reference below, and so is handled apart.
        if (std::string(c.name) == "same type") {
            auto exact = sys::MakeRef<ReactiveAssetReference<IDog>>();
            exact->SetAsset(c.asset);
            exact->OnValidate();
            EXPECT_TRUE(exact->IsBound());
            continue;
        }
        reference->SetAsset(c.asset);
        reference->OnValidate();
        // Validates a second time on purpose: a binding that was removed must not be reported
        // again, and one that fits must stay.
        reference->OnValidate();
        EXPECT_EQ(reference->IsBound(), c.staysBound);
        if (c.staysBound) {
            EXPECT_TRUE(log->Messages(sys::LogLevel::Error).empty());
        } else {
            EXPECT_EQ(log->Messages(sys::LogLevel::Error),
                      (std::vector<std::string>{"ReactiveAssetReference " + reference->ToString() + c.error}))
                << "logged once: the second check finds it unbound";
        }
    }
}

// Both references in the holder file point to the same string asset. The string reference keeps
// its binding and reads Fort. The integer one has lost it by the time Load returns, and falls back
// to its own default of 7.
TEST(ReactiveAssetReferenceTest, AWronglyTypedBindingIsCaughtWhenItsAssetFileIsLoaded) {
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    std::ofstream(dir.File("Name.json"))
        << R"({"class": "StringReactiveAsset", "Id": "Name", "UseDefaultValue": true, "DefaultValue": "Fort"})";
    std::ofstream(dir.File("Holder.json")) << R"({"class": "Holder", "Good": {"asset": "Name"},
        "Bad": {"asset": "Name", "defaultValue": 7}})";
    struct Holder : engine::Asset {
        ReactiveAssetReference<std::string> good;
        ReactiveAssetReference<std::int32_t> bad;
    };
    engine::AssetDatabase db(dir.Path());
    // Registers the reactive asset classes before the load, as Holder refers to a
    // StringReactiveAsset that is loaded by its class name.
    RegisterReactiveAssetClasses(db);
    db.RegisterClass<Holder>("Holder",
                             [](Holder& h, const nlohmann::json& json, engine::AssetLoadContext& ctx) {
                                 ReadReactiveAssetReference(h.good, json.at("Good"), ctx);
                                 ReadReactiveAssetReference(h.bad, json.at("Bad"), ctx);
                             });
    auto holder = db.Load<Holder>("Holder");
    EXPECT_TRUE(holder->good.IsBound());
    EXPECT_EQ(holder->good.Value(), "Fort");
    EXPECT_FALSE(holder->bad.IsBound());
    EXPECT_EQ(holder->bad.Value(), 7);
    EXPECT_EQ(log->Messages(sys::LogLevel::Error),
              (std::vector<std::string>{"ReactiveAssetReference " + holder->bad.ToString() +
                                        " is bound to asset Name (StringReactiveAsset) of type String but is "
                                        "expected to be of type Int32"}));
}

// SetAsset does not check types, so without a validation the mismatch appears on use. The asset's
// value is null, which cannot be read as an integer, and subscribing fails on the cast.
TEST(ReactiveAssetReferenceTest, AnUncheckedWrongBindingFailsOnRead) {
    auto asset = LoadedAsset<RockReactiveAsset>("Rocks");
    ReactiveAssetReference<std::int32_t> reference;
    reference.SetAsset(asset);
    EXPECT_THROW(reference.Value(), sys::NullReferenceException) << "null read as a value type";
    EXPECT_THROW(reference.Subscribe([](std::int32_t) {}), sys::InvalidCastException);
}

} // namespace
