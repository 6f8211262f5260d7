/*
 * Finds the assets folder and turns paths below it into objects, cached per kind so that repeated
 * loads return the same instance until Clear. LoadAsset reads a JSON file, picks the factory
 * registered for its "class" string and hands it a callback that puts the object in the cache
 * while the factory is still at work. MakeObject uses the same factories for objects written
 * inside another file, without caching them. Sprites, fonts, sounds and texts are found by path
 * with extension, and the headers of sprites and sounds are parsed for their size or length.
 */
#include "engine/AssetLoading.h"
#include "engine/FileOps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

// Throws on each call, and callers count on it: after a failed check they go on to use the value
// without testing it again.
void AssetLoadContext::Fail(const std::string& message) const {
    throw sys::FormatException("Asset file " + file_ + ": " + message);
}

AssetDatabase::AssetDatabase(std::string root) : root_(root.empty() ? FindDefaultRoot() : std::move(root)) {}

// Cache keys are relative to the root, so entries read from the old folder must go with it.
void AssetDatabase::SetRoot(std::string root) {
    root_ = std::move(root);
    Clear();
}

std::string AssetDatabase::FindDefaultRoot() {
    if (const char* env = std::getenv("RINGFORT_ASSETS"); env && *env) {
        return env;
    }
    std::error_code ec;
    std::vector<fs::path> candidates;
    // The program's own assets come first: beside it, or where it was installed, then the source
    // tree it was built from. A working folder's "assets" may belong to anything.
    char exe[4096];
    // readlink writes no terminating zero, so one byte is held back for it. On failure it returns
    // -1 and both candidates are skipped.
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n > 0) {
        exe[n] = '\0';
        const fs::path dir = fs::path(exe).parent_path();
        candidates.push_back(dir / "assets");
        candidates.push_back(dir.parent_path() / "share" / "ringfort" / "assets");
    }
#ifdef RINGFORT_SOURCE_ASSETS
    candidates.push_back(RINGFORT_SOURCE_ASSETS);
#endif
    // Climbs from the working folder to the file system root. The root is its own parent, so
    // without the inner check the loop would not end.
    for (auto dir = fs::current_path(ec); !dir.empty(); dir = dir.parent_path()) {
        candidates.push_back(dir / "assets");
        if (dir == dir.parent_path()) {
            break;
        }
    }
    // The first directory that exists wins, so the order of the pushes above is the order of
    // preference.
    for (const auto& c : candidates) {
        if (fs::is_directory(c, ec)) {
            return c.string();
        }
    }
    return "assets";
}

std::string AssetDatabase::FileOf(const std::string& path) const {
    return root_ + "/" + path + ".json";
}

bool AssetDatabase::Exists(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(FileOf(path), ec);
}

std::vector<std::string> AssetDatabase::AssetPaths(const std::string& folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path base = folder.empty() ? fs::path(root_) : fs::path(root_) / folder;
    if (!fs::is_directory(base, ec)) {
        return out;
    }
    for (auto it = fs::recursive_directory_iterator(base, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) {
            break;
        }
        if (!it->is_regular_file() || it->path().extension() != ".json") {
            continue;
        }
        auto rel = fs::relative(it->path(), root_, ec).string();
        // Cuts the five characters of ".json": "Items/Sword.json" becomes "Items/Sword", the form
        // that LoadAsset takes.
        out.push_back(rel.substr(0, rel.size() - 5));
    }
    // Directory iteration has no specified order; sorting gives callers a stable one.
    std::sort(out.begin(), out.end());
    return out;
}

nlohmann::json AssetDatabase::ReadJson(const std::string& path) const {
    std::string file = FileOf(path);
    std::string text;
    if (!ReadWholeFile(file, text)) {
        throw sys::FileNotFoundException("Asset '" + path + "' not found: " + file);
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers no double holds (8E888) alike.
        throw sys::FormatException("Malformed asset file " + file + ": " + e.what());
    }
}

// Takes the "Id" string from the file, or the path itself when the file is missing, malformed or
// has none. The answer is cached either way, so a file changed later keeps its old id until Clear.
std::string AssetDatabase::IdOf(const std::string& path) const {
    auto it = ids_.find(path);
    if (it != ids_.end()) {
        return it->second;
    }
    std::string id = path;
    try {
        auto json = ReadJson(path);
        if (json.is_object() && json.contains("Id") && json["Id"].is_string()) {
            id = json["Id"].get<std::string>();
        }
    } catch (const std::exception&) {
        // A broken file has only its path as an id; loading it reports the fault.
    }
    ids_[path] = id;
    return id;
}

sys::Ref<Asset> AssetDatabase::LoadAsset(const std::string& path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) {
        return it->second;
    }
    std::string file = FileOf(path);
    auto json = ReadJson(path);
    AssetLoadContext ctx(*this, file);
    if (!json.is_object()) {
        ctx.Fail("an asset file must hold one JSON object");
    }
    if (!json.contains("class") || !json["class"].is_string()) {
        ctx.Fail("it has no \"class\"");
    }
    std::string className = json["class"].get<std::string>();
    auto factory = factories_.find(className);
    if (factory == factories_.end()) {
        ctx.Fail("unknown class '" + className + "'");
    }
    bool published = false;
    // Runs inside the factory call. Once the object is in the cache, an asset loaded meanwhile
    // that refers back to this path gets the same instance instead of starting the load again. The
    // name is the last part of the path: "Energy" for "ReactiveAssets/Energy".
    auto publish = [&](sys::Ref<sys::Object> object) {
        auto asset = std::dynamic_pointer_cast<Asset>(object);
        if (!asset) {
            ctx.Fail("class '" + className + "' is not an asset class");
        }
        asset->assetPath_ = path;
        asset->className_ = className;
        auto slash = path.rfind('/');
        asset->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
        loaded_[path] = asset;
        published = true;
    };
    sys::Ref<sys::Object> object;
    try {
        object = factory->second(json, ctx, publish);
    } catch (const nlohmann::json::exception& e) {
        // The unfinished asset may already be in the cache; erasing it makes the next request read
        // the file afresh.
        loaded_.erase(path);
        ctx.Fail(std::string("bad field: ") + e.what());
    } catch (...) {
        loaded_.erase(path);
        throw;
    }
    auto asset = std::dynamic_pointer_cast<Asset>(object);
    // A factory must both return an asset and have called publish; one that did only the first
    // would leave the asset without path, name or cache entry.
    if (!asset || !published) {
        loaded_.erase(path);
        ctx.Fail("class '" + className + "' is not an asset class");
    }
    // Waits until the factory has returned. If two assets load each other, the inner one gets this
    // call first, while the outer one is still being built.
    asset->OnLoaded();
    return asset;
}

sys::Ref<sys::Object> AssetDatabase::MakeObject(const nlohmann::json& json, AssetLoadContext& ctx) {
    if (!json.is_object() || !json.contains("class") || !json["class"].is_string()) {
        ctx.Fail("an inline object needs a \"class\": " + json.dump());
    }
    std::string className = json["class"].get<std::string>();
    auto factory = factories_.find(className);
    if (factory == factories_.end()) {
        ctx.Fail("unknown class '" + className + "'");
    }
    // Inline objects are not shared: an asset class used inline makes a private instance.
    auto object = factory->second(json, ctx, [](sys::Ref<sys::Object>) {});
    // An inline asset gets its class name but no asset path, since it has no file of its own.
    if (auto asset = std::dynamic_pointer_cast<Asset>(object)) {
        asset->className_ = className;
        asset->OnLoaded();
    }
    return object;
}

// The path includes its extension here, unlike in FileOf, which appends ".json".
std::string AssetDatabase::ExistingFile(const std::string& path) const {
    std::string file = root_ + "/" + path;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        throw sys::FileNotFoundException("Asset file not found: " + file);
    }
    return file;
}

namespace {

// Built with shifts, so the machine's byte order does not matter: bytes 00 00 01 00 give 256.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}
// The same bytes 00 00 01 00 give 65536 here, as the third one is shifted by 16.
std::uint32_t LittleEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// Returns fewer than n bytes for a shorter file and none for one that cannot be opened, so callers
// must check the size.
std::string Head(const std::string& file, std::size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Seconds of sound in a WAV file, from its chunks: "fmt " gives the byte rate, "data" the size
// (cut to what the file holds). Other chunks (LIST, fact, ...) may stand anywhere before them.
// 0 when the file is not a readable WAV.
float WavLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg gives the file size; after a failed open it gives
    // -1, which is raised to 0.
    const auto fileSize = static_cast<std::uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
    in.seekg(0);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return 0.0f;
    }
    std::uint64_t at = 12;
    std::uint32_t byteRate = 0;
    while (at + 8 <= fileSize) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) {
            return 0.0f;
        }
        const std::uint64_t size = LittleEndian32(chunk + 4);
        const std::uint64_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char format[16];
            if (!in.read(reinterpret_cast<char*>(format), 16)) {
                return 0.0f;
            }
            byteRate = LittleEndian32(format + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The loop condition ensures body is at most fileSize, so the subtraction cannot wrap.
            // A chunk claiming 400000 bytes where 176400 remain, at 88200 bytes per second, gives
            // 2 seconds.
            const std::uint64_t held = std::min(size, fileSize - body);
            return byteRate > 0 ? static_cast<float>(static_cast<double>(held) / byteRate) : 0.0f;
        }
        // A 5-byte body starting at 20 moves on to 26. The sum is 64-bit, so a chunk size near the
        // 32-bit limit cannot wrap it back.
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    return 0.0f;
}

// "Sprites/Hero.png" is named "Hero". A dot before the last slash belongs to a folder, so
// "v1.2/Hero" also gives "Hero".
template <class T> void Name(T& asset, const std::string& path) {
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    asset.SetName(
        path.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start));
}

} // namespace

sys::Ref<Sprite> AssetDatabase::LoadSprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        return it->second;
    }
    auto sprite = sys::MakeRef<Sprite>();
    sprite->filePath_ = ExistingFile(path);
    sprite->assetPath_ = path;
    sprite->className_ = "Sprite";
    Name(*sprite, path);
    std::string head = Head(sprite->filePath_, 24);
    const auto* b = reinterpret_cast<const unsigned char*>(head.data());
    // In a PNG the width stands at byte 16 and the height at byte 20, four bytes each, hence the
    // 24 bytes read. Anything else keeps 0 for both.
    if (head.size() >= 24 && head.compare(1, 3, "PNG") == 0) {
        sprite->width_ = static_cast<int>(BigEndian32(b + 16));
        sprite->height_ = static_cast<int>(BigEndian32(b + 20));
    }
    // Stored last, so a path whose file was missing leaves no entry and is looked up again next
    // time.
    sprites_[path] = sprite;
    return sprite;
}

sys::Ref<Font> AssetDatabase::LoadFont(const std::string& path) {
    if (auto it = fonts_.find(path); it != fonts_.end()) {
        return it->second;
    }
    auto font = sys::MakeRef<Font>();
    font->filePath_ = ExistingFile(path);
    font->assetPath_ = path;
    font->className_ = "Font";
    Name(*font, path);
    fonts_[path] = font;
    return font;
}

sys::Ref<AudioClip> AssetDatabase::LoadAudioClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) {
        return it->second;
    }
    auto clip = sys::MakeRef<AudioClip>();
    clip->filePath_ = ExistingFile(path);
    clip->assetPath_ = path;
    clip->className_ = "AudioClip";
    Name(*clip, path);
    clip->length_ = WavLength(clip->filePath_);
    clips_[path] = clip;
    return clip;
}

sys::Ref<TextAsset> AssetDatabase::LoadTextAsset(const std::string& path) {
    if (auto it = texts_.find(path); it != texts_.end()) {
        return it->second;
    }
    auto text = sys::MakeRef<TextAsset>();
    text->filePath_ = ExistingFile(path);
    text->assetPath_ = path;
    text->className_ = "TextAsset";
    Name(*text, path);
    std::ifstream in(text->filePath_, std::ios::binary);
    text->text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw sys::IOException("Could not read the text asset " + text->filePath_);
    }
    texts_[path] = text;
    return text;
}

// Registered factories and the root stay. A path loaded after this gives a new object, distinct
// from one that a caller still holds.
void AssetDatabase::Clear() {
    loaded_.clear();
    ids_.clear();
    sprites_.clear();
    fonts_.clear();
    clips_.clear();
    texts_.clear();
}

} // namespace engine
