/*
 * Serves one document of the realtime database, turning relative field paths into full ones under
 * the document's path. Reads go through Follow or GetCollection, which observe a field once and
 * cache the result by path, so repeated calls share it. Single-field writes pass through Set,
 * which converts the value to JSON first; bulk writes convert all their values before sending.
 * Adding to or removing from a list runs as a transaction on the stored list. Conversion errors
 * arrive through the returned task, as database errors do.
 */
#include "Database/RealtimeDatabaseDocument.h"

#include "rx/Operators.h"

#include <algorithm>

namespace Kavo::Database {

using Json = nlohmann::json;

namespace {

// A read-only view of a collection kept equal to a list field: each change of the field becomes
// the removals and insertions between the common head and tail of the old and new lists.
class FollowingCollection final : public rx::IReadOnlyReactiveCollection<sys::Any> {
public:
    FollowingCollection() = default;
    // The subscription is empty if subscribing threw in Over, hence the test.
    ~FollowingCollection() override {
        if (subscription_) {
            subscription_->Dispose();
        }
    }

    static sys::Ref<FollowingCollection> Over(const sys::Ref<rx::IObservable<Json>>& field) {
        auto collection = sys::MakeRef<FollowingCollection>();
        // The callback holds the items weakly, so the database's subscription does not keep them
        // alive, and a change that arrives after the collection is gone does nothing.
        sys::WeakRef<rx::ReactiveCollection<sys::Any>> items = collection->items_;
        collection->subscription_ = field->Subscribe([items](const Json& value) {
            if (auto target = items.lock()) {
                Sync(*target, ReadList(value));
            }
        });
        return collection;
    }

    std::int32_t Count() const override { return items_->Count(); }
    const sys::Any& Item(std::int32_t index) const override { return items_->Item(index); }
    const std::vector<sys::Any>& Items() const override { return items_->Items(); }
    sys::Ref<rx::IObservable<rx::CollectionAddEvent<sys::Any>>> ObserveAdd() override {
        return items_->ObserveAdd();
    }
    sys::Ref<rx::IObservable<rx::CollectionRemoveEvent<sys::Any>>> ObserveRemove() override {
        return items_->ObserveRemove();
    }
    sys::Ref<rx::IObservable<rx::CollectionReplaceEvent<sys::Any>>> ObserveReplace() override {
        return items_->ObserveReplace();
    }
    sys::Ref<rx::IObservable<rx::CollectionMoveEvent<sys::Any>>> ObserveMove() override {
        return items_->ObserveMove();
    }
    sys::Ref<rx::IObservable<rx::Unit>> ObserveReset() override { return items_->ObserveReset(); }
    sys::Ref<rx::IObservable<std::int32_t>> ObserveCountChanged(bool notifyCurrentCount) override {
        return items_->ObserveCountChanged(notifyCurrentCount);
    }

private:
    // Changes only the differing middle, so observers hear nothing about untouched items. From [a,
    // b, c] to [a, x, c], head and tail are both 1: b is removed at index 1 and x inserted there.
    static void Sync(rx::ReactiveCollection<sys::Any>& items, const DocumentList& next) {
        const auto& current = items.Items();
        std::size_t head = 0;
        while (head < current.size() && head < next.size() && current[head] == next[head]) {
            ++head;
        }
        std::size_t tail = 0;
        // Leaving out the head stops an item from being matched twice. From [a, a] to [a], head is
        // 1 and tail stays 0, so one a is removed.
        while (tail < current.size() - head && tail < next.size() - head &&
               current[current.size() - 1 - tail] == next[next.size() - 1 - tail]) {
            ++tail;
        }
        // Fixed before the loop because `current` refers to the live items and shrinks with each
        // removal.
        const auto removeEnd = static_cast<std::int32_t>(current.size() - tail);
        // Going backwards keeps the remaining indexes valid. The index is signed so that the loop
        // can end at -1 when head is 0.
        for (auto i = removeEnd - 1; i >= static_cast<std::int32_t>(head); --i) {
            items.RemoveAt(i);
        }
        // Ascending order puts each item straight at its final index, ahead of the kept tail.
        for (std::size_t i = head; i < next.size() - tail; ++i) {
            items.Insert(static_cast<std::int32_t>(i), next[i]);
        }
    }

    sys::Ref<rx::ReactiveCollection<sys::Any>> items_ = sys::MakeRef<rx::ReactiveCollection<sys::Any>>();
    sys::Ref<rx::IDisposable> subscription_;
};

// Avoids stray slashes: "a" and "b" give "a/b", while an empty field path gives the document
// itself.
std::string Joined(const std::string& a, const std::string& b) {
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    return a + "/" + b;
}

// Hands the value, as the database holds it, to `write`; a value the database cannot hold fails
// the returned task rather than throwing.
template <class Write> tasks::Task<> WithJson(const sys::Any& value, Write write) {
    Json json;
    try {
        json = ToJson(value);
    } catch (...) {
        return tasks::Task<>::FromException(std::current_exception());
    }
    // Runs before this function returns, so callers' lambdas may capture their arguments by
    // reference. It stays outside the try, which covers conversion alone.
    return write(std::move(json));
}

} // namespace

RealtimeDatabaseDocument::RealtimeDatabaseDocument(sys::Ref<services::IRealtimeDatabase> database,
                                                   std::string documentPath)
    : database_(std::move(database)), documentPath_(std::move(documentPath)) {
    if (!database_) {
        throw sys::ArgumentNullException("Value cannot be null.\nParameter name: database");
    }
}

std::string RealtimeDatabaseDocument::FieldPath(const std::string& path) const {
    return Joined(documentPath_, path);
}

template <class T, class Read>
sys::Ref<rx::IReadOnlyReactiveProperty<T>>
RealtimeDatabaseDocument::Follow(std::map<std::string, sys::Ref<rx::IReadOnlyReactiveProperty<T>>>& cache,
                                 const std::string& path, Read read) {
    // A reference to the map's slot, so the assignment below fills the cache. If observing throws,
    // the slot stays null and the next call tries again.
    auto& property = cache[path];
    if (!property) {
        // Until the database delivers a first value, the property shows T{}.
        property =
            rx::ToReadOnlyReactiveProperty(rx::Select(database_->ObserveValue(FieldPath(path)), read), T{});
    }
    return property;
}

sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>> RealtimeDatabaseDocument::GetInt(const std::string& path) {
    return Follow(ints_, path, [](const Json& v) { return ReadInt(v); });
}
sys::Ref<rx::IReadOnlyReactiveProperty<std::string>>
RealtimeDatabaseDocument::GetString(const std::string& path) {
    return Follow(strings_, path, [](const Json& v) { return ReadString(v); });
}
sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>>
RealtimeDatabaseDocument::GetTimestamp(const std::string& path) {
    return Follow(timestamps_, path, [](const Json& v) { return ReadTimestamp(v); });
}
sys::Ref<rx::IReadOnlyReactiveProperty<bool>> RealtimeDatabaseDocument::GetBool(const std::string& path) {
    return Follow(bools_, path, [](const Json& v) { return ReadBool(v); });
}
sys::Ref<rx::IReadOnlyReactiveProperty<DocumentDictionary>>
RealtimeDatabaseDocument::GetDictionary(const std::string& path) {
    return Follow(dictionaries_, path, [](const Json& v) { return ReadDictionary(v); });
}
// Lists have a cache of their own and report item changes where Follow would replace the whole
// value.
sys::Ref<rx::IReadOnlyReactiveCollection<sys::Any>>
RealtimeDatabaseDocument::GetCollection(const std::string& path) {
    auto& collection = collections_[path];
    if (!collection) {
        collection = FollowingCollection::Over(database_->ObserveValue(FieldPath(path)));
    }
    return collection;
}

tasks::Task<> RealtimeDatabaseDocument::Set(const std::string& path, const sys::Any& value) {
    return WithJson(value, [&](Json json) { return database_->SetValue(FieldPath(path), std::move(json)); });
}

// One value that cannot be stored fails the whole call before anything is sent. Keys are relative
// to the document, and a null value becomes JSON null, which removes its field.
tasks::Task<> RealtimeDatabaseDocument::UpdateBulk(const DocumentDictionary& updates) {
    std::map<std::string, Json> children;
    try {
        for (const auto& [path, value] : updates) {
            children.emplace(path, ToJson(value));
        }
    } catch (...) {
        return tasks::Task<>::FromException(std::current_exception());
    }
    return database_->UpdateChildren(documentPath_, std::move(children));
}

tasks::Task<> RealtimeDatabaseDocument::UpdateInt(const std::string& path, int32_t value) {
    return Set(path, value);
}
tasks::Task<> RealtimeDatabaseDocument::UpdateString(const std::string& path, const std::string& value) {
    return Set(path, value);
}
tasks::Task<> RealtimeDatabaseDocument::UpdateTimestamp(const std::string& path,
                                                        const sys::DateTimeOffset& value) {
    return Set(path, value);
}
tasks::Task<> RealtimeDatabaseDocument::UpdateBool(const std::string& path, bool value) {
    return Set(path, value);
}
tasks::Task<> RealtimeDatabaseDocument::UpdateDictionary(const std::string& path,
                                                         const DocumentDictionary& value) {
    return Set(path, value);
}
tasks::Task<> RealtimeDatabaseDocument::UpdateCollection(const std::string& path, const DocumentList& value) {
    return Set(path, value);
}

// Treats the list as a set: adding 2 to [1, 2] changes nothing, adding 3 gives [1, 2, 3]. A field
// that is absent or not a list is replaced by a new list holding the item.
tasks::Task<> RealtimeDatabaseDocument::AddToCollection(const std::string& path, const sys::Any& value) {
    return WithJson(value, [&](Json item) {
        // The item is captured by value because the transaction may call this function after the
        // method has returned.
        return database_->RunTransaction(FieldPath(path), [item](const Json& current) {
            Json list = current.is_array() ? current : Json::array();
            if (std::find(list.begin(), list.end(), item) == list.end()) {
                list.push_back(item);
            }
            return list;
        });
    });
}

// Drops each equal element, not just the first: removing 1 from [1, 2, 1] leaves [2].
tasks::Task<> RealtimeDatabaseDocument::RemoveFromCollection(const std::string& path, const sys::Any& value) {
    return WithJson(value, [&](Json item) {
        return database_->RunTransaction(FieldPath(path), [item](const Json& current) {
            // A field that is not a list is handed back unchanged, so removal never creates or
            // overwrites one.
            if (!current.is_array()) {
                return current;
            }
            Json list = Json::array();
            for (const auto& element : current) {
                if (element != item) {
                    list.push_back(element);
                }
            }
            return list;
        });
    });
}

// Writing null is how the database deletes a value. An empty path names the whole document, so it
// would delete that.
tasks::Task<> RealtimeDatabaseDocument::RemoveField(const std::string& path) {
    return database_->SetValue(FieldPath(path), Json());
}

} // namespace Kavo::Database
