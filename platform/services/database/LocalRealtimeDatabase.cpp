#include "services/database/LocalRealtimeDatabase.h"

#include "rx/ReactiveProperty.h"
#include "tasks/PlayerLoop.h"
#include "tasks/TaskCompletionSource.h"

#include <deque>
#include <set>
#include <utility>
#include <vector>

namespace services {

namespace {

using Json = nlohmann::json;
using Segments = std::vector<std::string>;

Segments Split(const std::string& path) {
    Segments out;
    std::string segment;
    for (char c : path) {
        if (c == '/') {
            if (!segment.empty()) {
                out.push_back(std::move(segment));
            }
            segment.clear();
        } else {
            segment.push_back(c);
        }
    }
    if (!segment.empty()) {
        out.push_back(std::move(segment));
    }
    return out;
}

std::string Join(const Segments& segments) {
    std::string out;
    for (const auto& s : segments) {
        if (!out.empty()) {
            out.push_back('/');
        }
        out += s;
    }
    return out;
}

bool IsPrefix(const Segments& prefix, const Segments& path) {
    if (prefix.size() > path.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (prefix[i] != path[i]) {
            return false;
        }
    }
    return true;
}

// Drops null and empty members, as the server stores no empty nodes.
Json Normalised(Json value) {
    if (value.is_object()) {
        Json out = Json::object();
        for (auto& [key, child] : value.items()) {
            Json kept = Normalised(child);
            if (!kept.is_null()) {
                out[key] = std::move(kept);
            }
        }
        return out.empty() ? Json() : out;
    }
    if (value.is_array()) {
        for (auto& item : value) {
            item = Normalised(std::move(item));
        }
        return value.empty() ? Json() : value;
    }
    return value;
}

Json At(const Json& root, const Segments& path) {
    const Json* node = &root;
    for (const auto& segment : path) {
        if (!node->is_object()) {
            return Json();
        }
        auto it = node->find(segment);
        if (it == node->end()) {
            return Json();
        }
        node = &*it;
    }
    return *node;
}

void Erase(Json& node, const Segments& path, std::size_t depth) {
    if (!node.is_object()) {
        return;
    }
    auto it = node.find(path[depth]);
    if (it == node.end()) {
        return;
    }
    if (depth + 1 == path.size()) {
        node.erase(it);
    } else {
        Erase(*it, path, depth + 1);
        if (it->is_null() || (it->is_object() && it->empty())) {
            node.erase(it);
        }
    }
}

void Put(Json& root, const Segments& path, Json value) {
    value = Normalised(std::move(value));
    if (path.empty()) {
        root = value.is_null() ? Json::object() : std::move(value);
        return;
    }
    if (value.is_null()) {
        Erase(root, path, 0);
        return;
    }
    Json* node = &root;
    for (const auto& segment : path) {
        if (!node->is_object()) {
            // Writing below a leaf replaces the leaf.
            *node = Json::object();
        }
        node = &(*node)[segment];
    }
    *node = std::move(value);
}

} // namespace

struct LocalRealtimeDatabase::Core {
    struct Write {
        std::int32_t dueFrame;
        std::function<void(Core&)> apply;
        std::string failure;
        bool fails;
        tasks::TaskCompletionSource<> done;
    };

    Json root = Json::object();
    std::map<std::string, sys::Ref<rx::ReactiveProperty<Json>>> observed;
    std::deque<Write> pending;
    std::deque<std::string> failures;
    std::int32_t latencyFrames = 1;
    tasks::PlayerLoop* loop = nullptr;
    tasks::LoopCallbackToken pump;

    // Applies `change`, then tells each observed path whose value it altered (parents first).
    void Change(const std::vector<Segments>& paths, const std::function<void()>& change) {
        std::vector<std::pair<Segments, sys::Ref<rx::ReactiveProperty<Json>>>> touched;
        for (const auto& [key, property] : observed) {
            Segments observedPath = Split(key);
            for (const auto& path : paths) {
                if (IsPrefix(observedPath, path) || IsPrefix(path, observedPath)) {
                    touched.emplace_back(std::move(observedPath), property);
                    break;
                }
            }
        }
        change();
        for (const auto& [path, property] : touched) {
            property->SetValue(At(root, path));
        }
    }

    void Pump() {
        const std::int32_t now = loop->Time().FrameCount();
        std::vector<Write> due;
        while (!pending.empty() && pending.front().dueFrame <= now) {
            due.push_back(std::move(pending.front()));
            pending.pop_front();
        }
        for (auto& write : due) {
            if (write.fails) {
                write.done.TrySetException(DatabaseException(write.failure));
                continue;
            }
            try {
                write.apply(*this);
            } catch (...) {
                write.done.TrySetException(std::current_exception());
                continue;
            }
            write.done.TrySetResult();
        }
    }
};

LocalRealtimeDatabase::LocalRealtimeDatabase() : core_(std::make_shared<Core>()) {}

LocalRealtimeDatabase::~LocalRealtimeDatabase() {
    core_->pump.Dispose();
}

Json LocalRealtimeDatabase::GetValue(const std::string& path) const {
    return At(core_->root, Split(path));
}

sys::Ref<rx::IObservable<Json>> LocalRealtimeDatabase::ObserveValue(const std::string& path) {
    const Segments segments = Split(path);
    auto& property = core_->observed[Join(segments)];
    if (!property) {
        property = sys::MakeRef<rx::ReactiveProperty<Json>>(At(core_->root, segments));
    }
    return property;
}

tasks::Task<> LocalRealtimeDatabase::Enqueue(std::function<void(Core&)> apply) {
    auto* loop = &tasks::PlayerLoop::RequireCurrent();
    if (core_->loop != loop) {
        core_->pump.Dispose();
        core_->loop = loop;
        std::weak_ptr<Core> weak = core_;
        core_->pump = loop->AddCallback(tasks::PlayerLoopTiming::Update, [weak] {
            if (auto core = weak.lock()) {
                core->Pump();
            }
        });
    }
    Core::Write write{loop->Time().FrameCount() + core_->latencyFrames, std::move(apply), {}, false, {}};
    if (!core_->failures.empty()) {
        write.fails = true;
        write.failure = std::move(core_->failures.front());
        core_->failures.pop_front();
    }
    auto task = write.done.Task();
    core_->pending.push_back(std::move(write));
    return task;
}

tasks::Task<> LocalRealtimeDatabase::SetValue(const std::string& path, Json value) {
    return Enqueue([segments = Split(path), value = std::move(value)](Core& core) {
        core.Change({segments}, [&] { Put(core.root, segments, value); });
    });
}

tasks::Task<> LocalRealtimeDatabase::UpdateChildren(const std::string& path,
                                                    std::map<std::string, Json> children) {
    const Segments base = Split(path);
    std::vector<std::pair<Segments, Json>> writes;
    for (auto& [child, value] : children) {
        Segments full = base;
        for (auto& s : Split(child)) {
            full.push_back(std::move(s));
        }
        writes.emplace_back(std::move(full), std::move(value));
    }
    for (std::size_t i = 0; i < writes.size(); ++i) {
        for (std::size_t j = 0; j < writes.size(); ++j) {
            if (i != j && IsPrefix(writes[i].first, writes[j].first)) {
                return tasks::Task<>::FromException(
                    sys::ArgumentException("Path '" + Join(writes[i].first) + "' is an ancestor of '" +
                                           Join(writes[j].first) + "' in the same update."));
            }
        }
    }
    return Enqueue([writes = std::move(writes)](Core& core) {
        std::vector<Segments> paths;
        for (const auto& w : writes) {
            paths.push_back(w.first);
        }
        core.Change(paths, [&] {
            for (const auto& [segments, value] : writes) {
                Put(core.root, segments, value);
            }
        });
    });
}

tasks::Task<> LocalRealtimeDatabase::RunTransaction(const std::string& path,
                                                    std::function<Json(const Json&)> update) {
    return Enqueue([segments = Split(path), update = std::move(update)](Core& core) {
        Json value = update(At(core.root, segments));
        core.Change({segments}, [&] { Put(core.root, segments, std::move(value)); });
    });
}

void LocalRealtimeDatabase::SetLatencyFrames(std::int32_t frames) {
    if (frames < 0) {
        throw sys::ArgumentOutOfRangeException("The latency cannot be negative.");
    }
    core_->latencyFrames = frames;
}

void LocalRealtimeDatabase::FailNextWrite(std::string message) {
    core_->failures.push_back(std::move(message));
}

void LocalRealtimeDatabase::ApplyRemoteChange(const std::string& path, Json value) {
    const Segments segments = Split(path);
    core_->Change({segments}, [&] { Put(core_->root, segments, std::move(value)); });
}

std::int32_t LocalRealtimeDatabase::PendingWriteCount() const {
    return static_cast<std::int32_t>(core_->pending.size());
}

} // namespace services
