/*
 * Checks the runtime type layer: type names and assignability, the Any value box, checked casts,
 * log capture and the insertion-ordered map. Small shape classes and enums serve as samples. A
 * value put in an Any remembers its exact type, and Get either returns it under that type's rules
 * or throws; references go by the type of the object behind them. The same type names reappear in
 * the text of cast errors and logged exceptions.
 */
#include "support/TestSupport.h"
#include "system/Any.h"
#include "system/Cast.h"
#include "system/Log.h"
#include "system/OrderedMap.h"

#include <gtest/gtest.h>
#include <unordered_map>

namespace {

class IShape : public virtual sys::Object {
public:
    virtual int Sides() const = 0;
};
class Square : public IShape {
public:
    int Sides() const override { return 4; }
};
class Circle : public virtual sys::Object {};

enum class Colour : int { Red = 1, Green = 2 };
// One byte wide, unlike Colour, so an Any that holds an int can be read as Colour but not as
// Small.
enum class Small : std::int8_t { A = 1 };

} // namespace

// Assignability between type objects follows this registration, not C++ inheritance alone. It
// stands outside the unnamed namespace and must come after both classes are declared.
SYS_TYPE_BASES(Square, IShape)

TEST(TypeTest, NamesAreShortAndPrimitivesUseRuntimeNames) {
    EXPECT_EQ(sys::TypeOf<int>().Name(), "Int32");
    EXPECT_EQ(sys::TypeOf<float>().Name(), "Single");
    EXPECT_EQ(sys::TypeOf<std::string>().Name(), "String");
    EXPECT_EQ(sys::TypeOf<IShape>().Name(), "IShape");
    EXPECT_EQ(sys::TypeOf<const Square&>(), sys::TypeOf<Square>());
    EXPECT_NE(sys::TypeOf<Square>(), sys::TypeOf<Circle>());
}

TEST(TypeTest, AssignabilityFollowsRegisteredBases) {
    EXPECT_TRUE(sys::TypeOf<IShape>().IsAssignableFrom(sys::TypeOf<Square>()));
    EXPECT_FALSE(sys::TypeOf<Square>().IsAssignableFrom(sys::TypeOf<IShape>()));
    EXPECT_TRUE(sys::TypeOf<sys::Object>().IsAssignableFrom(sys::TypeOf<Circle>()));
    EXPECT_FALSE(sys::TypeOf<sys::Object>().IsAssignableFrom(sys::TypeOf<int>()));
    sys::Ref<IShape> shape = sys::MakeRef<Square>();
    EXPECT_EQ(sys::TypeOfInstance(*shape), sys::TypeOf<Square>());
}

TEST(AnyTest, ValueReadsMustMatchExactlyExceptEnumsAndTheirIntegers) {
    sys::Any five = 5;
    EXPECT_EQ(five.Get<int>(), 5);
    EXPECT_THROW(five.Get<float>(), sys::InvalidCastException);
    EXPECT_THROW(five.Get<std::int64_t>(), sys::InvalidCastException);
    // 5 is no enumerator of Colour. The read still succeeds, since only the underlying type has to
    // match and the value is not checked against the names.
    EXPECT_EQ(five.Get<Colour>(), static_cast<Colour>(5));
    EXPECT_THROW(five.Get<Small>(), sys::InvalidCastException);

    sys::Any green = Colour::Green;
    EXPECT_EQ(green.Get<int>(), 2);
    EXPECT_EQ(green.Get<Colour>(), Colour::Green);
    EXPECT_THROW(green.Get<std::string>(), sys::InvalidCastException);

    sys::Any text = "hello";
    EXPECT_EQ(text.Get<std::string>(), "hello");
    EXPECT_THROW(text.Get<int>(), sys::InvalidCastException);
}

TEST(AnyTest, ReferencesPassByDynamicCastAndNullPassesAsNull) {
    sys::Ref<IShape> square = sys::MakeRef<Square>();
    sys::Any any = square;
    EXPECT_EQ(any.Get<IShape>(), square);
    EXPECT_EQ(any.Get<Square>()->Sides(), 4);
    EXPECT_THROW(any.Get<Circle>(), sys::InvalidCastException);
    EXPECT_THROW(any.Get<int>(), sys::InvalidCastException);
    // The box reports the type of the object, Square, although the reference stored in it was
    // typed IShape.
    EXPECT_EQ(any.GetType(), sys::TypeOf<Square>());

    sys::Any null;
    // An empty Any reads as a null reference for a class type, but a value type has no null to
    // give and throws. Is answers false, so a successful Get does not imply Is.
    EXPECT_EQ(null.Get<IShape>(), nullptr);
    EXPECT_THROW(null.Get<int>(), sys::NullReferenceException);
    EXPECT_FALSE(null.Is<IShape>());
    try {
        any.Get<Circle>();
        FAIL();
    } catch (const sys::InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Unable to cast object of type 'Square' to type 'Circle'.");
    }
}

TEST(AnyTest, KeysCompareByValueAndHashAlike) {
    std::unordered_map<sys::Any, int> map;
    map[sys::Any("a")] = 1;
    // A literal and a std::string with the same text are one key, so this adds to the entry above:
    // 1 + 1 = 2, and the map ends with two keys.
    map[sys::Any(std::string("a"))] += 1;
    map[sys::Any(1)] = 10;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map[sys::Any("a")], 2);
    EXPECT_NE(sys::Any(1), sys::Any(1.0f));
    // Equality is stricter than Get: an int can be read as Colour, yet 1 and Colour::Red differ as
    // keys.
    EXPECT_NE(sys::Any(1), sys::Any(Colour::Red));
    // NaN equals itself here, unlike with the float operator; otherwise a NaN key could not be
    // found again.
    EXPECT_EQ(sys::Any(std::nanf("")), sys::Any(std::nanf("")));
    auto square = sys::MakeRef<Square>();
    EXPECT_EQ(sys::Any(square), sys::Any(square));
    // Objects compare by identity, so two separate squares differ.
    EXPECT_NE(sys::Any(square), sys::Any(sys::MakeRef<Square>()));
}

TEST(CastTest, CheckedCastThrowsAndAsGivesNull) {
    sys::Ref<sys::Object> object = sys::MakeRef<Circle>();
    EXPECT_THROW(sys::Cast<IShape>(object), sys::InvalidCastException);
    EXPECT_EQ(sys::As<IShape>(object), nullptr);
    // Null passes even the checked cast; only a live object of the wrong type throws.
    EXPECT_EQ(sys::Cast<IShape>(sys::Ref<sys::Object>()), nullptr);
}

TEST(LogTest, CaptureSeesExactLinesAtEachLevel) {
    testsupport::LogCapture log;
    sys::Log::Info("one");
    sys::Log::Warning("two");
    sys::Log::Error("three");
    sys::Log::Exception(sys::InvalidOperationException("four"));
    EXPECT_EQ(log->Messages(),
              (std::vector<std::string>{"one", "two", "three", "InvalidOperationException: four"}));
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning, "two"));
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
}

TEST(OrderedMapTest, KeepsInsertionOrderAcrossErase) {
    sys::OrderedMap<std::string, int> map;
    map.insert("c", 1);
    map.insert("a", 2);
    map.insert("b", 3);
    // A duplicate insert returns false and changes neither the value nor the order.
    EXPECT_FALSE(map.insert("a", 9));
    map.erase("a");
    // Indexing an absent key appends it. With a erased, c and b keep their places and d comes
    // last.
    map["d"] = 4;
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"c", "b", "d"}));
    EXPECT_EQ(map.at("b"), 3);
    EXPECT_THROW(map.at("a"), sys::KeyNotFoundException);
}
