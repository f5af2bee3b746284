// The host's fixed-point currency value: a 64-bit integer counting
// ten-thousandths, so four decimals are exact.
#pragma once

#include <compare>
#include <cstdint>

namespace host {

struct Currency {
  static constexpr int64_t kScale = 10000;

  int64_t scaled = 0;

  constexpr Currency() = default;
  static constexpr Currency FromScaled(int64_t value) {
    Currency c;
    c.scaled = value;
    return c;
  }
  // Rounds to four decimals, halves to even; error 6 "Overflow" outside the
  // range, NaN and infinities included.
  static Currency FromDouble(double value);

  double ToDouble() const { return static_cast<double>(scaled) / kScale; }

  friend constexpr auto operator<=>(Currency, Currency) = default;
};

// Date: days since 1899-12-30 at midnight; the fraction is the time of day.
// Before that day the whole part counts back while the fraction still
// counts forward from midnight (-1.25 is 12/29/1899 6:00 AM).
struct Date {
  double days = 0;

  // The earliest and latest moments the host's dates reach: 1/1/100 and
  // 12/31/9999 23:59:59.
  static constexpr double kMin = -657434.0;
  static constexpr double kMax = 2958465.99999;

  friend constexpr bool operator==(Date, Date) = default;
};

}  // namespace host
