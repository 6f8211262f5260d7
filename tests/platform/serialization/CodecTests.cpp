/*
 * Pins down a binary format byte by byte, then checks that reading undoes writing and that
 * malformed data is refused. The record types share one mechanism: Describe hands the members to a
 * visitor, in a fixed order, for both writing and reading. A record is written as a member count,
 * a size for each member and then the contents, all numbers low byte first. Names are not written,
 * so members are matched by position. Damaged or oversized input must end in
 * SerializationException, not in another exception or a partial result.
 */
#include "serialization/Serializer.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using serialization::Deserialize;
using serialization::Serialize;

// The smallest record with a map. It gives the empty-map encoding and, further down, the bytes for
// the duplicate key check.
struct Shop {
    sys::OrderedMap<std::string, std::int32_t> BoughtCountByOfferId;
    template <class V> void Describe(V& v) { v("BoughtCountByOfferId", BoughtCountByOfferId); }
};

// Three empty collections take four bytes each, which shows that the sizes all stand together
// ahead of the contents.
struct Inventory {
    sys::OrderedMap<std::string, std::int32_t> Ints;
    sys::OrderedMap<std::string, std::int32_t> Bigs;
    std::vector<std::string> Ids;
    template <class V> void Describe(V& v) {
        v("Ints", Ints);
        v("Bigs", Bigs);
        v("Ids", Ids);
    }
};

// Two versions of one record: the newer has one member more.
struct PlayerV1 {
    // Level and Name must keep these positions in both versions, since a reader matches members by
    // their order alone.
    std::int32_t Level = 0;
    std::optional<std::string> Name;
    template <class V> void Describe(V& v) {
        v("Level", Level);
        v("Name", Name);
    }
};

struct PlayerV2 {
    std::int32_t Level = 0;
    std::optional<std::string> Name;
    // Added at the end, so the older record's positions do not shift. Its default is what remains
    // when older data lacks it.
    double Playtime = 0;
    template <class V> void Describe(V& v) {
        v("Level", Level);
        v("Name", Name);
        v("Playtime", Playtime);
    }
};

// Written as its 16-bit underlying type. B is 300, or 0x012C, so both bytes carry something and a
// one-byte encoding would be noticed.
enum class Kind : std::int16_t { A = 1, B = 300 };

// Gathers the kinds of member the codec handles: text, flag, enum, numbers, timestamp, nested
// records, a list that may be absent and a shared pointer that may be null.
struct Node {
    std::string Label;
    bool Flag = false;
    Kind Type = Kind::A;
    float Weight = 0;
    std::int64_t Big = 0;
    serialization::Timestamp When;
    std::vector<Node> Children;
    std::optional<std::vector<std::int32_t>> Numbers;
    std::shared_ptr<PlayerV1> Owner;
    template <class V> void Describe(V& v) {
        v("Label", Label);
        v("Flag", Flag);
        v("Type", Type);
        v("Weight", Weight);
        v("Big", Big);
        v("When", When);
        v("Children", Children);
        v("Numbers", Numbers);
        v("Owner", Owner);
    }
    bool operator==(const Node& o) const {
        // Owners are compared by content, because reading creates a new PlayerV1 at another
        // address. A null owner equals only another null owner.
        bool owners = (!Owner && !o.Owner) ||
                      (Owner && o.Owner && Owner->Level == o.Owner->Level && Owner->Name == o.Owner->Name);
        return Label == o.Label && Flag == o.Flag && Type == o.Type && Weight == o.Weight && Big == o.Big &&
               When == o.When && Children == o.Children && Numbers == o.Numbers && owners;
    }
};

// Its one member takes four bytes of count plus the data, so a test can pick the exact member size
// it wants.
struct Blob {
    std::vector<std::uint8_t> Data;
    template <class V> void Describe(V& v) { v("Data", Data); }
};

// Its one member is a single byte, so the size is 1 however that size is encoded.
struct Flag {
    bool On = false;
    template <class V> void Describe(V& v) { v("On", On); }
};

// A type that can nest without bound.
struct Chain {
    // A null pointer ends the chain. Each level holds only the next one, so depth can grow without
    // any other content.
    std::shared_ptr<Chain> Next;
    template <class V> void Describe(V& v) { v("Next", Next); }
};

// Takes ints so that byte lists can be written without casts. Only the low eight bits of each
// value are kept.
Bytes Hex(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

TEST(CodecTest, PrimitiveEncodings) {
    // The first number is the bitwise complement of the UTF-8 byte count: ~3 is -4, or FC FF FF
    // FF. The count of UTF-16 units follows, then the bytes.
    EXPECT_EQ(Serialize(std::string("abc")),
              Hex({0xFC, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63}));
    // Empty text is a plain zero with no second number. The complement of 0 would be -1, which
    // already stands for absent text on the next line.
    EXPECT_EQ(Serialize(std::string()), Hex({0, 0, 0, 0}));
    EXPECT_EQ(Serialize(std::optional<std::string>()), Hex({0xFF, 0xFF, 0xFF, 0xFF}));
    // Four UTF-8 bytes, two UTF-16 units.
    EXPECT_EQ(Serialize(std::string("\xF0\x9F\x98\x80")),
              Hex({0xFB, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 0xF0, 0x9F, 0x98, 0x80}));
    EXPECT_EQ(Serialize(true), Hex({1}));
    EXPECT_EQ(Serialize(std::int32_t{-2}), Hex({0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Serialize(std::int16_t{258}), Hex({0x02, 0x01}));
    EXPECT_EQ(Serialize(1.5), Hex({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    EXPECT_EQ(Serialize(Kind::B), Hex({0x2C, 0x01}));
    EXPECT_EQ(Serialize(std::optional<std::vector<int>>()), Hex({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Serialize(std::vector<std::int32_t>{7}), Hex({1, 0, 0, 0, 7, 0, 0, 0}));
    // One member, four bytes long, holding the map's entry count of 0.
    EXPECT_EQ(Serialize(Shop{}), Hex({0x01, 0x04, 0x00, 0x00, 0x00, 0x00}));
    // Count 3 and three sizes of 4 make the header. Growing to 16 bytes appends the twelve zeros
    // of three empty collections.
    Bytes inventory = Hex({0x03, 0x04, 0x04, 0x04});
    inventory.resize(16, 0);
    EXPECT_EQ(Serialize(Inventory{}), inventory);
    // An absent record is the single byte FF, in the place where the member count would stand.
    EXPECT_EQ(Serialize(std::optional<Shop>()), Hex({0xFF}));
    serialization::Timestamp newYear{638396640000000000ull, 0};
    EXPECT_EQ(Serialize(newYear),
              Hex({0x00, 0xC0, 0x00, 0x99, 0x5C, 0x0A, 0xDC, 0x08, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A reader takes bytes 0-9 only, and the two top bits of the ticks are not part of the instant.
    EXPECT_EQ(Deserialize<serialization::Timestamp>(
                  Hex({0x00, 0xC0, 0x00, 0x99, 0x5C, 0x0A, 0xDC, 0x48, 0, 0, 1, 2, 3, 4, 5, 6})),
              newYear);
    // 02:00 at two hours ahead of UTC is midnight UTC, so the eight tick bytes equal those of
    // newYear. The offset follows in minutes as a 16-bit number: 120 is 0x78.
    sys::DateTimeOffset plusTwo(2024, 1, 1, 2, 0, 0, sys::TimeSpan(120 * sys::TimeSpan::TicksPerMinute));
    Bytes plusTwoBytes = Hex({0x00, 0xC0, 0x00, 0x99, 0x5C, 0x0A, 0xDC, 0x08, 0x78, 0x00, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Serialize(plusTwo), plusTwoBytes);
    EXPECT_EQ(Deserialize<sys::DateTimeOffset>(plusTwoBytes), plusTwo);
    EXPECT_EQ(Deserialize<sys::DateTimeOffset>(plusTwoBytes).Offset().Ticks(),
              120 * sys::TimeSpan::TicksPerMinute);
    // The offset is signed: -60 becomes FFC4, stored as C4 FF.
    EXPECT_EQ(Serialize(serialization::Timestamp{0, -60}),
              Hex({0, 0, 0, 0, 0, 0, 0, 0, 0xC4, 0xFF, 0, 0, 0, 0, 0, 0}));
}

// A size up to 127 is a single byte. Above that a code byte tells the width: 0x84 before a 16-bit
// number, 0x82 before a 32-bit one. 40000 no longer fits a signed 16-bit number, so it takes the
// wider form.
TEST(CodecTest, MemberSizesAreVariableLengthIntegers) {
    struct Case {
        std::size_t dataBytes;
        Bytes header;
    } cases[] = {
        {123, Hex({0x01, 0x7F})},                           // 4 + 123 = 127
        {124, Hex({0x01, 0x84, 0x80, 0x00})},               // 128
        {196, Hex({0x01, 0x84, 0xC8, 0x00})},               // 200
        {39996, Hex({0x01, 0x82, 0x40, 0x9C, 0x00, 0x00})}, // 40000
    };
    for (const auto& c : cases) {
        Blob blob{Bytes(c.dataBytes, 0x5A)};
        Bytes bytes = Serialize(blob);
        // Stops the test if the output is shorter than the header, as the iterators below would
        // otherwise run past its end.
        ASSERT_GE(bytes.size(), c.header.size());
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.header.size())),
                  c.header);
        // The 4 is the list's own count, which sits between the header and the data and is part of
        // the member size.
        EXPECT_EQ(bytes.size(), c.header.size() + 4 + c.dataBytes);
        EXPECT_EQ(Deserialize<Blob>(bytes).Data, blob.Data);
    }
}

// The writer picks one form for a given size, but a reader must accept them all. The rows encode
// the same size of 1 with a lone byte and with codes 0x87 down to 0x80, in widths of one, two,
// four and eight bytes.
TEST(CodecTest, ReadsEveryVariableLengthIntegerCode) {
    struct Case {
        Bytes size;
    } cases[] = {
        {Hex({0x01})},
        {Hex({0x87, 0x01})},
        {Hex({0x86, 0x01})},
        {Hex({0x85, 0x01, 0x00})},
        {Hex({0x84, 0x01, 0x00})},
        {Hex({0x83, 0x01, 0, 0, 0})},
        {Hex({0x82, 0x01, 0, 0, 0})},
        {Hex({0x81, 0x01, 0, 0, 0, 0, 0, 0, 0})},
        {Hex({0x80, 0x01, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        // Builds a whole Flag: member count 1, the size under test, then the byte for true. If the
        // reader misjudged the width of the size, it would take the wrong byte as content or run
        // out of data.
        Bytes bytes{0x01};
        bytes.insert(bytes.end(), c.size.begin(), c.size.end());
        bytes.push_back(1);
        EXPECT_TRUE(Deserialize<Flag>(bytes).On);
    }
}

TEST(CodecTest, NestedTreeRoundTrips) {
    Node root{"root", true,         Kind::B, 2.5f, -1234567890123LL, {638396640000000000ull, 120},
              {},     std::nullopt, nullptr};
    root.Numbers = std::vector<std::int32_t>{1, -2, 3};
    root.Owner = std::make_shared<PlayerV1>(PlayerV1{42, std::string("Ana")});
    for (int i = 0; i < 3; ++i) {
        Node child;
        // Lengths of 0, 150 and 300 give an empty label and two whose member sizes pass 127, so
        // both short and long size forms occur in one tree.
        child.Label = std::string(150 * i, 'x');
        // The leaf has an empty Numbers list while its parent has none at all. The comparison
        // below keeps the two apart, so the codec must as well.
        child.Children.push_back(
            Node{"leaf", false, Kind::A, 1, 0, {}, {}, std::vector<std::int32_t>{}, nullptr});
        root.Children.push_back(child);
    }
    Bytes bytes = Serialize(root);
    EXPECT_EQ(Deserialize<Node>(bytes), root);
    // Re-encoding what was read gives the same bytes.
    EXPECT_EQ(Serialize(Deserialize<Node>(bytes)), bytes);
}

TEST(CodecTest, ReadersToleratefewerAndMoreMembers) {
    PlayerV2 newer{7, std::string("Bo"), 12.5};
    // The older record knows two of the three members written, so the reader has to step over
    // Playtime.
    auto asOlder = Deserialize<PlayerV1>(Serialize(newer));
    EXPECT_EQ(asOlder.Level, 7);
    EXPECT_EQ(asOlder.Name, std::optional<std::string>("Bo"));

    PlayerV1 older{9, std::nullopt};
    // The data holds two members for a record of three. Playtime is never read and keeps its
    // default of 0.
    auto asNewer = Deserialize<PlayerV2>(Serialize(older));
    EXPECT_EQ(asNewer.Level, 9);
    EXPECT_FALSE(asNewer.Name.has_value());
    EXPECT_EQ(asNewer.Playtime, 0.0);

    // A zero-size member keeps its default; the unknown fourth member is skipped by its size.
    Bytes bytes =
        Hex({0x04, 0x00, 0x04, 0x08, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xAB, 0xCD});
    // The sizes are 0, 4, 8 and 2. Level takes no bytes, the four FF bytes are an absent Name, the
    // next eight are 1.0, and AB CD belongs to the member this record lacks.
    auto read = Deserialize<PlayerV2>(bytes);
    EXPECT_EQ(read.Level, 0);
    EXPECT_FALSE(read.Name.has_value());
    EXPECT_EQ(read.Playtime, 1.0);
}

// A positive leading number counts UTF-16 units, while the complement form seen earlier marks
// UTF-8. Four units take eight bytes here and come out as seven bytes of UTF-8.
TEST(CodecTest, ReadsUtf16Text) {
    // Four UTF-16 units: "h", "\u00E9" and the surrogate pair of U+1F600.
    Bytes bytes = Hex({0x04, 0, 0, 0, 0x68, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE});
    EXPECT_EQ(Deserialize<std::string>(bytes), "h\xC3\xA9\xF0\x9F\x98\x80");
    // A lone surrogate becomes the replacement character; the unit after it is read afresh.
    struct Case {
        Bytes bytes;
        std::string text;
    } lone[] = {
        {Hex({0x01, 0, 0, 0, 0x3D, 0xD8}), "\xEF\xBF\xBD"},
        {Hex({0x02, 0, 0, 0, 0x00, 0xDE, 0x68, 0x00}), "\xEF\xBF\xBDh"},
        {Hex({0x02, 0, 0, 0, 0x3D, 0xD8, 0x68, 0x00}), "\xEF\xBF\xBDh"},
        {Hex({0x03, 0, 0, 0, 0x3D, 0xD8, 0x3D, 0xD8, 0x00, 0xDE}), "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    // In the last row two high surrogates precede a low one. The first becomes the replacement
    // character alone, and the second must still pair with the low one to give the emoji.
    for (const auto& c : lone) {
        EXPECT_EQ(Deserialize<std::string>(c.bytes), c.text);
    }
}

TEST(CodecTest, EveryTruncationIsRejected) {
    // The tree holds text, lists, a child and an owner, so the cuts fall inside many kinds of
    // content as well as inside headers.
    Node root{"root", true, Kind::B, 2.5f, 5, {}, {}, std::vector<std::int32_t>{1, 2}, nullptr};
    root.Children.push_back(Node{"child", false, Kind::A, 1, 0, {}, {}, std::nullopt, nullptr});
    root.Owner = std::make_shared<PlayerV1>(PlayerV1{1, std::string("x")});
    Bytes bytes = Serialize(root);
    // Runs from the empty prefix to one byte short of the whole. The full data is left out because
    // it is valid.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(Deserialize<Node>(cut), sys::SerializationException) << "prefix of " << n << " bytes";
    }
}

TEST(CodecTest, ClaimsBeyondTheRemainingBytesAreRejected) {
    // Each row must fail with the codec's own exception. Reserving memory for a claimed count of
    // 2^31-1 could raise a different one and fail the test. In the last row the list ends after
    // four of the member's five bytes: spare bytes inside a known member are an error, unlike a
    // whole unknown member, which is skipped.
    const Bytes bad[] = {
        Hex({0x01, 0x08, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}), // list count 2^31-1
        Hex({0x01, 0x05, 0x00, 0x00, 0x00, 0x40, 0x00}),       // list count beyond the member
        Hex({0x01, 0x82, 0x00, 0x00, 0x00, 0x40, 0x00}),       // member size beyond the data
        Hex({0x01, 0x82, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}),       // negative member size
        Hex({0x01, 0x81, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0}), // size beyond int32
        Hex({0x01, 0x88, 0x00}),                               // unknown size code
        Hex({0xFA}),                                           // reserved member count
        Hex({0x01, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00}),       // member longer than its content
    };
    for (const auto& bytes : bad) {
        EXPECT_THROW(Deserialize<Blob>(bytes), sys::SerializationException);
    }
    // The length is the lowest 32-bit number, whose complement claims 2^31-1 bytes of UTF-8.
    EXPECT_THROW(Deserialize<std::string>(Hex({0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0})),
                 sys::SerializationException);
    // Claims 2^30-1 UTF-16 units, twice as many bytes, with nothing after the count.
    EXPECT_THROW(Deserialize<std::string>(Hex({0xFF, 0xFF, 0xFF, 0x3F})), sys::SerializationException);
    // Claims sixteen strings, though the four bytes left hold just one empty string.
    EXPECT_THROW(Deserialize<std::vector<std::string>>(Hex({0x10, 0, 0, 0, 0, 0, 0, 0})),
                 sys::SerializationException);
    // The same key twice makes a map unreadable.
    Shop twice;
    twice.BoughtCountByOfferId.insert("a", 1);
    twice.BoughtCountByOfferId.insert("b", 2);
    Bytes dup = Serialize(twice);
    // The data ends with the key's single letter and a four-byte value, so the fifth byte from the
    // end is the "b". Changing it to "a" repeats the first key and leaves all lengths valid.
    dup[dup.size() - 5] = 'a';
    EXPECT_THROW(Deserialize<Shop>(dup), sys::SerializationException);
    // The top two bits are clear here, so it is the tick count itself that lies beyond the
    // accepted range.
    EXPECT_THROW(Deserialize<serialization::Timestamp>(
                     Hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0})),
                 sys::SerializationException);
}

TEST(CodecTest, DeepNestingIsRejectedNotRecursedWithoutBound) {
    // Build a chain whose sizes are consistent: each level is one member holding the rest.
    Bytes chain{0xFF};
    // Wraps from the inside out, starting with the null that ends the chain. A level adds two
    // bytes while the rest fits in 127, and six bytes after that. As all the sizes agree, depth is
    // the only ground for refusing the result.
    for (int i = 0; i < 400; ++i) {
        Bytes outer{0x01};
        std::size_t size = chain.size();
        if (size <= 127) {
            outer.push_back(static_cast<std::uint8_t>(size));
        } else {
            outer.push_back(0x82);
            for (int b = 0; b < 4; ++b) {
                outer.push_back(static_cast<std::uint8_t>(size >> (8 * b)));
            }
        }
        outer.insert(outer.end(), chain.begin(), chain.end());
        chain = std::move(outer);
    }
    EXPECT_THROW(Deserialize<Chain>(chain), sys::SerializationException);
}

TEST(CodecTest, UntypedValuesAreWrittenAsTheirOwnType) {
    // SerializeAny has only the runtime type to choose a formatter by, so the type is registered
    // first. Unknown is not, and is refused.
    serialization::FormatterRegistry::EnsureRegistered<PlayerV2>();
    PlayerV2 player{3, std::string("Cy"), 1};
    auto typed = Serialize(player);
    // The bytes match the typed output exactly, so they carry no type tag. That is why
    // DeserializeAny must be told which type to read.
    EXPECT_EQ(serialization::SerializeAny(sys::Any(player)), typed);
    auto back = serialization::DeserializeAny(sys::TypeOf<PlayerV2>(), typed);
    EXPECT_EQ(back.Get<PlayerV2>().Name, std::optional<std::string>("Cy"));
    struct Unknown {
        int x = 0;
    };
    EXPECT_THROW(serialization::SerializeAny(sys::Any(Unknown{})), sys::SerializationException);
}

} // namespace
