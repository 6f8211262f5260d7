// Loads assets from JSON files under the assets folder. Each file is one object with a "class"
// key; a loader registered for that class fills a new instance. Assets are loaded once and
// shared; fields may refer to other assets by path, and designer objects inside a file are JSON
// objects with their own "class" key resolved through the same registry.
#pragma once

#include "engine/Asset.h"
#include "system/Cast.h"
#include "system/Exceptions.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class AssetDatabase;

// What a loader sees besides its JSON: the file, and the way to other assets and inline objects.
class AssetLoadContext {
public:
    AssetLoadContext(AssetDatabase& db, std::string file) : db_(db), file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    AssetDatabase& Database() { return db_; }

    // A reference to another asset: its path as a string, or null for none.
    template <class T> sys::Ref<T> Reference(const nlohmann::json& value);
    template <class T> std::vector<sys::Ref<T>> References(const nlohmann::json& array);
    // A designer object written inline, with its own "class" key; null stays null.
    template <class T> sys::Ref<T> Object(const nlohmann::json& value);

    // A failure naming this file.
    [[noreturn]] void Fail(const std::string& message) const;

private:
    AssetDatabase& db_;
    std::string file_;
};

class AssetDatabase {
public:
    // `root`: the assets folder. Empty: $RINGFORT_ASSETS, else the first that exists of "assets"
    // beside the program, "../share/ringfort/assets" from it (an installed game), the source
    // tree's assets of this build, and "assets" in the working folder or above it.
    explicit AssetDatabase(std::string root = "");

    const std::string& Root() const { return root_; }
    void SetRoot(std::string root);
    static std::string FindDefaultRoot();

    // Registers the loader of an asset class. `fill` sets the fields of a new T.
    template <class T>
    void RegisterClass(const std::string& className,
                       std::function<void(T&, const nlohmann::json&, AssetLoadContext&)> fill) {
        factories_[className] = [fill](const nlohmann::json& json, AssetLoadContext& ctx,
                                       const std::function<void(sys::Ref<sys::Object>)>& publish) {
            auto object = sys::MakeRef<T>();
            publish(object);
            if (fill) {
                fill(*object, json, ctx);
            }
            return sys::Ref<sys::Object>(object);
        };
    }
    // Registers an inline designer class (conditions, commands, configs) made by `make`.
    template <class T>
    void RegisterObjectClass(const std::string& className,
                             std::function<sys::Ref<T>(const nlohmann::json&, AssetLoadContext&)> make) {
        factories_[className] = [make](const nlohmann::json& json, AssetLoadContext& ctx,
                                       const std::function<void(sys::Ref<sys::Object>)>&) {
            return sys::Ref<sys::Object>(make(json, ctx));
        };
    }
    bool IsClassRegistered(const std::string& className) const { return factories_.count(className) != 0; }

    // The asset at `path` (under the root, without ".json"). Throws FileNotFoundException for a
    // missing file, FormatException for a malformed one or an unknown class, InvalidCastException
    // when it is not a T; every message names the file.
    template <class T = Asset> sys::Ref<T> Load(const std::string& path) {
        auto asset = LoadAsset(path);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            throw sys::InvalidCastException("Asset " + FileOf(path) + " is a " + asset->ClassName() +
                                            ", not a " + sys::TypeOf<T>().Name());
        }
        return typed;
    }
    // Every asset file below `folder` ("" for all) whose object is a T, in path order.
    template <class T = Asset> std::vector<sys::Ref<T>> LoadAll(const std::string& folder = "") {
        std::vector<sys::Ref<T>> out;
        for (const auto& path : AssetPaths(folder)) {
            if (auto typed = std::dynamic_pointer_cast<T>(LoadAsset(path))) {
                out.push_back(std::move(typed));
            }
        }
        return out;
    }
    // The first asset (in path order) that is a T and whose "Id" field, or else whose path, is `id`.
    template <class T = Asset> sys::Ref<T> FindById(const std::string& id) {
        for (const auto& path : AssetPaths("")) {
            if (IdOf(path) != id) {
                continue;
            }
            if (auto typed = std::dynamic_pointer_cast<T>(LoadAsset(path))) {
                return typed;
            }
        }
        return nullptr;
    }
    bool Exists(const std::string& path) const;
    // The paths of the asset files below `folder`, sorted.
    std::vector<std::string> AssetPaths(const std::string& folder) const;

    sys::Ref<Asset> LoadAsset(const std::string& path);
    // A designer object from inline JSON (see AssetLoadContext::Object).
    sys::Ref<sys::Object> MakeObject(const nlohmann::json& json, AssetLoadContext& ctx);

    // Files by path with their extension ("Sprites/Hero.png"); FileNotFoundException if missing.
    sys::Ref<Sprite> LoadSprite(const std::string& path);
    sys::Ref<Font> LoadFont(const std::string& path);
    sys::Ref<AudioClip> LoadAudioClip(const std::string& path);
    // The file's bytes as they are (no line-ending or encoding change); IOException when unreadable.
    sys::Ref<TextAsset> LoadTextAsset(const std::string& path);

    // Drops every loaded asset (the next load reads the files again).
    void Clear();
    std::string FileOf(const std::string& path) const;

private:
    using Factory = std::function<sys::Ref<sys::Object>(const nlohmann::json&, AssetLoadContext&,
                                                        const std::function<void(sys::Ref<sys::Object>)>&)>;
    std::string IdOf(const std::string& path) const;
    nlohmann::json ReadJson(const std::string& path) const;
    std::string ExistingFile(const std::string& path) const;

    std::string root_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, sys::Ref<Asset>> loaded_;
    mutable std::map<std::string, std::string> ids_;
    std::map<std::string, sys::Ref<Sprite>> sprites_;
    std::map<std::string, sys::Ref<Font>> fonts_;
    std::map<std::string, sys::Ref<AudioClip>> clips_;
    std::map<std::string, sys::Ref<TextAsset>> texts_;
};

template <class T> sys::Ref<T> AssetLoadContext::Reference(const nlohmann::json& value) {
    if (value.is_null()) {
        return nullptr;
    }
    if (!value.is_string()) {
        Fail("an asset reference must be a path string, not " + value.dump());
    }
    auto path = value.get<std::string>();
    if (!db_.Exists(path)) {
        Fail("it refers to a missing asset " + db_.FileOf(path));
    }
    auto asset = db_.LoadAsset(path);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) {
        Fail("the asset " + path + " it refers to is a " + asset->ClassName() + ", not a " +
             sys::TypeOf<T>().Name());
    }
    return typed;
}

template <class T> std::vector<sys::Ref<T>> AssetLoadContext::References(const nlohmann::json& array) {
    std::vector<sys::Ref<T>> out;
    if (array.is_null()) {
        return out;
    }
    if (!array.is_array()) {
        Fail("a list of asset references must be an array, not " + array.dump());
    }
    for (const auto& item : array) {
        out.push_back(Reference<T>(item));
    }
    return out;
}

template <class T> sys::Ref<T> AssetLoadContext::Object(const nlohmann::json& value) {
    if (value.is_null()) {
        return nullptr;
    }
    auto object = db_.MakeObject(value, *this);
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed) {
        Fail("the object of class " + value.value("class", std::string("?")) + " is not a " +
             sys::TypeOf<T>().Name());
    }
    return typed;
}

} // namespace engine
