// The host's standard conversions between variant kinds.
#include <cfloat>
#include <cmath>
#include <limits>

#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"
#include "host/values/Variant.h"
#include "host/values/VariantText.h"

namespace host {
namespace {

// The errors of values that are not numbers at all.
[[noreturn]] void RejectNonNumber(const Variant& v) {
  // Null and objects have errors of their own; an object variant that refers to nothing gives
  // ObjectNotSet. Arrays, records and error values end as a type mismatch.
  if (v.IsNull()) Raise(err::InvalidUseOfNull);
  if (v.IsObject()) Raise(v.Object() ? err::ObjectDoesNotSupportMember : err::ObjectNotSet);
  Raise(err::TypeMismatch);
}

// Text with a value too large still counts as a number: ReadNumber hands back an infinity, and
// range checks such as those in CLng and CDbl turn it into Overflow, not a type mismatch.
long double TextNumber(const std::string& s) {
  long double value = 0;
  if (!text::ReadNumber(s, value)) Raise(err::TypeMismatch);
  return value;
}

// The value of any numeric kind, Empty and numeric text, exactly enough for
// every conversion (a long double holds every 64-bit integer).
long double NumberOf(const Variant& v) {
  if (v.IsEmpty()) return 0;
  if (const bool* b = v.If<bool>()) return *b ? -1 : 0;
  if (const uint8_t* x = v.If<uint8_t>()) return *x;
  if (const int16_t* x = v.If<int16_t>()) return *x;
  if (const int32_t* x = v.If<int32_t>()) return *x;
  if (const float* x = v.If<float>()) return *x;
  if (const double* x = v.If<double>()) return *x;
  if (const Currency* x = v.If<Currency>()) return static_cast<long double>(x->scaled) / Currency::kScale;
  if (const Date* x = v.If<Date>()) return x->days;
  if (const std::string* s = v.If<std::string>()) return TextNumber(*s);
  RejectNonNumber(v);
}

template <class T>
T WholeNumber(const Variant& v) {
  const long double x = std::nearbyintl(NumberOf(v));  // halves to even
  // Rounding comes before this check, so for a byte 255.4 becomes 255 and fits, while 255.5
  // becomes 256 and overflows. The negated test also catches NaN, which fails both comparisons.
  if (!(x >= std::numeric_limits<T>::min() && x <= std::numeric_limits<T>::max())) Raise(err::Overflow);
  return static_cast<T>(x);
}

}  // namespace

std::string CStr(const Variant& v) {
  if (v.IsEmpty()) return {};
  if (const std::string* s = v.If<std::string>()) return *s;
  if (const bool* b = v.If<bool>()) return *b ? "True" : "False";
  if (const uint8_t* x = v.If<uint8_t>()) return std::to_string(*x);
  if (const int16_t* x = v.If<int16_t>()) return std::to_string(*x);
  if (const int32_t* x = v.If<int32_t>()) return std::to_string(*x);
  if (const float* x = v.If<float>()) return text::FormatSingle(*x);
  // Fifteen digits hide binary rounding noise: the Double sum 0.1 + 0.2 is written as "0.3".
  if (const double* x = v.If<double>()) return text::FormatNumber(*x, 15);
  if (const Currency* x = v.If<Currency>()) return text::FormatCurrency(*x);
  if (const Date* x = v.If<Date>()) return text::FormatDate(*x);
  if (const ErrorValue* e = v.If<ErrorValue>()) return "Error " + std::to_string(e->code);
  RejectNonNumber(v);
}

// Text is tried as the words True and False in any letter case, then as a number, so "0" is False,
// "2" is True and "yes" is a type mismatch.
bool CBool(const Variant& v) {
  if (const bool* b = v.If<bool>()) return *b;
  if (const std::string* s = v.If<std::string>()) {
    std::string_view t = *s;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (EqualsNoCase(t, "True")) return true;
    if (EqualsNoCase(t, "False")) return false;
  }
  const long double x = NumberOf(v);
  // NaN compares unequal to 0 and would otherwise come out as True.
  if (std::isnan(x)) Raise(err::Overflow);
  return x != 0;
}

uint8_t CByte(const Variant& v) { return WholeNumber<uint8_t>(v); }
int16_t CInt(const Variant& v) { return WholeNumber<int16_t>(v); }
int32_t CLng(const Variant& v) { return WholeNumber<int32_t>(v); }

float CSng(const Variant& v) {
  if (const float* x = v.If<float>()) {
    if (!std::isfinite(*x)) Raise(err::Overflow);
    return *x;
  }
  const long double x = NumberOf(v);
  // Checked before narrowing, because casting a value outside the range of float is undefined.
  if (!(std::fabs(x) <= FLT_MAX)) Raise(err::Overflow);
  return static_cast<float>(x);
}

double CDbl(const Variant& v) {
  const long double x = NumberOf(v);
  if (!(std::fabs(x) <= DBL_MAX)) Raise(err::Overflow);
  return static_cast<double>(x);
}

Currency CCur(const Variant& v) {
  if (const Currency* c = v.If<Currency>()) return *c;
  if (const double* d = v.If<double>()) return Currency::FromDouble(*d);
  if (const float* f = v.If<float>()) return Currency::FromDouble(*f);
  // Whole numbers and text: scaled in long double, exact for all of them.
  const long double scaled = std::nearbyintl(NumberOf(v) * Currency::kScale);
  // The upper bound is exclusive: 2^63 is the first value an int64_t cannot hold, while -2^63
  // still fits.
  if (!(scaled >= -9223372036854775808.0L && scaled < 9223372036854775808.0L)) Raise(err::Overflow);
  return Currency::FromScaled(static_cast<int64_t>(scaled));
}

// Text that is no date or time gets a second chance as a day number: "1.5" fails ReadDate, reads
// as 1.5 and means noon on 12/31/1899.
Date CDate(const Variant& v) {
  if (const std::string* s = v.If<std::string>()) {
    Date d;
    if (text::ReadDate(*s, d)) return d;
  }
  const long double x = NumberOf(v);
  if (!(x >= Date::kMin && x <= Date::kMax)) Raise(err::Overflow);
  return Date{static_cast<double>(x)};
}

double Val(std::string_view text) { return text::ReadLeadingNumber(text); }

// Text with a value too large still counts, because ReadNumber accepts it as an infinity; a Date
// does not count, although CDbl converts it.
bool IsNumeric(const Variant& v) {
  if (v.IsEmpty()) return true;
  if (const std::string* s = v.If<std::string>()) {
    long double x;
    return text::ReadNumber(*s, x);
  }
  return v.IsNumber() && !v.If<Date>();
}

}  // namespace host
