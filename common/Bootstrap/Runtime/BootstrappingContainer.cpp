/*
 * Holds what one run binds, keyed by type and then by id, and takes those objects through their
 * life. The constructor registers the configured assets. Once the entry step has bound its
 * objects, the runner calls InstallTickProvider and then InitializeBoundObjects, so the tick
 * provider is already bound when objects initialise. DisposeBoundObjects uses the record of
 * finished initialisations to choose what to dispose, and Clear comes after it because it empties
 * the bindings that disposal walks.
 */
#include "Bootstrap/Runtime/BootstrappingContainer.h"

#include "Bootstrap/Runtime/ContainerFactory.h"
#include "Initalizables/IEarlyInitializable.h"
#include "Initalizables/IInitializable.h"
#include "Initalizables/ILateInitializable.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "Ticks/Runtime/ITickProvider.h"
#include "Ticks/Runtime/TickProvider.h"
#include "system/Log.h"

#include <string>

namespace Kavo::Bootstrap {

namespace {

// Different interface pointers to one object can differ in address; going through sys::Object
// gives a single identity to store and compare.
template <class T> sys::Ref<sys::Object> AsObject(const sys::Ref<T>& object) {
    return std::dynamic_pointer_cast<sys::Object>(object);
}

// The settings and counters bound as plain reactive values (the game-time multiplier among them)
// belong to whoever reads them, not to the run that bound them.
bool IsKeptReactiveValue(const sys::Ref<rx::IDisposable>& disposable) {
    const auto* object = dynamic_cast<const sys::Object*>(disposable.get());
    // One match is enough: a bound float property is kept, while a reactive property of another
    // value type is disposed like any other object.
    return dynamic_cast<const rx::IReadOnlyReactiveProperty<bool>*>(object) ||
           dynamic_cast<const rx::IReadOnlyReactiveProperty<std::int32_t>*>(object) ||
           dynamic_cast<const rx::IReadOnlyReactiveProperty<float>*>(object) ||
           dynamic_cast<const rx::IReadOnlyReactiveProperty<std::string>*>(object);
}

// An error that names the object it is about and keeps what went wrong inside it.
std::string DescribeWithInner(const std::string& message, std::exception_ptr inner) {
    std::string text = "Exception: " + message;
    try {
        std::rethrow_exception(inner);
    } catch (const std::exception& e) {
        text += " ---> " + sys::Log::Describe(e);
    } catch (...) {
        text += " ---> Exception: unknown error";
    }
    return text;
}

} // namespace

BootstrappingContainer::BootstrappingContainer(const std::vector<sys::Ref<ReadOnlyReactiveAsset>>& assets) {
    for (const auto& asset : assets) {
        // An empty entry in the configured list stands for nothing.
        if (!asset) {
            continue;
        }
        // Must precede GetValue below, so that the value bound is the reset one and not what an
        // earlier run left behind.
        asset->ResetValue();
        const sys::Type valueType = asset->GetValueType();
        const std::string& id = asset->Id();
        // Ids need to be unique only within one value type: a bool asset and a float asset may
        // share an id, two float assets may not. Assets ahead of the duplicate have already been
        // reset when this throws.
        if (const auto* ids = reactiveAssets.find(valueType); ids && ids->contains(id)) {
            throw sys::ArgumentException("An item with the same key has already been added. Key: " + id);
        }
        // An asset without a default value can be found as an asset but gets no plain value
        // binding here.
        if (asset->HasDefaultValue()) {
            bindings[valueType].insert(sys::Any(id), asset->GetValue());
        }
        reactiveAssets[valueType].insert(id, asset);
        reactiveProperties[valueType].insert(sys::Any(id), sys::Ref<sys::Object>(asset));
    }
    // Bound up front so that InstallTickProvider has a composite to fill.
    Bind<Ticks::CompositeTickable>(sys::MakeRef<Ticks::CompositeTickable>());
}

const sys::Any& BootstrappingContainer::Lookup(sys::Type type, const sys::Any& key) const {
    if (const auto* keys = bindings.find(type)) {
        if (const auto* value = keys->find(key)) {
            // This refers into the map itself, so it must not be kept past Clear.
            return *value;
        }
    }
    throw NotFound(type, key);
}

sys::KeyNotFoundException BootstrappingContainer::NotFound(sys::Type type, const sys::Any& key) {
    return sys::KeyNotFoundException(
        sys::Format("No value found for type {0} and key {1}", type.Name(), key));
}

sys::Ref<BootstrappingContainer::ReadOnlyReactiveAsset>
BootstrappingContainer::FindAsset(sys::Type type, const sys::Any& key) const {
    std::string id;
    // Assets are registered under string ids, so a key of any other type cannot match one.
    if (!key.TryGet<std::string>(id)) {
        return nullptr;
    }
    if (const auto* ids = reactiveAssets.find(type)) {
        if (const auto* asset = ids->find(id)) {
            return *asset;
        }
    }
    return nullptr;
}

sys::Ref<sys::Object>* BootstrappingContainer::FindSlot(sys::Type type, const sys::Any& key) {
    if (auto* slots = reactiveProperties.find(type)) {
        // Returns the address of the stored Ref, so the caller can replace it in place; null means
        // that no slot exists.
        return slots->find(key);
    }
    return nullptr;
}

void BootstrappingContainer::InjectContainer(const sys::Any& value) {
    // Values that are not factories pass through untouched.
    if (auto factory = std::dynamic_pointer_cast<ContainerFactory<>>(value.AsObject())) {
        factory->SetContainer(weak_from_this().lock());
    }
}

std::size_t BootstrappingContainer::BindingCount() const {
    std::size_t count = 0;
    for (const auto& [type, keys] : bindings) {
        count += keys.size();
    }
    return count;
}

void BootstrappingContainer::InstallTickProvider() {
    auto composite = Get<Ticks::CompositeTickable>();
    const sys::Object* compositeObject = composite.get();
    for (const auto& tickable : GetAllOfType<Ticks::ITickable>()) {
        // The composite is itself a bound ITickable, so the search can return it too; without this
        // test it would become its own child.
        if (dynamic_cast<const sys::Object*>(tickable.get()) != compositeObject) {
            composite->Add(tickable);
        }
    }
    auto multiplier = Get<rx::IReactiveProperty<float>>(sys::Any(GameTimeMultiplierKey));
    auto provider = sys::MakeRef<Ticks::TickProvider>(
        multiplier, std::vector<sys::Ref<Ticks::ITickable>>{sys::Ref<Ticks::ITickable>(composite)});
    // Tickables were gathered once above; one bound after this point is not added to the composite
    // here.
    Bind<Ticks::ITickProvider>(provider);
}

void BootstrappingContainer::InitializeBoundObjects() {
    onInitialize->OnNext(rx::Unit{});
    // Each phase finishes for all objects before the next begins, and each makes its own search,
    // so objects bound during an earlier phase can still be picked up by a later one.
    for (const auto& early : GetAllOfType<Initializables::IEarlyInitializable>()) {
        early->EarlyInitialize();
        // Recorded only after the call returns, so an object whose initialisation throws does not
        // count as initialised when the failed run is disposed.
        earlyInitialized.insert(AsObject(early));
    }
    for (const auto& normal : GetAllOfType<Initializables::IInitializable>()) {
        normal->Initialize();
        initialized.insert(AsObject(normal));
    }
    for (const auto& late : GetAllOfType<Initializables::ILateInitializable>()) {
        late->LateInitialize();
        lateInitialized.insert(AsObject(late));
    }
}

void BootstrappingContainer::DisposeBoundObjects() {
    onDispose->OnNext(rx::Unit{});
    for (const auto& disposable : GetAllOfType<rx::IDisposable>()) {
        if (IsKeptReactiveValue(disposable)) {
            continue;
        }
        const auto object = AsObject(disposable);
        const auto* raw = object.get();
        // An object must have finished every phase it implements to be disposed. If Initialize ran
        // but LateInitialize did not, an object with both is skipped; an object with none of the
        // three interfaces is always disposed.
        if ((dynamic_cast<const Initializables::IInitializable*>(raw) && !initialized.contains(object)) ||
            (dynamic_cast<const Initializables::IEarlyInitializable*>(raw) &&
             !earlyInitialized.contains(object)) ||
            (dynamic_cast<const Initializables::ILateInitializable*>(raw) &&
             !lateInitialized.contains(object))) {
            continue;
        }
        // A failing Dispose is logged and the loop goes on, so one bad object does not keep the
        // rest from being disposed.
        try {
            disposable->Dispose();
        } catch (...) {
            const std::string name = raw ? sys::TypeOfInstance(*raw).Name() : std::string("null");
            sys::Log::Write(sys::LogLevel::Exception,
                            DescribeWithInner("Error disposing " + name, std::current_exception()));
        }
    }
}

// The composite tickable goes with the bindings, so a cleared container cannot serve another run;
// the runner builds a new one each time.
void BootstrappingContainer::Clear() {
    bindings.clear();
    reactiveProperties.clear();
    initialized.clear();
}

} // namespace Kavo::Bootstrap
