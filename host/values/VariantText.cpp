// Text forms of numbers and dates, and reading them back.
//
// Implementation notes: numbers are written locale-free through
// std::to_chars, whose general format is the host's general number format
// apart from the letter case of the exponent. Text is read by first
// checking it against the host's grammar and copying the accepted
// characters into a plain "-123.45e6" form, which strtold_l converts in the
// C locale whatever the process locale is.
#include "host/values/VariantText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <stdlib.h>

#include "host/values/RuntimeError.h"

namespace host::text {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Expects the plain form the readers build, since strtold_l stops silently at the first character
// it cannot use. The locale object is made once and kept for the life of the process.
long double ConvertPlain(const std::string& plain) {
  static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  return strtold_l(plain.c_str(), nullptr, cLocale);
}

// Hex and octal literals: a value up to 16 bits is a 16-bit integer (so
// &HFFFF is -1), up to 32 bits a 32-bit one; more does not fit.
long double RadixValue(uint64_t value, bool& overflow) {
  if (value <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(value));
  // &H10000 is 65536, while &HFFFFFFFF wraps to -1.
  if (value <= 0xFFFFFFFF) return static_cast<int32_t>(static_cast<uint32_t>(value));
  overflow = true;
  return 0;
}

// Gives -1 for a character that is no digit in this radix, so '8' is refused in octal.
int RadixDigit(char c, int radix) {
  c = Lower(c);
  int d = -1;
  if (IsDigit(c)) d = c - '0';
  else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
  return d < radix ? d : -1;
}

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 gives the days before each month: 31 for April,
  // 61 for May.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, which
  // therefore gives 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out leap days before dividing. Day 1460 of an era is 29 February, the
  // last day of year 3: (1460 - 1) / 365 is 3, where 1460 / 365 would give 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

constexpr int64_t kEpochOffset = 25569;  // 1899-12-30 is 25569 days before 1970-01-01

}  // namespace

namespace {

template <class T>
std::string General(T value, int digits) {
  if (!std::isfinite(value)) Raise(err::Overflow);
  if (value == 0) return "0";  // no "-0"
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

}  // namespace

std::string FormatNumber(double value, int digits) { return General(value, digits); }

// Singles are written from their own precision, so 0.1f is "0.1".
std::string FormatSingle(float value) { return General(value, 7); }

std::string FormatCurrency(Currency value) {
  const bool negative = value.scaled < 0;
  // Work on the magnitude unsigned: the most negative value has no positive twin.
  const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value.scaled)
                                      : static_cast<uint64_t>(value.scaled);
  std::string s = (negative ? "-" : "") + std::to_string(magnitude / Currency::kScale);
  uint64_t fraction = magnitude % Currency::kScale;
  if (fraction != 0) {
    // Adding the scale keeps leading zeros: a scaled value of 10500 leaves fraction 500, which
    // becomes "0500", then "05", and the result is "1.05".
    std::string decimals = std::to_string(fraction + Currency::kScale).substr(1);  // four digits
    while (decimals.back() == '0') decimals.pop_back();
    s += "." + decimals;
  }
  return s;
}

std::string FormatDate(Date value) {
  const double v = value.days;
  if (!(v >= Date::kMin && v <= Date::kMax)) Raise(err::Overflow);
  // The fraction is a time of day counted forward even on negative days, so it is taken by
  // magnitude: -1.25 is 12/29/1899 at 6:00:00 AM.
  const double whole = std::trunc(v);
  auto day = static_cast<int64_t>(whole);
  auto seconds = static_cast<int64_t>(std::nearbyint(std::fabs(v - whole) * 86400.0));
  if (seconds >= 86400) {  // rounds up to the next midnight
    seconds -= 86400;
    day += 1;
  }
  std::string out;
  if (day != 0) {
    int64_t y;
    unsigned m, d;
    CivilFromDays(day - kEpochOffset, y, m, d);
    out = std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
  }
  // Day 0 has no date part, so its time is written even at midnight and the result is never empty.
  if (seconds != 0 || day == 0) {
    const int64_t h24 = seconds / 3600;
    const int64_t h12 = h24 % 12 == 0 ? 12 : h24 % 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld %s", static_cast<long long>(h12),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                  h24 < 12 ? "AM" : "PM");
    if (!out.empty()) out += " ";
    out += buf;
  }
  return out;
}

// Checks the whole text before converting it; value is left alone when the answer is false.
bool ReadNumber(std::string_view s, long double& value) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && IsBlank(s[i])) ++i;
  size_t end = n;
  while (end > i && IsBlank(s[end - 1])) --end;
  s = s.substr(0, end);

  if (i + 1 < end && s[i] == '&' && (Lower(s[i + 1]) == 'h' || Lower(s[i + 1]) == 'o')) {
    const int radix = Lower(s[i + 1]) == 'h' ? 16 : 8;
    i += 2;
    if (i == end) return false;
    uint64_t acc = 0;
    bool overflow = false;
    for (; i < end; ++i) {
      const int d = RadixDigit(s[i], radix);
      if (d < 0) return false;
      acc = acc * radix + d;
      // Pinned just above 32 bits so that a long run of digits cannot wrap acc back into range.
      // The loop goes on because a bad character later still makes the text no number.
      if (acc > 0xFFFFFFFF) overflow = true, acc = 0x100000000;
    }
    value = RadixValue(acc, overflow);
    if (overflow) value = HUGE_VALL;
    return true;
  }

  std::string plain;
  if (i < end && (s[i] == '+' || s[i] == '-')) plain += s[i++];
  size_t digits = 0;
  // Whole part; a thousands separator only between digits.
  for (; i < end; ++i) {
    // "1,234.5" becomes "1234.5". Group sizes are not checked, so "1,2" reads as 12, but "1,,2"
    // and "1," are refused.
    if (IsDigit(s[i])) {
      plain += s[i];
      ++digits;
    } else if (s[i] == ',' && digits > 0 && i + 1 < end && IsDigit(s[i + 1])) {
      continue;
    } else {
      break;
    }
  }
  if (i < end && s[i] == '.') {
    plain += s[i++];
    for (; i < end && IsDigit(s[i]); ++i, ++digits) plain += s[i];
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass and "." does
  // not.
  if (digits == 0) return false;
  if (i < end && (Lower(s[i]) == 'e' || Lower(s[i]) == 'd')) {
    plain += 'e';
    ++i;
    if (i < end && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    size_t expDigits = 0;
    for (; i < end && IsDigit(s[i]); ++i, ++expDigits) plain += s[i];
    if (expDigits == 0) return false;
  }
  if (i != end) return false;
  value = ConvertPlain(plain);
  return true;
}

// Takes the longest numeric start and ignores the rest, where ReadNumber demands the whole text:
// "12 3abc" is 123, "1,234" is 1 and "abc" is 0. Only a value out of range raises.
double ReadLeadingNumber(std::string_view s) {
  // Blanks are skipped wherever they are, so gather the other characters first.
  std::string t;
  t.reserve(s.size());
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '\n') t += c;

  size_t i = 0;
  const size_t n = t.size();
  long double value = 0;
  if (n >= 2 && t[0] == '&' && (Lower(t[1]) == 'h' || Lower(t[1]) == 'o')) {
    const int radix = Lower(t[1]) == 'h' ? 16 : 8;
    uint64_t acc = 0;
    bool overflow = false;
    for (i = 2; i < n && RadixDigit(t[i], radix) >= 0; ++i) {
      acc = acc * radix + RadixDigit(t[i], radix);
      if (acc > 0xFFFFFFFF) overflow = true, acc = 0x100000000;
    }
    value = RadixValue(acc, overflow);
    if (overflow) Raise(err::Overflow);
    return static_cast<double>(value);
  }
  std::string plain;
  if (i < n && (t[i] == '+' || t[i] == '-')) plain += t[i++];
  size_t digits = 0;
  for (; i < n && IsDigit(t[i]); ++i, ++digits) plain += t[i];
  if (i < n && t[i] == '.') {
    plain += t[i++];
    for (; i < n && IsDigit(t[i]); ++i, ++digits) plain += t[i];
  }
  if (digits == 0) return 0;
  // An exponent counts only when a digit follows it ("1e" reads as 1).
  if (i < n && (Lower(t[i]) == 'e' || Lower(t[i]) == 'd')) {
    // The exponent is gathered apart and joined only when complete, so plain stays convertible.
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < n && (t[j] == '+' || t[j] == '-')) exponent += t[j++];
    const size_t first = j;
    for (; j < n && IsDigit(t[j]); ++j) exponent += t[j];
    if (j > first) plain += exponent;
  }
  value = ConvertPlain(plain);
  // A long double can hold more than a double, so "1e400" may arrive here finite; the negated test
  // catches it as well as an infinity.
  if (!(std::fabs(value) <= static_cast<long double>(std::numeric_limits<double>::max())))
    Raise(err::Overflow);
  return static_cast<double>(value);
}

// Tries a date, then a time in whatever follows; value is written only on success.
bool ReadDate(std::string_view s, Date& value) {
  size_t i = 0;
  const size_t n = s.size();
  auto skipBlanks = [&] { while (i < n && IsBlank(s[i])) ++i; };
  // Takes at most maxDigits digits and leaves further ones in place, so a separator test that
  // follows fails on them.
  auto readInt = [&](int maxDigits, int& out) {
    const size_t start = i;
    out = 0;
    while (i < n && IsDigit(s[i]) && static_cast<int>(i - start) < maxDigits) out = out * 10 + (s[i++] - '0');
    return i > start;
  };
  skipBlanks();
  int64_t day = 0;
  bool haveDate = false;
  bool haveTime = false;
  double fraction = 0;
  // The first number may be a month or an hour. Without a slash after it, reading starts again
  // here as a time.
  const size_t save = i;
  int a = 0, b = 0, c = 0;
  if (readInt(2, a) && i < n && s[i] == '/') {
    ++i;
    if (!readInt(2, b) || i >= n || s[i] != '/') return false;
    ++i;
    const size_t yearStart = i;
    if (!readInt(4, c)) return false;
    // Decided by the count of digits, not the value: "29" is 2029 and "30" is 1930, while "0029"
    // stays 29 and is refused below.
    if (i - yearStart <= 2) c += c < 30 ? 2000 : 1900;  // two-digit years
    static constexpr unsigned kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (c % 4 == 0 && c % 100 != 0) || c % 400 == 0;
    // The month is checked before it indexes kDays. The table allows 29 days in February, so
    // common years are tested apart.
    if (a < 1 || a > 12 || b < 1 || static_cast<unsigned>(b) > kDays[a - 1] || (a == 2 && b == 29 && !leap) ||
        c < 100)
      return false;
    day = DaysFromCivil(c, static_cast<unsigned>(a), static_cast<unsigned>(b)) + kEpochOffset;
    haveDate = true;
    skipBlanks();
  } else {
    i = save;
  }
  if (i < n) {
    int h = 0, m = 0, sec = 0;
    if (!readInt(2, h) || i >= n || s[i] != ':') return false;
    ++i;
    if (!readInt(2, m)) return false;
    if (i < n && s[i] == ':') {
      ++i;
      if (!readInt(2, sec)) return false;
    }
    skipBlanks();
    if (i < n) {
      const std::string_view rest = s.substr(i);
      std::string word;
      for (char ch : rest) if (!IsBlank(ch)) word += Lower(ch);
      if (word == "am" || word == "pm") {
        if (h < 1 || h > 12) return false;
        // 12 AM becomes hour 0 and 12 PM stays 12; 1 PM becomes 13.
        h = h % 12 + (word == "pm" ? 12 : 0);
      } else {
        return false;
      }
    }
    if (h > 23 || m > 59 || sec > 59) return false;
    fraction = (h * 3600 + m * 60 + sec) / 86400.0;
    haveTime = true;
  }
  if (!haveDate && !haveTime) return false;
  // Before day 0 the time is subtracted, so 12/29/1899 6:00 AM is -1.25, matching how FormatDate
  // splits a value.
  value.days = day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
  return true;
}

}  // namespace host::text
