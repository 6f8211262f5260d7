/*
 * Exercises the container that keeps values by type and key, and gives out reactive slots that can
 * be asked for before the value exists. Tests bind values, read them back singly or in groups,
 * then run the initialise and dispose passes and compare a shared call log. Reactive assets passed
 * at construction serve as the slots for their own ids, and a default they carry counts as a
 * binding. Factories are connected to the container when bound, and the tick provider is installed
 * from what is already bound.
 */
#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "Bootstrap/Runtime/ContainerFactory.h"
#include "Initalizables/CompositeInitializable.h"
#include "Initalizables/IEarlyInitializable.h"
#include "Initalizables/IInitializable.h"
#include "Initalizables/ILateInitializable.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/FloatReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/IntReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "Ticks/Runtime/ITickProvider.h"
#include "Ticks/Runtime/ITickable.h"
#include "rx/ReactiveProperty.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Kavo;
using Bootstrap::BootstrappingContainer;

namespace {

// Virtual inheritance leaves Service with one sys::Object although it comes through both
// interfaces, so converting it to that base is unambiguous.
class IService : public virtual sys::Object {};
class IOther : public virtual sys::Object {};
class Service : public IService, public IOther {};

// Records every call into one shared log.
class Tracked : public virtual IService,
                public Initializables::IEarlyInitializable,
                public Initializables::IInitializable,
                public Initializables::ILateInitializable,
                public rx::IDisposable {
public:
    explicit Tracked(std::string name, std::vector<std::string>& log, bool failInit = false,
                     bool failDispose = false)
        : name(std::move(name)), log(log), failInit(failInit), failDispose(failDispose) {}
    void EarlyInitialize() override { log.push_back("early " + name); }
    void Initialize() override {
        // Throws before logging, so a failed initialisation leaves no line.
        if (failInit) {
            throw sys::InvalidOperationException("init " + name);
        }
        log.push_back("init " + name);
    }
    void LateInitialize() override { log.push_back("late " + name); }
    void Dispose() override {
        // Logged before the throw, so even a failing disposal shows that it was attempted.
        log.push_back("dispose " + name);
        if (failDispose) {
            throw sys::InvalidOperationException("boom");
        }
    }
    std::string name;
    // Held by reference: the log must outlive every Tracked, including those a container still
    // holds. The tests declare it before the container for that.
    std::vector<std::string>& log;
    bool failInit;
    bool failDispose;
};

class CountingTickable : public Ticks::ITickable {
public:
    void Tick(float dt) override { total += dt; }
    float total = 0;
};

// Builds an asset as if its stored fields had been loaded. ResetValue comes after SetStoredFields
// so that the asset starts from those fields.
template <class A> sys::Ref<A> MakeAsset(std::string id, bool useDefault, typename A::ValueType value = {}) {
    auto asset = sys::MakeRef<A>();
    asset->SetStoredFields(std::move(id), useDefault, value);
    asset->ResetValue();
    return asset;
}

// Gives the list a type. MakeRef cannot deduce one from bare braces, and the assets in a list may
// be of different classes that share only this base.
std::vector<sys::Ref<BootstrappingContainer::ReadOnlyReactiveAsset>>
Assets(std::initializer_list<sys::Ref<BootstrappingContainer::ReadOnlyReactiveAsset>> list) {
    return list;
}

} // namespace

TEST(BootstrappingContainer, MessagesOfTakenAndMissingKeys) {
    // Keys can be of different types, and the messages print them as text: the number 7 gives "Key
    // 7".
    struct Case {
        sys::Any key;
        std::string bound;
        std::string missing;
    };
    const std::vector<Case> cases = {
        {sys::Any(""), "Key  already bound to type Int32", "No value found for type Int32 and key "},
        {sys::Any("a"), "Key a already bound to type Int32", "No value found for type Int32 and key a"},
        {sys::Any(7), "Key 7 already bound to type Int32", "No value found for type Int32 and key 7"},
    };
    for (const auto& c : cases) {
        auto container = sys::MakeRef<BootstrappingContainer>();
        try {
            // Read before anything is bound. The failed read must leave the key free, or the bind
            // below would be refused.
            container->Get<int32_t>(c.key);
            ADD_FAILURE() << "no throw";
        } catch (const sys::KeyNotFoundException& e) {
            EXPECT_EQ(e.Message(), c.missing);
        }
        container->Bind<int32_t>(1, c.key);
        try {
            container->Bind<int32_t>(2, c.key);
            ADD_FAILURE() << "no throw";
        } catch (const sys::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.bound);
        }
        // The refused second bind has not replaced the first value.
        EXPECT_EQ(container->Get<int32_t>(c.key), 1);
    }
}

TEST(BootstrappingContainer, KeysCompareByValueAndTypesBySpelledType) {
    auto container = sys::MakeRef<BootstrappingContainer>();
    auto service = sys::MakeRef<Service>();
    container->Bind<IService>(service);
    container->Bind<IOther>(service);
    container->Bind<IService>(service, std::string("x"));
    // The key is a new string object, found because keys compare by value.
    EXPECT_EQ(container->Get<IService>(std::string("x")), service);
    // Bindings are filed under the type spelled in Bind. The object's own class, Service, was
    // never used there, so it is not found.
    EXPECT_FALSE(container->HasValue<Service>());
    // Counts the bindings made as IService: the one without a key and the one under "x". The
    // IOther binding of the same object is left out here, but GetAllOfType below looks at the
    // objects and includes it.
    EXPECT_EQ(container->GetAll<IService>().size(), 2u);
    // Yielded once per binding, over all types, in binding order.
    EXPECT_EQ(container->GetAllOfType<IService>().size(), 3u);
    EXPECT_TRUE(container->GetAll<IOther>().size() == 1);
}

TEST(BootstrappingContainer, EmptyQueriesAreEmpty) {
    auto container = sys::MakeRef<BootstrappingContainer>();
    // Group queries on an empty container return nothing, whereas Get throws for a missing value.
    EXPECT_TRUE(container->GetAll<IService>().empty());
    EXPECT_TRUE(container->GetAllOfType<IService>().empty());
    EXPECT_TRUE((container->GetAllReactiveAssets<ReactiveAssets::FloatReactiveAsset, float>().empty()));
    EXPECT_EQ((container->GetAllWithId<std::string, int32_t>().size()), 0u);
}

TEST(BootstrappingContainer, GetAllWithIdReadsKeys) {
    auto container = sys::MakeRef<BootstrappingContainer>();
    container->Bind<int32_t>(1, std::string("one"));
    container->Bind<int32_t>(2, std::string("two"));
    auto byId = container->GetAllWithId<std::string, int32_t>();
    ASSERT_EQ(byId.size(), 2u);
    EXPECT_EQ(byId.at("two"), 2);
    container->Bind<int32_t>(3, 3);
    // One key of another type makes the whole query throw, although the two string keys could
    // still be read.
    EXPECT_THROW((container->GetAllWithId<std::string, int32_t>()), sys::InvalidCastException);
}

TEST(BootstrappingContainer, SlotTakenBeforeBindIsFilledOnce) {
    auto container = sys::MakeRef<BootstrappingContainer>();
    // Asking for the slot creates it with a null value. It must be the same object that the later
    // bind fills, or early subscribers would hear nothing.
    auto slot = container->GetAsReadOnlyReactiveProperty<IService>(std::string("later"));
    EXPECT_EQ(slot->Value(), nullptr);
    std::vector<sys::Ref<IService>> seen;
    auto sub = slot->Subscribe([&](const sys::Ref<IService>& v) { seen.push_back(v); });
    auto service = sys::MakeRef<Service>();
    container->Bind<IService>(service, std::string("later"));
    // Subscribing delivers the current null at once; the bind then delivers the service.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], service);
    // Taken after the bind: holds the value from the start, and is the same slot every time.
    auto again = container->GetAsReadOnlyReactiveProperty<IService>(std::string("later"));
    EXPECT_EQ(again, slot);
    auto fresh = sys::MakeRef<BootstrappingContainer>();
    fresh->Bind<int32_t>(5);
    EXPECT_EQ(fresh->GetAsReadOnlyReactiveProperty<int32_t>()->Value(), 5);
    sub->Dispose();
}

TEST(BootstrappingContainer, AssetsAreTheirOwnSlotsAndTakeBindsOrDefaults) {
    auto withoutDefault = MakeAsset<ReactiveAssets::FloatReactiveAsset>("speed", false);
    auto withDefault = MakeAsset<ReactiveAssets::IntReactiveAsset>("lives", true, 3);
    // A value left from earlier use. Construction must drop it, or "lives" would be bound to 9 and
    // not to its default of 3.
    withDefault->SetValue(9);
    auto container = sys::MakeRef<BootstrappingContainer>(Assets({withoutDefault, withDefault}));
    // The constructor resets every asset.
    EXPECT_EQ(withDefault->Value(), 3);
    // The asset itself is the slot, not a copy that follows it. Both sides are compared as
    // pointers to the same interface.
    EXPECT_EQ(container->GetAsReadOnlyReactiveProperty<float>(std::string("speed")).get(),
              static_cast<rx::IReadOnlyReactiveProperty<float>*>(withoutDefault.get()));
    // Without a default the asset registers a slot but no value, so the key is still free for the
    // bind below.
    EXPECT_FALSE(container->HasValue<float>(std::string("speed")));
    int notified = 0;
    auto sub = withoutDefault->Subscribe([&](const float&) { ++notified; });
    container->Bind<float>(2.5f, std::string("speed"));
    EXPECT_EQ(withoutDefault->Value(), 2.5f);
    // One call came on subscribing and one from the bind.
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(container->Get<int32_t>(std::string("lives")), 3);
    // The default took this key during construction, so a later bind is a duplicate.
    EXPECT_THROW(container->Bind<int32_t>(4, std::string("lives")), sys::ArgumentException);
    EXPECT_EQ((container->GetReactiveAsset<ReactiveAssets::IntReactiveAsset, int32_t>(std::string("lives"))),
              withDefault);
    // The id exists for this value type, but the asset is of another class, which gives a cast
    // error. An unknown id, tried below, gives a missing-key error.
    EXPECT_THROW(
        (container->GetReactiveAsset<ReactiveAssets::FloatReactiveAsset, int32_t>(std::string("lives"))),
        sys::InvalidCastException);
    try {
        container->GetReactiveAsset<ReactiveAssets::IntReactiveAsset, int32_t>(std::string("none"));
        ADD_FAILURE();
    } catch (const sys::KeyNotFoundException& e) {
        EXPECT_EQ(e.Message(), "No value found for type Int32 and key none");
    }
    sub->Dispose();
}

// An asset whose value is an object reference, needed to have a default of null.
class ServiceReactiveAsset : public ReactiveAssets::ReactiveAsset<IService> {};

// A default of null or zero is still a default: the container binds it, so the slot is taken.
TEST(BootstrappingContainer, ANullOrZeroDefaultIsBound) {
    auto zero = MakeAsset<ReactiveAssets::IntReactiveAsset>("zero", true, 0);
    auto none = MakeAsset<ServiceReactiveAsset>("none", true, nullptr);
    auto container = sys::MakeRef<BootstrappingContainer>(Assets({zero, none}));
    EXPECT_TRUE(zero->HasDefaultValue());
    EXPECT_TRUE(none->HasDefaultValue());
    // Presence has to be tracked apart from the value: 0 and null are bound values here, and
    // testing the value itself would report them as missing.
    ASSERT_TRUE(container->HasValue<int32_t>(std::string("zero")));
    EXPECT_EQ(container->Get<int32_t>(std::string("zero")), 0);
    ASSERT_TRUE(container->HasValue<IService>(std::string("none")));
    EXPECT_EQ(container->Get<IService>(std::string("none")), nullptr);
    EXPECT_THROW(container->Bind<int32_t>(1, std::string("zero")), sys::ArgumentException);
    EXPECT_THROW(container->Bind<IService>(sys::MakeRef<Service>(), std::string("none")),
                 sys::ArgumentException);
    // The refused binds must not have reached the assets either.
    EXPECT_EQ(zero->Value(), 0);
    EXPECT_EQ(none->Value(), nullptr);
}

TEST(BootstrappingContainer, DuplicateAssetsFailConstruction) {
    auto a = MakeAsset<ReactiveAssets::IntReactiveAsset>("x", false);
    auto b = MakeAsset<ReactiveAssets::IntReactiveAsset>("x", false);
    // Both assets have the same value type and id, so they would claim one slot. The error comes
    // from the constructor, and no container results.
    EXPECT_THROW(BootstrappingContainer(Assets({a, b})), sys::ArgumentException);
}

namespace {
// Its Create reads "offset" through the container it was bound into: 5 with an offset of 10 gives
// "15". Before it is connected, Create throws.
class ProbeFactory : public Bootstrap::ContainerFactory<int32_t, std::string> {
public:
    std::string Create(const int32_t& n, sys::Ref<rx::IDisposable>& disposable) override {
        // The product is a plain string with nothing to release, so the out parameter gets the
        // empty disposable.
        disposable = rx::Disposable::Empty();
        return std::to_string(n + Get<int32_t>(std::string("offset")));
    }
};
class IProbeFactory : public virtual sys::Object {};
} // namespace

TEST(BootstrappingContainer, FactoryHasItsContainerWhenSubscribersHear) {
    auto container = sys::MakeRef<BootstrappingContainer>();
    container->Bind<int32_t>(10, std::string("offset"));
    using Factory = Factories::IFactory<int32_t, std::string>;
    auto slot = container->GetAsReadOnlyReactiveProperty<Factory>();
    std::string built;
    auto sub = slot->Subscribe([&](const sys::Ref<Factory>& f) {
        // The first call, made on subscribing, carries null because nothing is bound yet.
        if (f) {
            built = f->Create(5);
        }
    });
    // The subscriber calls Create while this bind is still running. The container must therefore
    // connect the factory before it publishes it to the slot; in the other order Create would
    // throw.
    container->Bind<Factory>(sys::MakeRef<ProbeFactory>());
    EXPECT_EQ(built, "15");
    sub->Dispose();
}

namespace {
// A registered asset that can be read but not written: the container cannot fill it.
template <class T> class ReadOnlyAsset final : public ReactiveAssets::ReadOnlyReactiveAsset<T> {
public:
    using ValueType = sys::Held<T>;
    explicit ReadOnlyAsset(std::string id) { this->SetId(std::move(id)); }
    ValueType Value() const override { return property_->Value(); }
    // Answers true even while the held value is null, so it says nothing about whether the
    // container has a binding.
    bool HasValue() const override { return true; }
    void ResetValue() override { property_->SetValue(ValueType{}); }
    bool HasDefaultValue() const override { return false; }

protected:
    sys::Ref<rx::IDisposable> SubscribeObserver(sys::Ref<rx::IObserver<ValueType>> observer) override {
        // The inner property serves the observer, which therefore gets the current value on
        // subscribing.
        return property_->Subscribe(std::move(observer));
    }

private:
    // Private and not exposed for writing, so a bind has no way to set the asset's value.
    sys::Ref<rx::ReactiveProperty<ValueType>> property_ = sys::MakeRef<rx::ReactiveProperty<ValueType>>();
};
} // namespace

TEST(BootstrappingContainer, BindUnderAnUnwritableAssetFailsBeforeAnythingChanges) {
    using Factory = Factories::IFactory<int32_t, std::string>;
    auto asset = sys::MakeRef<ReadOnlyAsset<Factory>>("maker");
    auto container = sys::MakeRef<BootstrappingContainer>(Assets({asset}));
    container->Bind<int32_t>(10, std::string("offset"));
    // Taken after "offset" is bound, so a binding left behind by the failed call would show as one
    // too many.
    const std::size_t bindings = container->BindingCount();
    std::vector<sys::Ref<Factory>> heard;
    auto sub = container->GetAsReadOnlyReactiveProperty<Factory>(std::string("maker"))
                   ->Subscribe([&](const sys::Ref<Factory>& f) { heard.push_back(f); });
    sys::Ref<Factory> factory = sys::MakeRef<ProbeFactory>();
    try {
        container->Bind<Factory>(factory, std::string("maker"));
        ADD_FAILURE() << "no throw";
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Reactive asset maker registered for type " + sys::TypeOf<Factory>().Name() +
                                   " cannot be written");
    }
    EXPECT_FALSE(container->HasValue<Factory>(std::string("maker")));
    EXPECT_EQ(container->BindingCount(), bindings);
    EXPECT_EQ(asset->Value(), nullptr);
    // Only the null from subscribing was heard: the failed bind published nothing.
    EXPECT_EQ(heard, (std::vector<sys::Ref<Factory>>{nullptr}));
    // Nor was the factory connected to the container.
    EXPECT_THROW(factory->Create(5), sys::InvalidOperationException);
    // The same value binds under another key.
    container->Bind<Factory>(factory, std::string("other"));
    // The failed attempt left the factory usable. Binding it under a key with no asset connects
    // it, and 5 + 10 gives "15".
    EXPECT_EQ(factory->Create(5), "15");
    sub->Dispose();
}

TEST(BootstrappingContainer, InitialisesAndDisposesOncePerBinding) {
    std::vector<std::string> log;
    auto container = sys::MakeRef<BootstrappingContainer>();
    auto a = sys::MakeRef<Tracked>("a", log);
    container->Bind<IService>(a);
    // The same object under a second key is a second binding. Each pass goes by binding and not by
    // object, so "a" is called twice in every phase.
    container->Bind<IService>(a, std::string("again"));
    container->Bind<Tracked>(sys::MakeRef<Tracked>("b", log));
    container->InitializeBoundObjects();
    // Each phase runs over all the bindings, in binding order, before the next phase begins. An
    // object can thus rely on every other having finished its early phase when its own Initialize
    // runs.
    EXPECT_EQ(log, (std::vector<std::string>{"early a", "early a", "early b", "init a", "init a", "init b",
                                             "late a", "late a", "late b"}));
    log.clear();
    container->DisposeBoundObjects();
    // Disposal also follows binding order and is not reversed. An object bound twice is disposed
    // twice, so its Dispose has to bear that.
    EXPECT_EQ(log, (std::vector<std::string>{"dispose a", "dispose a", "dispose b"}));
}

// The composite is run in the normal pass and runs its members; a member that is bound too is
// run again as itself, one that is not bound takes part in nothing else. Each bound disposable is
// disposed once, and the composite does not dispose its members.
TEST(BootstrappingContainer, ABoundCompositeInitialisesItsMembersOnce) {
    std::vector<std::string> log;
    auto container = sys::MakeRef<BootstrappingContainer>();
    auto bound = sys::MakeRef<Tracked>("bound", log);
    auto member = sys::MakeRef<Tracked>("member", log);
    auto composite = sys::MakeRef<Initializables::CompositeInitializable>();
    composite->Add(member);
    composite->Add(bound);
    // Bound ahead of "bound", so its members are initialised first, in the order they were added;
    // "bound" then runs again for its own binding.
    container->Bind<Initializables::CompositeInitializable>(composite);
    container->Bind<Tracked>(bound);
    container->InitializeBoundObjects();
    EXPECT_EQ(log, (std::vector<std::string>{"early bound", "init member", "init bound", "init bound",
                                             "late bound"}));
    log.clear();
    container->DisposeBoundObjects();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose bound"}));
}

TEST(BootstrappingContainer, DisposesOnlyWhatCompletedItsPhases) {
    std::vector<std::string> log;
    testsupport::LogCapture capture;
    auto container = sys::MakeRef<BootstrappingContainer>();
    // Set to throw on disposal, so disposing it by mistake would leave both a line in the log and
    // an error.
    container->Bind<Tracked>(sys::MakeRef<Tracked>("ok", log, false, true), std::string("1"));
    container->Bind<Tracked>(sys::MakeRef<Tracked>("bad", log, true), std::string("2"));
    // "ok" passes the normal phase, then "bad" throws and the late phase is not reached for either
    // of them.
    EXPECT_THROW(container->InitializeBoundObjects(), sys::InvalidOperationException);
    container->Bind<Tracked>(sys::MakeRef<Tracked>("late", log), std::string("3"));
    // A reactive property has no initialise phases to complete, so it is disposed even though the
    // passes failed.
    auto plain = sys::MakeRef<rx::ReactiveProperty<double>>(1.0);
    container->Bind<rx::IReactiveProperty<double>>(plain);
    auto multiplier = sys::MakeRef<rx::ReactiveProperty<float>>(1.0f);
    // The container leaves the property under this type and key undisposed, unlike the one above,
    // so its owner can go on using it.
    container->Bind<rx::IReactiveProperty<float>>(multiplier, std::string("GameTimeMultiplier"));
    // Drops the lines of the failed initialisation, so anything found later comes from disposal.
    log.clear();
    container->DisposeBoundObjects();
    // "ok" stopped after its normal pass (no late pass ran), "bad" threw, "late" was never initialised.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(plain->IsDisposed());
    EXPECT_FALSE(multiplier->IsDisposed());
}

TEST(BootstrappingContainer, DisposalErrorsAreLoggedAndThePassGoesOn) {
    std::vector<std::string> log;
    testsupport::LogCapture capture;
    auto container = sys::MakeRef<BootstrappingContainer>();
    auto failing = sys::MakeRef<rx::ReactiveProperty<double>>(0.0);
    class Failing : public rx::IDisposable {
    public:
        void Dispose() override { throw sys::InvalidOperationException("boom"); }
    };
    // Bound first, so the property after it is disposed only if the pass goes on past the error.
    container->Bind<rx::IDisposable>(sys::MakeRef<Failing>());
    container->Bind<rx::IReactiveProperty<double>>(failing);
    // No initialise pass is needed beforehand, as neither object has a phase to complete.
    container->DisposeBoundObjects();
    EXPECT_TRUE(failing->IsDisposed());
    auto lines = capture->Messages(sys::LogLevel::Exception);
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix. What follows it in the line is left open.
    EXPECT_EQ(lines[0].rfind("Exception: Error disposing Failing", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("InvalidOperationException: boom"), std::string::npos);
}

TEST(BootstrappingContainer, InstallTickProviderTicksBoundTickablesAtTheMultiplier) {
    tasks::PlayerLoop loop;
    auto container = sys::MakeRef<BootstrappingContainer>();
    // Taken before the provider exists. Installing goes through the same slots as a bind, so early
    // holders receive it too.
    auto slot = container->GetAsReadOnlyReactiveProperty<Ticks::ITickProvider>();
    auto tickable = sys::MakeRef<CountingTickable>();
    container->Bind<Ticks::ITickable>(tickable);
    auto multiplier = sys::MakeRef<rx::ReactiveProperty<float>>(2.0f);
    // Must be bound before InstallTickProvider, which throws without it.
    container->Bind<rx::IReactiveProperty<float>>(multiplier, std::string("GameTimeMultiplier"));
    container->InstallTickProvider();
    ASSERT_NE(slot->Value(), nullptr);
    container->InitializeBoundObjects();
    loop.RunFrame(0.25);
    // One frame of 0.25 seconds at a multiplier of 2 gives 0.5.
    EXPECT_FLOAT_EQ(tickable->total, 0.5f);
    container->DisposeBoundObjects();
    loop.RunFrame(0.25);
    // Disposing the bound objects stopped the ticking: the second frame adds nothing, where it
    // would otherwise have brought the total to 1.
    EXPECT_FLOAT_EQ(tickable->total, 0.5f);
}

TEST(BootstrappingContainer, InstallTickProviderNeedsTheMultiplier) {
    auto container = sys::MakeRef<BootstrappingContainer>();
    try {
        container->InstallTickProvider();
        ADD_FAILURE();
    } catch (const sys::KeyNotFoundException& e) {
        // The error names the missing key, so a bootstrap that forgot the multiplier can be told
        // from other failures.
        EXPECT_NE(std::string(e.Message()).find("and key GameTimeMultiplier"), std::string::npos)
            << e.Message();
    }
}

TEST(BootstrappingContainer, ClearEmptiesBindingsAndSlots) {
    auto container = sys::MakeRef<BootstrappingContainer>();
    container->Bind<int32_t>(1);
    auto slot = container->GetAsReadOnlyReactiveProperty<int32_t>(std::string("s"));
    container->Clear();
    EXPECT_EQ(container->BindingCount(), 0u);
    // Clear drops the slots as well as the values. A slot taken earlier is no longer the one later
    // callers get, so holders must fetch it again. The old one is still held here, so the two
    // cannot share an address by chance.
    EXPECT_NE(container->GetAsReadOnlyReactiveProperty<int32_t>(std::string("s")), slot);
}
