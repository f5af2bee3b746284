// The host's text forms of numbers and dates, and reading numbers and
// dates from text. Used by the variant conversions.
#pragma once

#include <string>
#include <string_view>

#include "host/values/Currency.h"

namespace host::text {

// General number format: up to `digits` significant digits, no trailing
// zeros, E notation ("1E+16", "1.5E-07") when the exponent is below -4 or at
// least `digits`. NaN and infinities raise error 6.
std::string FormatNumber(double value, int digits);
std::string FormatSingle(float value);
// Up to four decimals, never E notation.
std::string FormatCurrency(Currency value);
// Short date "M/D/YYYY" and time "h:mm:ss AM"; only the time when the day is
// 12/30/1899, only the date when the time is midnight. Error 6 outside the
// host's date range.
std::string FormatDate(Date value);

// Reads text that is all one number, with blanks around it, an optional
// sign, thousands separators in the whole part, decimals, an exponent (E or
// D), or "&H"/"&O" with hex or octal digits. False when the text is not a
// number; a number too large comes back as an infinity.
bool ReadNumber(std::string_view text, long double& value);
// The host's Val (see Variant.h).
double ReadLeadingNumber(std::string_view text);
// Reads "M/D/YYYY", "h:mm[:ss] [AM|PM]" or both; false when it is not a
// valid date or time.
bool ReadDate(std::string_view text, Date& value);

}  // namespace host::text
