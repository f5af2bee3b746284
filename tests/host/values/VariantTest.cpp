// Variants: text forms, conversions and their errors, rounding, comparison, arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "host/values/Collection.h"
#include "host/values/StdFont.h"
#include "host/values/Variant.h"
#include "tests/support/ExpectError.h"

namespace host {
namespace {

// Checks the value layer mostly through tables: a row pairs a Variant with the text, number, type
// code or ordering it must give, and a loop puts the rows through the same calls. Rows of the
// conversion and comparison tables can carry a runtime error number instead, with zero meaning
// that the call must succeed. Separate checks cover what does not fit a row, such as array bounds,
// independent copies and arrays stored in themselves. The tests share only the constants and two
// small builders below, so they can run in any order.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Takes the raw integer in ten-thousandths, so that a row names an exact amount with no rounding
// on the way in: 125000 is 12.5 and -1 is -0.0001.
Variant Cur(int64_t scaled) { return Variant(Currency::FromScaled(scaled)); }
// Counts days from 12/30/1899, with the time of day as the fraction: 36526.5 is noon on 1/1/2000.
Variant Day(double days) { return Variant(Date{days}); }

struct TextCase {
  Variant value;
  // Null marks a row whose text is too long to spell out; only its length is checked then.
  const char* text;
};

// Doubles switch to exponent form at 1E+15 and singles once 7 digits no longer hold them, so
// 12345678.0f is rounded to 1.234568E+07. At the small end 0.0001 stays plain and 0.00001 becomes
// 1E-05. The lowest currency value is worth its row because its magnitude has no positive int64_t
// counterpart, so formatting it by negating first would overflow.
TEST(Variant, TextFormOfEveryKind) {
  const TextCase cases[] = {
      {Variant(), ""},
      {Variant(true), "True"},
      {Variant(false), "False"},
      {Variant(uint8_t{255}), "255"},
      {Variant(int16_t{-32768}), "-32768"},
      {Variant(int32_t{2147483647}), "2147483647"},
      {Variant(0.1 + 0.2), "0.3"},                   // 15 significant digits hide the binary error
      {Variant(1.0 / 3), "0.333333333333333"},
      {Variant(123.456), "123.456"},
      {Variant(-0.0), "0"},                          // no negative zero
      {Variant(999999999999999.0), "999999999999999"},  // largest plain 15-digit number
      {Variant(1e15), "1E+15"},
      {Variant(1e16), "1E+16"},
      {Variant(1e100), "1E+100"},
      {Variant(0.0001), "0.0001"},
      {Variant(0.00001), "1E-05"},
      {Variant(1.5e-7), "1.5E-07"},
      {Variant(1.0f / 3), "0.3333333"},              // singles keep 7 digits
      {Variant(12345678.0f), "1.234568E+07"},
      {Variant(0.1f), "0.1"},
      {Cur(125000), "12.5"},
      {Cur(-1), "-0.0001"},
      {Cur(30000), "3"},
      {Cur(std::numeric_limits<int64_t>::min()), "-922337203685477.5808"},
      {Day(0), "12:00:00 AM"},                       // day 0 shows the time only
      {Day(1), "12/31/1899"},
      {Day(36526.5), "1/1/2000 12:00:00 PM"},
      {Day(0.75), "6:00:00 PM"},
      {Day(-1.25), "12/29/1899 6:00:00 AM"},         // before day 0 the fraction still runs forward
      {Day(1.9999999999), "1/1/1900"},               // rounds up to the next midnight
      {Day(Date::kMin), "1/1/100"},
      {Day(Date::kMax), "12/31/9999 11:59:59 PM"},
      {Variant("abc"), "abc"},
      {Variant(std::string(100000, 'x')), nullptr},  // very long text is kept whole
      {Variant::Error(5), "Error 5"},
  };
  for (const TextCase& c : cases) {
    const std::string text = CStr(c.value);
    // The rows have no labels, so the type name in the message is what points to the one that
    // failed.
    if (c.text) EXPECT_EQ(text, c.text) << TypeName(c.value);
    else EXPECT_EQ(text.size(), 100000u);
  }
}

// The error number depends on why there is no text: 94 for Null, 91 for Nothing, 438 for a live
// object, 13 for arrays and records, and 6 for numbers and dates outside what can be shown.
TEST(Variant, ValuesWithoutATextForm) {
  EXPECT_RUNTIME_ERROR(CStr(Variant::Null()), 94);
  EXPECT_RUNTIME_ERROR(CStr(Variant::Nothing()), 91);
  EXPECT_RUNTIME_ERROR(CStr(Variant(StdFont::Create())), 438);
  EXPECT_RUNTIME_ERROR(CStr(Variant(VariantArray::Of({1, 2}))), 13);
  EXPECT_RUNTIME_ERROR(CStr(Variant::Record("RECT")), 13);
  EXPECT_RUNTIME_ERROR(CStr(Variant(kNaN)), 6);
  EXPECT_RUNTIME_ERROR(CStr(Variant(-kInf)), 6);
  EXPECT_RUNTIME_ERROR(CStr(Variant(std::numeric_limits<float>::infinity())), 6);
  // Date::kMax falls on 12/31/9999, a little under three million days, so 1e10 is far out of
  // range.
  EXPECT_RUNTIME_ERROR(CStr(Day(1e10)), 6);
}

// Each conversion is wrapped to return a double, so that one table holds them all: a Boolean comes
// back as 1 or 0 and a date as its day count. A double cannot hold every int64_t exactly, which is
// why the row for the largest currency value compares inside its lambda and expects 1 for a match.
struct ConversionCase {
  const char* what;
  std::function<double()> convert;
  double expected;  // ignored when error is set
  // Zero when the conversion must succeed, otherwise the number it must raise.
  int32_t error;
};

// Range is checked after rounding: -32768.5 goes to the even -32768 and fits, while 32767.5 goes
// to 32768 and raises error 6. The currency texts are ties in the fifth decimal: 2.00005 is
// 20000.5 ten-thousandths and gives 20000, 2.00015 is 20001.5 and gives 20002. Neither is exact as
// a double, so a detour through one could miss the tie. Hex text wraps at 16 bits and again at 32,
// so &HFFFF and &HFFFFFFFF are both -1 while &H10000 between them is 65536.
TEST(Variant, ConversionsRoundHalvesToEvenAndRaiseTheirErrors) {
  const ConversionCase cases[] = {
      {"CInt(2.5)", [] { return CInt(Variant(2.5)); }, 2, 0},
      {"CInt(3.5)", [] { return CInt(Variant(3.5)); }, 4, 0},
      {"CInt(-2.5)", [] { return CInt(Variant(-2.5)); }, -2, 0},
      {"CLng(0.5)", [] { return CLng(Variant(0.5)); }, 0, 0},
      {"CLng(1.5)", [] { return CLng(Variant(1.5)); }, 2, 0},
      {"CByte(254.5)", [] { return CByte(Variant(254.5)); }, 254, 0},
      {"CLng(currency 2.5)", [] { return CLng(Cur(25000)); }, 2, 0},
      {"CInt(-32768.5) stays in range", [] { return CInt(Variant(-32768.5)); }, -32768, 0},
      {"CInt(32767.5) rounds out of range", [] { return CInt(Variant(32767.5)); }, 0, 6},
      {"CByte(-1)", [] { return CByte(Variant(-1)); }, 0, 6},
      {"CLng(1e10)", [] { return CLng(Variant(1e10)); }, 0, 6},
      {"CLng(NaN)", [] { return CLng(Variant(kNaN)); }, 0, 6},
      {"CLng(inf)", [] { return CLng(Variant(kInf)); }, 0, 6},
      {"CSng(1e39)", [] { return CSng(Variant(1e39)); }, 0, 6},
      {"CCur(1e15)", [] { return CCur(Variant(1e15)).ToDouble(); }, 0, 6},
      {"CCur text halves to even", [] { return static_cast<double>(CCur(Variant("2.00005")).scaled); }, 20000, 0},
      {"CCur text halves to even, up", [] { return static_cast<double>(CCur(Variant("2.00015")).scaled); }, 20002, 0},
      {"CCur of the largest currency text",
       [] { return CCur(Variant("922337203685477.5807")).scaled == std::numeric_limits<int64_t>::max(); }, 1, 0},
      // Text must be all number for the strict conversions.
      {"CLng(\"  12  \")", [] { return CLng(Variant("  12  ")); }, 12, 0},
      {"CLng(\"12abc\")", [] { return CLng(Variant("12abc")); }, 0, 13},
      {"CLng(\"1,000\")", [] { return CLng(Variant("1,000")); }, 1000, 0},
      {"CLng(\"&HFFFF\") is a 16-bit -1", [] { return CLng(Variant("&HFFFF")); }, -1, 0},
      {"CLng(\"&H10000\")", [] { return CLng(Variant("&H10000")); }, 65536, 0},
      {"CLng(\"&HFFFFFFFF\")", [] { return CLng(Variant("&HFFFFFFFF")); }, -1, 0},
      {"CLng(\"&H100000000\")", [] { return CLng(Variant("&H100000000")); }, 0, 6},
      {"CLng(\"&O17\")", [] { return CLng(Variant("&O17")); }, 15, 0},
      {"CDbl(\"1.5D2\")", [] { return CDbl(Variant("1.5D2")); }, 150, 0},
      {"CDbl(\"-.5\")", [] { return CDbl(Variant("-.5")); }, -0.5, 0},
      {"CDbl(\"5.\")", [] { return CDbl(Variant("5.")); }, 5, 0},
      {"CDbl(\"1e\")", [] { return CDbl(Variant("1e")); }, 0, 13},
      {"CDbl(\"--1\")", [] { return CDbl(Variant("--1")); }, 0, 13},
      {"CDbl(\"\")", [] { return CDbl(Variant("")); }, 0, 13},
      {"CDbl(\" \")", [] { return CDbl(Variant(" ")); }, 0, 13},
      {"CDbl(\"1e400\")", [] { return CDbl(Variant("1e400")); }, 0, 6},
      {"CDbl(400 nines)", [] { return CDbl(Variant(std::string(400, '9'))); }, 0, 6},
      // Kinds that are not numbers.
      {"CDbl(Empty)", [] { return CDbl(Variant()); }, 0, 0},
      {"CDbl(True)", [] { return CDbl(Variant(true)); }, -1, 0},
      {"CDbl(date)", [] { return CDbl(Day(1.5)); }, 1.5, 0},
      {"CDbl(Null)", [] { return CDbl(Variant::Null()); }, 0, 94},
      {"CDbl(missing)", [] { return CDbl(Variant::Missing()); }, 0, 13},
      {"CDbl(Nothing)", [] { return CDbl(Variant::Nothing()); }, 0, 91},
      {"CDbl(object)", [] { return CDbl(Variant(std::make_shared<Collection>())); }, 0, 438},
      {"CLng(array)", [] { return CLng(Variant(VariantArray::Of({1}))); }, 0, 13},
      {"CBool(\" FALSE \")", [] { return CBool(Variant(" FALSE ")); }, 0, 0},
      {"CBool(\"true\")", [] { return CBool(Variant("true")); }, 1, 0},
      {"CBool(\"0\")", [] { return CBool(Variant("0")); }, 0, 0},
      {"CBool(0.1)", [] { return CBool(Variant(0.1)); }, 1, 0},
      {"CBool(\"abc\")", [] { return CBool(Variant("abc")); }, 0, 13},
      {"CDate(\"12/30/1899\")", [] { return CDate(Variant("12/30/1899")).days; }, 0, 0},
      {"CDate(\"1/1/2000 12:00 PM\")", [] { return CDate(Variant("1/1/2000 12:00 PM")).days; }, 36526.5, 0},
      {"CDate(\"6:00:00 PM\")", [] { return CDate(Variant("6:00:00 PM")).days; }, 0.75, 0},
      {"CDate(\"2/29/2001\")", [] { return CDate(Variant("2/29/2001")).days; }, 0, 13},
      {"CDate(3e6)", [] { return CDate(Variant(3e6)).days; }, 0, 6},
  };
  for (const ConversionCase& c : cases) {
    if (c.error) {
      EXPECT_RUNTIME_ERROR(c.convert(), c.error);
    } else {
      // An unexpected error is recorded under its row's label here, so that it does not end the
      // loop and the later rows still run.
      try {
        // Compares doubles exactly. That works because the expected values are whole numbers or
        // short binary fractions such as 0.75 and 36526.5; a new row expecting something like 0.1
        // would need more care.
        EXPECT_EQ(c.convert(), c.expected) << c.what;
      } catch (const RuntimeError& e) {
        ADD_FAILURE() << c.what << " raised " << e.Number();
      }
    }
  }
}

// The text goes no finer than seconds, so exact equality needs day counts whose time is a whole
// second: -1.25 becomes 12/29/1899 6:00:00 AM and comes back unchanged. 2958465 is midnight at the
// start of 12/31/9999, the last day in range.
TEST(Variant, DateTextReadsBackAsTheSameDate) {
  for (double days : {0.0, 1.0, 36526.5, -1.25, 0.75, Date::kMin, 2958465.0}) {
    const std::string text = CStr(Day(days));
    EXPECT_EQ(CDate(Variant(text)).days, days) << text;
  }
}

// Where the strict conversions raise error 13 for text that is not all number, Val stops at the
// first character it cannot use and returns what it has, or 0. A comma stops it too, so "1,000"
// gives 1 here and 1000 from CLng.
TEST(Variant, ValReadsTheNumberAtTheStart) {
  const std::pair<std::string, double> cases[] = {
      {"12abc", 12},        {"  1 2 3", 123},  // blanks are skipped anywhere
      {"abc", 0},           {"", 0},
      {" -3.5e2x", -350},   {"1e", 1},         // an exponent needs a digit
      {"1,000", 1},         {".5", 0.5},
      {"&HFF", 255},        {"&HFFFF", -1},
      {"&hz", 0},           {"&O777", 511},
      {"0." + std::string(1000, '0') + "1", 0},  // too small: 0
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Val(text), expected) << text;
  // Too large is an error although too small was quietly 0. The hex text below needs 33 bits, one
  // more than the widest form holds.
  EXPECT_RUNTIME_ERROR(Val("1e400"), 6);
  EXPECT_RUNTIME_ERROR(Val(std::string(100000, '9')), 6);
  EXPECT_RUNTIME_ERROR(Val("&H1FFFFFFFF"), 6);
}

// An array's code is vbArray combined with the code of its element kind, and its name is that
// kind's name with parentheses; an array never given a kind counts as Variant. A font and Nothing
// share vbObject, so only TypeName tells them apart.
TEST(Variant, TypeCodesAndNames) {
  struct Row {
    Variant value;
    int32_t varType;
    const char* typeName;
  };
  const auto font = StdFont::Create();
  const Row rows[] = {
      {Variant(), vbEmpty, "Empty"},
      {Variant::Null(), vbNull, "Null"},
      {Variant::Missing(), vbError, "Error"},
      {Variant(true), vbBoolean, "Boolean"},
      {Variant(uint8_t{1}), vbByte, "Byte"},
      {Variant(int16_t{1}), vbInteger, "Integer"},
      {Variant(1), vbLong, "Long"},
      {Variant(1.0f), vbSingle, "Single"},
      {Variant(1.0), vbDouble, "Double"},
      {Cur(1), vbCurrency, "Currency"},
      {Day(1), vbDate, "Date"},
      {Variant("x"), vbString, "String"},
      {Variant(font), vbObject, "StdFont"},
      {Variant::Nothing(), vbObject, "Nothing"},
      {Variant::Record("RECT"), vbUserDefinedType, "RECT"},
      {Variant(VariantArray(vbLong, {{0, 2}})), vbArray | vbLong, "Long()"},
      {Variant(VariantArray()), vbArray | vbVariant, "Variant()"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(VarType(r.value), r.varType) << r.typeName;
    EXPECT_EQ(TypeName(r.value), r.typeName);
  }
  // The literal is above the int32_t maximum, so it is cast to the negative number with the same
  // 32 bits before comparing.
  EXPECT_EQ(Variant::Missing().If<ErrorValue>()->code, static_cast<int32_t>(0x80020004u));
  EXPECT_TRUE(Variant::Missing().IsMissing());
  EXPECT_FALSE(Variant::Error(5).IsMissing());
}

// This is not the same question as whether CDbl succeeds: a date converts to its day count and
// still is not numeric. Text must be a number from end to end, so "12abc" fails although Val reads
// 12 from it.
TEST(Variant, NumericText) {
  EXPECT_TRUE(IsNumeric(Variant(" 1.5e3 ")));
  EXPECT_TRUE(IsNumeric(Variant()));
  EXPECT_TRUE(IsNumeric(Variant(true)));
  EXPECT_FALSE(IsNumeric(Variant("12abc")));
  EXPECT_FALSE(IsNumeric(Day(1)));
  EXPECT_FALSE(IsNumeric(Variant::Null()));
}

struct CompareCase {
  Variant a;
  Variant b;
  CompareMethod method;
  // Includes Null as an outcome beside the three orderings, and is ignored when error is set; the
  // error rows hold Less as a filler.
  Comparison expected;
  int32_t error;
};

// Null is settled first, so Null against Nothing gives Null, although Nothing against a number
// raises 13. Equality does not carry over from pair to pair: Empty equals both 0 and "", yet a
// number ranks below text. Code that sorts mixed values by Compare has to allow for that.
TEST(Variant, ComparisonRules) {
  using enum Comparison;
  constexpr auto Bin = CompareMethod::Binary;
  constexpr auto Txt = CompareMethod::Text;
  const CompareCase cases[] = {
      {Variant(1), Variant(2), Bin, Less, 0},
      {Variant(2), Variant(2.0), Bin, Equal, 0},             // kinds do not matter, values do
      {Variant(true), Variant(-1), Bin, Equal, 0},
      {Cur(15000), Variant(1.5), Bin, Equal, 0},
      {Cur(std::numeric_limits<int64_t>::max()), Variant(2147483647), Bin, Greater, 0},
      {Day(1), Variant(1), Bin, Equal, 0},
      {Variant("a"), Variant("B"), Bin, Greater, 0},         // binary: code points
      {Variant("a"), Variant("B"), Txt, Less, 0},            // text: letter case ignored
      {Variant("\xC3\x89t\xC3\xA9"), Variant("\xC3\xA9T\xC3\x89"), Txt, Equal, 0},
      {Variant(5), Variant("5"), Bin, Less, 0},              // a number is below any text
      {Variant("5"), Variant(5), Bin, Greater, 0},
      {Variant(), Variant(0), Bin, Equal, 0},                // Empty is 0 against numbers
      {Variant(), Variant(""), Bin, Equal, 0},               // and "" against text
      {Variant(), Variant(), Bin, Equal, 0},
      {Variant::Null(), Variant(1), Bin, Null, 0},           // Null propagates
      {Variant(), Variant::Null(), Bin, Null, 0},
      {Variant::Null(), Variant::Nothing(), Bin, Null, 0},
      {Variant::Nothing(), Variant(1), Bin, Less, 13},
      {Variant::Missing(), Variant(1), Bin, Less, 13},
      {Variant(VariantArray::Of({1})), Variant(1), Bin, Less, 13},
      {Variant(kNaN), Variant(1), Bin, Less, 6},
  };
  for (const CompareCase& c : cases) {
    if (c.error) {
      EXPECT_RUNTIME_ERROR(Compare(c.a, c.b, c.method), c.error);
    } else {
      EXPECT_EQ(Compare(c.a, c.b, c.method), c.expected) << c.a << " vs " << c.b;
    }
  }
}

// Gives a plain yes or no where Compare yields Null or raises. Two Nulls match, and Null differs
// from Empty. The kind of number does not matter, so int16_t 0 matches 0.0, but the text "0" does
// not match the number 0.
TEST(Variant, SameValueNeverRaises) {
  auto f1 = StdFont::Create();
  auto f2 = StdFont::Create();
  // This must name the font that StdFont::Create() starts with, since f2 has to equal the
  // untouched f1 until it turns italic.
  f2->SetName("ms sans serif");
  EXPECT_TRUE(SameValue(Variant::Null(), Variant::Null()));
  EXPECT_FALSE(SameValue(Variant::Null(), Variant()));
  EXPECT_TRUE(SameValue(Variant(int16_t{0}), Variant(0.0)));
  EXPECT_FALSE(SameValue(Variant("0"), Variant(0)));
  EXPECT_TRUE(SameValue(Variant::Missing(), Variant::Missing()));
  EXPECT_TRUE(SameValue(Variant(f1), Variant(f2)));  // fonts by their attributes
  f2->SetItalic(true);
  EXPECT_FALSE(SameValue(Variant(f1), Variant(f2)));
  EXPECT_FALSE(SameValue(Variant(f1), Variant::Nothing()));
  EXPECT_TRUE(SameValue(Variant(VariantArray::Of({1, "a"})), Variant(VariantArray::Of({1, "a"}))));
  EXPECT_FALSE(SameValue(Variant(VariantArray::Of({1, "a"})), Variant(VariantArray::Of({1, "a"}, 1))));
  // Compare raises error 6 for NaN; here the answer is false, even for NaN against itself.
  EXPECT_FALSE(SameValue(Variant(kNaN), Variant(kNaN)));
}

TEST(VariantArray, BoundsIndexesAndConversion) {
  // Two dimensions with negative bounds; the first index varies fastest.
  VariantArray a(vbLong, {{-2, 0}, {5, 6}});
  // Bounds are inclusive, so 3 places by 2 make 6 elements. The dimension argument of LBound and
  // UBound counts from 1.
  EXPECT_EQ(a.Dimensions(), 2);
  EXPECT_EQ(a.ElementCount(), 6u);
  EXPECT_EQ(a.LBound(1), -2);
  EXPECT_EQ(a.UBound(2), 6);
  a.Set({-1, 5}, Variant("12"));       // converted to the element kind
  a.Set({0, 6}, Variant(2.5));          // halves to even
  EXPECT_EQ(VarType(a.At({-1, 5})), vbLong);
  // Index {-1, 5} is stored at (-1 + 2) + 3 * (5 - 5) = 1, and {0, 6} at (0 + 2) + 3 * (6 - 5) =
  // 5.
  EXPECT_EQ(*a.Elements()[1].If<int32_t>(), 12);
  EXPECT_EQ(*a.Elements()[5].If<int32_t>(), 2);
  // The index is within bounds, so the error can only come from text that does not convert to
  // Long.
  EXPECT_RUNTIME_ERROR(a.Set({0, 5}, Variant("x")), 13);
  EXPECT_RUNTIME_ERROR(a.At({1, 5}), 9);
  // One index for two dimensions is refused with the same number as an index out of bounds, and so
  // is a dimension number outside 1 to 2.
  EXPECT_RUNTIME_ERROR(a.At({0}), 9);
  EXPECT_RUNTIME_ERROR(a.LBound(3), 9);
  EXPECT_RUNTIME_ERROR(a.LBound(0), 9);

  // Never sized: no dimension can be read, which is how it is told apart.
  const VariantArray never;
  EXPECT_FALSE(never.IsSized());
  EXPECT_RUNTIME_ERROR(never.LBound(1), 9);
  EXPECT_RUNTIME_ERROR(never.At({0}), 9);

  // An empty dimension is allowed; a bound further below is not.
  const VariantArray empty(vbString, {{0, -1}});
  EXPECT_EQ(empty.ElementCount(), 0u);
  EXPECT_EQ(UBound(Variant(empty)), -1);
  // The size is upper minus lower plus one: 0 for {0, -1}, but -1 for {5, 3}.
  EXPECT_RUNTIME_ERROR(VariantArray(vbLong, {{5, 3}}), 9);
  // 2^31 places in each dimension make 2^62 elements. Worked out in 32 bits that product would
  // wrap to 0 and pass, so the count needs a wider type.
  EXPECT_RUNTIME_ERROR(VariantArray(vbLong, {{0, 2147483647}, {0, 2147483647}}), 7);
  // Each dimension has a single place, so the array would hold one element and only the number of
  // dimensions can be refused.
  EXPECT_RUNTIME_ERROR(VariantArray(vbLong, std::vector<ArrayBound>(61, {0, 0})), 5);
  EXPECT_RUNTIME_ERROR(VariantArray(vbNull, {{0, 1}}), 5);
  EXPECT_RUNTIME_ERROR(LBound(Variant(1)), 13);
  EXPECT_EQ(CStr(VariantArray(vbString, {{1, 1}}).At({1})), "");
}

TEST(VariantArray, CopiesAreIndependent) {
  Variant a(VariantArray::Of({1, 2, 3}));
  Variant b = a;
  // A write through MutableArray must reach this Variant alone, whether or not the copy above
  // shares storage until then.
  b.MutableArray().Set({0}, Variant("changed"));
  EXPECT_EQ(CStr(a.Array()->At({0})), "1");
  EXPECT_EQ(CStr(b.Array()->At({0})), "changed");
  Variant notArray(1);
  EXPECT_RUNTIME_ERROR(notArray.MutableArray(), 13);

  // Stored in itself, alone or inside another array, an array stores what
  // it held then: a copy, never a loop.
  Variant self(VariantArray::Of({1, 2}));
  // The reference is kept over both writes while self is copied in between, so writing through it
  // must not reach the copies already taken.
  VariantArray& held = self.MutableArray();
  // self is now {1, {1, 2}}.
  held.Set({1}, self);
  // This copy includes the first one, so element 0 becomes {{1, {1, 2}}}.
  held.Set({0}, Variant(VariantArray::Of({self})));
  EXPECT_EQ(CStr(self.Array()->At({1}).Array()->At({1})), "2");
  EXPECT_EQ(CStr(self.Array()->At({0}).Array()->At({0}).Array()->At({1}).Array()->At({0})), "1");
  // Finishes because the nesting is finite; with a real loop, comparing element by element would
  // not end.
  EXPECT_TRUE(SameValue(self, self));
}

}  // namespace
}  // namespace host
