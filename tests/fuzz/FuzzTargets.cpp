/*
 * Feeds raw bytes to the readers of saves, settings, tables, numbers, format strings, rich text
 * and assets. A target silences the log, hands over the input as text, as bytes or through a
 * scratch file, and mostly runs the reader inside Expecting, which takes the system's exceptions
 * as a normal refusal. Several targets go on to use what was read, since input that was accepted
 * can still break a later step. Targets lists them by name for the fuzzing program and the replay
 * test.
 */
#include "FuzzTargets.h"

#include "BigNumbers/BigNumber.h"
#include "Bootstrapping/AssetClasses.h"
#include "CSVParsing/CSVParser.h"
#include "CSVParsing/Table.h"
#include "Domain/Saving/GameSaveData.h"
#include "Saving/JsonRecord.h"
#include "engine/AssetLoading.h"
#include "engine/PlayerPrefs.h"
#include "engine/math/Color.h"
#include "engine/ui/RichText.h"
#include "serialization/Serializer.h"
#include "system/CultureInfo.h"
#include "system/Exceptions.h"
#include "system/Format.h"
#include "system/Log.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <unistd.h>

namespace fuzz {

namespace {

// A view on the caller's bytes without a copy or a closing zero: it is valid only as long as the
// input is, and its length must be respected.
std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Fuzzing logs thousands of rejected inputs: they go nowhere.
void Quiet() {
    // The initialiser of a local static runs once, so later inputs skip the call.
    static const bool installed = [] {
        sys::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)installed;
}

// A scratch folder of this process, emptied before each input.
const std::filesystem::path& Scratch() {
    // Just the first call creates the folder. The emptying is left to the callers, which each
    // remove their own subfolder before writing to it.
    static const std::filesystem::path path = [] {
        // The process id keeps fuzzing processes that run side by side out of each other's files.
        auto p = std::filesystem::temp_directory_path() / ("ringfort-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return path;
}

// Creates the parent folder first, because the callers have just removed it. The stream is a
// temporary that closes at the end of the statement, so the bytes are on file before a reader
// opens it; binary mode keeps them unchanged.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The system's own errors: a reader refusing its input says so with one of these.
template <class F> void Expecting(F&& run) {
    // Types derived from sys::Exception are caught too. Exceptions of other kinds, such as those
    // of the standard library, pass through and end the input as a finding.
    try {
        run();
    } catch (const sys::Exception&) {
    }
}

} // namespace

void SaveDecoder(const std::uint8_t* data, std::size_t size) {
    Quiet();
    Expecting([&] {
        auto save = serialization::Deserialize<Kavo::Template::Saving::GameSaveData>(std::span(data, size));
        // What was read writes back and reads again.
        auto bytes = serialization::Serialize(save);
        (void)serialization::Deserialize<Kavo::Template::Saving::GameSaveData>(bytes);
    });
}

void SaveJson(const std::uint8_t* data, std::size_t size) {
    Quiet();
    // The last argument turns parse exceptions off, so text that is not JSON gives a discarded
    // value. The library's own exception would not be a system one and would count as a finding.
    const auto json = nlohmann::json::parse(Text(data, size), nullptr, false);
    if (json.is_discarded()) {
        return;
    }
    Expecting([&] {
        Kavo::Template::Saving::GameSaveData save;
        Kavo::Saving::JsonCodec<Kavo::Template::Saving::GameSaveData>::FromJson(json, save);
        auto written = Kavo::Saving::JsonCodec<Kavo::Template::Saving::GameSaveData>::ToJson(save);
        Kavo::Template::Saving::GameSaveData again;
        // This parse does throw: if the codec wrote something that is not JSON, the library's
        // exception would get past Expecting.
        Kavo::Saving::JsonCodec<Kavo::Template::Saving::GameSaveData>::FromJson(
            nlohmann::json::parse(written.dump()), again);
    });
}

// Runs without Expecting, unlike the other targets: here even a system exception is a finding.
void SettingsFile(const std::uint8_t* data, std::size_t size) {
    Quiet();
    const auto folder = Scratch() / "settings";
    // Removes what the previous input left, so a result depends on the present bytes alone. A
    // folder that does not exist yet is no error.
    std::filesystem::remove_all(folder);
    WriteFile(folder / "PlayerPrefs.json", Text(data, size));
    // A settings file never stops the game: whatever it holds, the store opens.
    engine::PlayerPrefsStore store((folder / "PlayerPrefs.json").string());
    (void)store.HasKey("SFXVolume");
    (void)store.GetFloat("SFXVolume", 1.0f);
    (void)store.GetInt("HapticsEnabled", 1);
    (void)store.GetString("LastNoAdsOfferShowSession", "");
}

void CsvTable(const std::uint8_t* data, std::size_t size) {
    Quiet();
    Expecting([&] {
        const auto rows = Kavo::CSVParsing::CSVParser::GetRows(Text(data, size));
        // Without rows there is no front element to take a column name from; the check on the
        // first row below guards its begin in the same way.
        if (rows.empty()) {
            return;
        }
        const auto table = Kavo::CSVParsing::Table::FromRows(rows);
        const auto& first = rows.front();
        if (!first.empty()) {
            (void)table.GetTableItems(first.begin()->first);
        }
    });
}

// Text that parses is also printed, added to itself and multiplied by itself, so a number accepted
// with an extreme size has to get through the arithmetic as well.
void BigNumberText(const std::uint8_t* data, std::size_t size) {
    Quiet();
    Expecting([&] {
        const auto number = Kavo::BigNumbers::BigNumber::Parse(Text(data, size));
        (void)number.ToString();
        (void)(number + number);
        (void)(number * number);
    });
}

// The input is the format string, while the arguments stay fixed: indices 0 to 4 reach a negative
// integer, a float, a string, a very large double and an integer beyond 32 bits (1 << 40 is
// 1099511627776). The invariant culture keeps results independent of the machine's locale.
void CompositeFormat(const std::uint8_t* data, std::size_t size) {
    Quiet();
    Expecting([&] {
        (void)sys::Format(sys::CultureInfo::InvariantCulture(), Text(data, size),
                          std::vector<sys::Any>{sys::Any(std::int32_t{-1234567}), sys::Any(3.25f),
                                                sys::Any(std::string("text")), sys::Any(1e300),
                                                sys::Any(std::int64_t{1} << 40)});
    });
}

void RichText(const std::uint8_t* data, std::size_t size) {
    Quiet();
    // The engine's type needs its namespace here, as the plain name means this function.
    Expecting([&] { (void)engine::RichText::Parse(std::string(Text(data, size)), engine::Color::white()); });
}

void AssetFile(const std::uint8_t* data, std::size_t size) {
    Quiet();
    const auto root = Scratch() / "assets";
    std::filesystem::remove_all(root);
    WriteFile(root / "Fuzz.json", Text(data, size));
    // Opening the database and registering the classes stay outside Expecting, since they do not
    // depend on a refusal of the input. Registration comes before the load, so that a class named
    // in the file can be found. The asset name is the file name without its extension.
    engine::AssetDatabase db(root.string());
    Kavo::Ringfort::Bootstrapping::RegisterBootstrappingClasses(db);
    Expecting([&] { (void)db.LoadAsset("Fuzz"); });
}

// Built on the first call and shared by reference afterwards. A new target must be entered here to
// be run at all: the fuzzing program compares its build-time name with these exactly, and the
// replay test expects a folder with at least one input for each entry.
const std::vector<NamedTarget>& Targets() {
    static const std::vector<NamedTarget> targets = {
        {"save_decoder", SaveDecoder}, {"save_json", SaveJson},       {"settings_file", SettingsFile},
        {"csv_table", CsvTable},       {"big_number", BigNumberText}, {"composite_format", CompositeFormat},
        {"rich_text", RichText},       {"asset_file", AssetFile},
    };
    return targets;
}

} // namespace fuzz
