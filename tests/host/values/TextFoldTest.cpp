// Comparing text without regard to case, over UTF-8.
#include <gtest/gtest.h>

#include "host/values/TextFold.h"

namespace host {
namespace {

TEST(TextFold, CapitalsFoldToTheirSmallLetters) {
  const std::pair<const char*, const char*> same[] = {
      {"OPEN", "open"},
      {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"},                    // Latin-1: ÉTÉ
      {"\xC5\x81\xC3\x93" "D\xC5\xB9", "\xC5\x82\xC3\xB3" "d\xC5\xBA"},  // Extended-A, capital on even and odd: ŁÓDŹ
      {"\xC4\x8C" "ESK\xC3\x9D", "\xC4\x8D" "esk\xC3\xBD"},          // ČESKÝ
      {"\xC5\xB8", "\xC3\xBF"},                                       // Ÿ pairs with Latin-1's ÿ
      {"\xC4\xB0", "i"},                                              // İ
      {"\xCE\x86\xCE\x98\xCE\x97\xCE\x9D\xCE\x91", "\xCE\xAC\xCE\xB8\xCE\xB7\xCE\xBD\xCE\xB1"},  // Greek with tonos
      {"\xD0\x81\xD0\x96", "\xD1\x91\xD0\xB6"},                       // Cyrillic: ЁЖ
  };
  for (const auto& [a, b] : same) {
    EXPECT_TRUE(EqualsNoCase(a, b)) << a << " / " << b;
    EXPECT_EQ(FoldCase(a), b) << a;
  }
  const std::pair<const char*, const char*> different[] = {
      {"\xC4\xB8", "K"},            // ĸ has no capital
      {"\xC5\x89", "\xCA\xBCn"},    // nor ŉ
      {"\xC3\x97", "\xC3\xB7"},     // × and ÷ are not letters
      {"caf\xE9", "CAF\xC9"},       // bytes that are not UTF-8 stay as they are
  };
  for (const auto& [a, b] : different) EXPECT_FALSE(EqualsNoCase(a, b)) << a << " / " << b;
  EXPECT_LT(CompareNoCase("apple", "BANANA"), 0);
  EXPECT_GT(CompareNoCase("abc", "AB"), 0);
}

}  // namespace
}  // namespace host
