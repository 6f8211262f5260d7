/*
 * Drives an AssetDatabase over JSON, PNG and WAV files that each test writes into its own
 * temporary directory. The fixture registers a loader function per class string before a test
 * starts, so a load goes from a path to a file, from the file's class field to a loader, and from
 * there through AssetLoadContext to the assets and objects it refers to. The other cases check the
 * text of load errors, a sprite size taken from a PNG header and a clip length worked out from WAV
 * chunks.
 */
#include "engine/AssetLoading.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class FloatAsset : public Asset {
public:
    std::string id;
    float defaultValue = 0;
    bool useDefault = false;
    // Starts at -1, a value none of the test files yields, so a load hook that never ran can't
    // pass for a result of 0.
    float value = -1;
    // Tells a shared instance from one that was loaded twice: it has to stay at 1 however often
    // the asset is reached.
    int loads = 0;
    // Reads fields that the loader function fills, so it has to run after that function.
    // UseDefaultValue true with DefaultValue 2.5 gives 2.5; false with 9 gives 0.
    void OnLoaded() override {
        ++loads;
        value = useDefault ? defaultValue : 0.0f;
    }
};

class Condition : public virtual sys::Object {
public:
    virtual bool Holds() const = 0;
};
class Always : public Condition {
public:
    bool Holds() const override { return true; }
};

class ListAsset : public Asset {
public:
    std::vector<sys::Ref<FloatAsset>> items;
    sys::Ref<ListAsset> next;
    sys::Ref<Condition> condition;
};

class AssetTest : public ::testing::Test {
protected:
    // Must be declared before db: members are built in this order and db's initializer calls
    // dir.Path(). On teardown db goes first.
    testsupport::TempDir dir;
    AssetDatabase db{dir.Path()};

    void SetUp() override {
        // The string is what a file's class field must hold. It need not match the C++ type name,
        // as here.
        db.RegisterClass<FloatAsset>("FloatReactiveAsset",
                                     [](FloatAsset& a, const nlohmann::json& j, AssetLoadContext&) {
                                         // at() throws on an absent key and get() on a wrong type,
                                         // so all three fields are mandatory.
                                         a.id = j.at("Id").get<std::string>();
                                         a.useDefault = j.at("UseDefaultValue").get<bool>();
                                         a.defaultValue = j.at("DefaultValue").get<float>();
                                     });
        db.RegisterClass<ListAsset>(
            "ListAsset", [](ListAsset& a, const nlohmann::json& j, AssetLoadContext& ctx) {
                // value() passes on a null JSON when the key is absent, so the context, not the
                // lookup, decides what a missing reference means.
                a.items = ctx.References<FloatAsset>(j.value("items", nlohmann::json()));
                a.next = ctx.Reference<ListAsset>(j.value("next", nlohmann::json()));
                a.condition = ctx.Object<Condition>(j.value("condition", nlohmann::json()));
            });
        // The template argument is the base type a field asks for, while the string picks the
        // concrete class to make. Such objects sit inside the asset's own JSON and have no file of
        // their own.
        db.RegisterObjectClass<Condition>(
            "Always", [](const nlohmann::json&, AssetLoadContext&) { return sys::MakeRef<Always>(); });
    }
    // Takes the path without its extension, as Load does. The folders are made first because
    // ofstream creates none. An existing file is replaced, and the temporary stream closes at the
    // end of its statement, so a load that follows sees the full text.
    void Write(const std::string& path, const std::string& text) {
        auto file = std::filesystem::path(dir.Path()) / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Loads the path as a ListAsset and returns the error text. An exception of another kind lands
    // in the second handler, whose prefix makes an exact comparison fail and shows what came
    // instead.
    template <class E> std::string MessageOf(const std::string& path) {
        try {
            db.Load<ListAsset>(path);
        } catch (const E& e) {
            return e.what();
        } catch (const std::exception& e) {
            return std::string("wrong kind: ") + e.what();
        }
        return "no error";
    }
};

} // namespace

TEST_F(AssetTest, LoadsByPathAndIdWithReferencesAndLoadHook) {
    Write("Values/Speed",
          R"({"class": "FloatReactiveAsset", "Id": "Speed", "UseDefaultValue": true, "DefaultValue": 2.5})");
    Write("Values/Zero",
          R"({"class": "FloatReactiveAsset", "Id": "Zero", "UseDefaultValue": false, "DefaultValue": 9})");
    // The list names itself as next, so the loader meets a reference to an asset that is still
    // being loaded.
    Write("Lists/Loop",
          R"({"class": "ListAsset", "items": ["Values/Speed", "Values/Zero"], "next": "Lists/Loop",
                            "condition": {"class": "Always"}})");
    auto list = db.Load<ListAsset>("Lists/Loop");
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[0]->value, 2.5f);
    EXPECT_EQ(list->items[1]->value, 0.0f);
    EXPECT_EQ(list->next, list); // a cycle resolves to the one shared asset
    ASSERT_NE(list->condition, nullptr);
    EXPECT_TRUE(list->condition->Holds());
    EXPECT_EQ(list->Name(), "Loop");
    EXPECT_EQ(list->AssetPath(), "Lists/Loop");

    auto speed = db.FindById<FloatAsset>("Speed");
    // The list already brought Speed in, so the lookup by id has to give that same object.
    EXPECT_EQ(speed, list->items[0]);
    EXPECT_EQ(speed->loads, 1);
    // The id exists but belongs to another asset type: the answer is null, not an exception.
    EXPECT_EQ(db.FindById<ListAsset>("Speed"), nullptr);
    EXPECT_EQ(db.LoadAll<FloatAsset>("Values").size(), 2u);
    list->next = nullptr; // shared references: a cycle would outlive the test
}

TEST_F(AssetTest, ErrorsNameTheFile) {
    Write("Bad/Malformed", R"({"class": "ListAsset", )");
    Write("Bad/Unknown", R"({"class": "Nope"})");
    Write("Bad/Dangling", R"({"class": "ListAsset", "items": ["Values/Missing"]})");
    // This is valid JSON with a number where the loader asks for a string, so the failure comes
    // from inside the registered function.
    Write("Bad/Field",
          R"({"class": "FloatReactiveAsset", "Id": 3, "UseDefaultValue": true, "DefaultValue": 1})");
    // The reference leads to an existing asset of the wrong class, since items takes FloatAsset
    // entries.
    Write("Bad/Kind", R"({"class": "ListAsset", "items": ["Bad/Other"]})");
    Write("Bad/Other", R"({"class": "ListAsset"})");
    std::string root = dir.Path();

    EXPECT_EQ(MessageOf<sys::FileNotFoundException>("Missing/Thing"),
              "Asset 'Missing/Thing' not found: " + root + "/Missing/Thing.json");
    EXPECT_NE(MessageOf<sys::FormatException>("Bad/Malformed")
                  .find("Malformed asset file " + root + "/Bad/Malformed.json"),
              std::string::npos);
    EXPECT_EQ(MessageOf<sys::FormatException>("Bad/Unknown"),
              "Asset file " + root + "/Bad/Unknown.json: unknown class 'Nope'");
    EXPECT_EQ(MessageOf<sys::FormatException>("Bad/Dangling"),
              "Asset file " + root + "/Bad/Dangling.json: it refers to a missing asset " + root +
                  "/Values/Missing.json");
    EXPECT_NE(MessageOf<sys::FormatException>("Bad/Kind")
                  .find("Bad/Kind.json: the asset Bad/Other it refers to is a ListAsset"),
              std::string::npos);
    // MessageOf loads a ListAsset, so this FloatAsset file needs a try block of its own. FAIL()
    // ends the test if the load succeeds.
    try {
        db.Load<FloatAsset>("Bad/Field");
        FAIL() << "no error";
    } catch (const sys::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find(root + "/Bad/Field.json: bad field"), std::string::npos);
    }
    // Numbers no double holds are malformed files too, not a raw library error.
    for (const char* number : {"8E888", "-8E888", "[1e400]"}) {
        // The number goes in unquoted. 8E888 is far above the largest double, about 1.8e308, and
        // the third value puts such a number inside an array.
        Write("Bad/Huge", std::string(R"({"class": "ListAsset", "items": )") + number + "}");
        EXPECT_NE(MessageOf<sys::FormatException>("Bad/Huge")
                      .find("Malformed asset file " + root + "/Bad/Huge.json"),
                  std::string::npos)
            << number;
    }
    // A failed load leaves nothing half-made behind: fixing the file and loading again works.
    Write("Bad/Field",
          R"({"class": "FloatReactiveAsset", "Id": "F", "UseDefaultValue": true, "DefaultValue": 1})");
    EXPECT_EQ(db.Load<FloatAsset>("Bad/Field")->value, 1.0f);
}

TEST_F(AssetTest, FilesByPath) {
    std::filesystem::create_directories(dir.Path() + "/Sprites");
    // A PNG signature and IHDR with 3 x 5 pixels.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    0,    3,    0, 0, 0, 5};
    // Just the first 24 bytes of a PNG are written, without checksum or pixel data, so width and
    // height have to come from the header alone.
    std::ofstream(dir.Path() + "/Sprites/Hero.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof(png));
    auto sprite = db.LoadSprite("Sprites/Hero.png");
    EXPECT_EQ(sprite->Width(), 3);
    EXPECT_EQ(sprite->Height(), 5);
    EXPECT_EQ(sprite->Name(), "Hero");
    EXPECT_EQ(db.LoadSprite("Sprites/Hero.png"), sprite);
    EXPECT_THROW(db.LoadAudioClip("Sounds/None.wav"), sys::FileNotFoundException);
}

namespace {

// Builds a RIFF chunk from a four-character id, the body size as a little-endian 32-bit number,
// and the body. A size of 8000 is 0x1F40 and is stored as 40 1F 00 00. An odd body gets a pad byte
// that the size leaves out: "odd" takes 4 + 4 + 3 + 1 = 12 bytes and states 3.
std::string Chunk(const std::string& id, const std::string& body) {
    std::string out = id;
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((body.size() >> (8 * i)) & 0xff));
    }
    out += body;
    if (body.size() % 2 == 1) {
        out.push_back('\0');
    }
    return out;
}

// PCM format chunk body with the given byte rate (only the byte rate matters for the length).
std::string Format(std::uint32_t byteRate) {
    std::string f(16, '\0');
    // Format tag 1 is PCM, and the 1 at offset 2 is the channel count.
    f[0] = 1;
    f[2] = 1;
    for (int i = 0; i < 4; ++i) {
        f[8 + i] = static_cast<char>((byteRate >> (8 * i)) & 0xff);
    }
    return f;
}

// The RIFF size covers what is passed in here. Bytes appended to the result, as in the Cut case,
// lie beyond it.
std::string Wave(const std::string& chunks) {
    return Chunk("RIFF", "WAVE" + chunks);
}

} // namespace

TEST_F(AssetTest, SoundLengthComesFromTheWaveChunks) {
    std::filesystem::create_directories(dir.Path() + "/Sounds");
    // The length is data bytes divided by byte rate: 8000 / 8000 = 1, 8000 / 4000 = 2 for Tagged,
    // 4000 / 8000 = 0.5 for Padded. Cut states 65535 bytes but holds 2000, so 2000 / 8000 = 0.25.
    const std::string second(8000, '\0');
    struct Case {
        const char* name;
        std::string bytes;
        float seconds;
    } cases[] = {
        {"Plain", Wave(Chunk("fmt ", Format(8000)) + Chunk("data", second)), 1.0f},
        {"Tagged",
         Wave(Chunk("LIST", "INFO and a tag") + Chunk("fmt ", Format(4000)) + Chunk("data", second)), 2.0f},
        {"Padded",
         Wave(Chunk("fmt ", Format(8000)) + Chunk("junk", "odd") + Chunk("data", second.substr(0, 4000))),
         0.5f},
        // A data size beyond the end of the file counts only what is there.
        {"Cut",
         Wave(Chunk("fmt ", Format(8000))) + "data" + std::string("\xff\xff\x00\x00", 4) +
             second.substr(0, 2000),
         0.25f},
        {"NoFormat", Wave(Chunk("data", second)), 0.0f},
        {"NotAWave", "OggS and some more bytes than a header", 0.0f},
    };
    for (const auto& c : cases) {
        const std::string path = std::string("Sounds/") + c.name + ".wav";
        // Binary mode and an explicit size keep the bytes exact, zeros included.
        std::ofstream(dir.Path() + "/" + path, std::ios::binary).write(c.bytes.data(), c.bytes.size());
        // NoFormat and NotAWave expect 0: such a file still loads as a clip and doesn't throw.
        EXPECT_FLOAT_EQ(db.LoadAudioClip(path)->Length(), c.seconds) << c.name;
    }
}
