// Loads assets from JSON files under the assets folder. Each file is one object with a "class"
// key; a loader registered for that class fills a new instance. Assets are loaded once and
// shared; fields may refer to other assets by path, and designer objects inside a file are JSON
// objects with their own "class" key resolved through the same registry. Loading by path or id
// needs only this header; writing a loader needs engine/AssetLoading.h and the JSON library.
#pragma once

#include "engine/Asset.h"
#include "system/Cast.h"
#include "system/Exceptions.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

// What a loader sees besides its JSON (engine/AssetLoading.h).
class AssetLoadContext;

class AssetDatabase {
public:
    // `root`: the assets folder. Empty: $RINGFORT_ASSETS, else the first that exists of "assets"
    // beside the program, "../share/ringfort/assets" from it (an installed game), the source
    // tree's assets of this build, and "assets" in the working folder or above it.
    explicit AssetDatabase(std::string root = "");

    const std::string& Root() const { return root_; }
    void SetRoot(std::string root);
    static std::string FindDefaultRoot();

    // Registers the loader of an asset class (`fill` sets the fields of a new T), or an inline
    // designer class (conditions, commands, configs) made by `make`. Defined in
    // engine/AssetLoading.h, which a loader includes for the JSON it reads.
    template <class T>
    void RegisterClass(const std::string& className,
                       std::function<void(T&, const nlohmann::json&, AssetLoadContext&)> fill);
    template <class T>
    void RegisterObjectClass(const std::string& className,
                             std::function<sys::Ref<T>(const nlohmann::json&, AssetLoadContext&)> make);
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

} // namespace engine
