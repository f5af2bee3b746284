// Text encodings: Windows-1252, UTF-16 and UTF-8 decoding with replacement
// characters, and the count rules of the text calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "platform/gdi/TextEncoding.h"

namespace win::text {
namespace {

TEST(Encoding, Cp1252HighRangeAndCounts) {
  const char bytes[] = "\x80\x81\x9F\xE9\xFF";
  EXPECT_EQ(FromCp1252(bytes, 5), (std::u32string{0x20AC, 0x0081, 0x0178, 0x00E9, 0x00FF}));
  EXPECT_EQ(FromCp1252("ab\0cd", -1), U"ab");                        // -1 stops at the NUL
  EXPECT_EQ(FromCp1252("ab\0cd", 5), (std::u32string{'a', 'b', 0, 'c', 'd'}));  // a count keeps it
  EXPECT_EQ(FromCp1252(nullptr, 4), U"");
  EXPECT_EQ(FromCp1252("abc", -2), U"");
  EXPECT_EQ(ToCp1252(U"\u20AC\u00E9\u4E00"), "\x80\xE9?");
}

TEST(Encoding, Utf16SurrogatesAndReplacement) {
  const char16_t pair[] = {0xD83D, 0xDE00, 0};
  EXPECT_EQ(FromUtf16(pair, -1), U"\U0001F600");
  const char16_t lone[] = {'a', 0xD800, 'b', 0xDC00, 0xDBFF, 0};
  EXPECT_EQ(FromUtf16(lone, -1), (std::u32string{'a', kReplacement, 'b', kReplacement, kReplacement}));
  EXPECT_EQ(ToUtf16(U"\U0001F600x"), u"\U0001F600x");
}

struct Utf8Case {
  const char* bytes;
  std::u32string expected;
};

class Utf8Decode : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decode, ReplacesInvalidSequences) { EXPECT_EQ(FromUtf8(GetParam().bytes), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(Utf8Case{"caf\xC3\xA9", U"caf\u00E9"},                       // valid two-byte
                      Utf8Case{"\xE2\x82\xAC", U"\u20AC"},                         // valid three-byte
                      Utf8Case{"\xF0\x9F\x98\x80", U"\U0001F600"},                 // valid four-byte
                      Utf8Case{"a\x80" "b", U"a\uFFFDb"},                          // stray continuation
                      Utf8Case{"\xC0\xAF", U"\uFFFD\uFFFD"},                       // overlong lead
                      Utf8Case{"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},             // overlong three-byte
                      Utf8Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},             // encoded surrogate
                      Utf8Case{"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},   // beyond U+10FFFF
                      Utf8Case{"\xE2\x82" "x", U"\uFFFDx"},                        // truncated, resumes at x
                      Utf8Case{"\xF0\x9F\x98", U"\uFFFD"}));                       // truncated at the end

// The decoder that keeps short captions to itself decodes as FromUtf16
// does, either side of its own size, with and without surrogates (paired
// or not), NULs and the counts' rules.
TEST(Encoding, Utf16TextDecodesAsFromUtf16) {
  std::mt19937 rng(5);
  const char16_t units[] = {u'a', u'Z', 0x00E9, 0x05D0, 0xD83D, 0xDE00, 0xDC00, 0xFFFD, 0};
  for (int n = 0; n < 400; ++n) {
    std::u16string text(static_cast<std::size_t>(rng() % 70), u'x');
    const bool surrogates = n % 2 == 0;
    for (char16_t& u : text) u = units[rng() % (surrogates ? std::size(units) : 4)];
    const int count = rng() % 5 == 0 ? -1 : static_cast<int>(text.size());
    const auto* data = reinterpret_cast<const WCHAR*>(text.c_str());
    ASSERT_EQ(Utf16Text(data, count).View(), FromUtf16(data, count)) << "case " << n;
  }
  EXPECT_EQ(Utf16Text(nullptr, 3).View(), U"");
  EXPECT_EQ(Utf16Text(reinterpret_cast<const WCHAR*>(u"ab"), -2).View(), U"");
}

TEST(Encoding, Utf8RoundTrip) {
  const std::u32string text = U"A\u00E9\u20AC\U0001F600";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(ToUtf8(std::u32string{0xD800}), "\xEF\xBF\xBD");  // a surrogate code point is not encoded
}

// Any code points, through UTF-8 and through UTF-16 and back, come out as
// they went in, except those neither can carry (surrogates, beyond
// U+10FFFF), which come back as U+FFFD: one, two, three and four byte
// sequences, pairs and single units, in texts long and short. Seeded by
// case number; ZARVEL_CASE=<n> replays one.
TEST(Encoding, EveryCodePointRoundTrips) {
  const char32_t ranges[][2] = {{0, 0x7F}, {0x80, 0x7FF}, {0x800, 0xFFFF}, {0xD800, 0xDFFF}, {0x10000, 0x10FFFF},
                                {0x110000, 0x7FFFFFFF}};
  const char* only = std::getenv("ZARVEL_CASE");
  for (int n = only ? std::atoi(only) : 0; n < (only ? std::atoi(only) + 1 : 300); ++n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::u32string text(rng() % 300, U'\0'), expected;
    for (char32_t& cp : text) {
      const auto& r = ranges[rng() % std::size(ranges)];
      cp = r[0] + static_cast<char32_t>(rng() % (r[1] - r[0] + 1));
      expected.push_back((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF ? kReplacement : cp);
    }
    ASSERT_EQ(FromUtf8(ToUtf8(text)), expected) << "case " << n;
    const std::u16string units = ToUtf16(text);
    ASSERT_EQ(FromUtf16(reinterpret_cast<const WCHAR*>(units.data()), static_cast<int>(units.size())), expected)
        << "case " << n;
  }
}

}  // namespace
}  // namespace win::text
