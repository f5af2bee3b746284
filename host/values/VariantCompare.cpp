// The host's comparison of variants, and value sameness.
#include <cmath>

#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"
#include "host/values/Variant.h"

namespace host {
namespace {

// What an operand counts as in a comparison. Empty is a side of its own because it adapts to its
// partner: it acts as "" beside text and as 0 beside a number.
enum class Side { Empty, Number, Text };

Side Classify(const Variant& v) {
  if (v.IsEmpty()) return Side::Empty;
  if (v.IsString()) return Side::Text;
  if (v.IsNumber()) return Side::Number;
  Raise(err::TypeMismatch);  // errors, objects, arrays, records
}

// Needs only operator<. Two NaNs would come out Equal, since neither is less, so Compare turns NaN
// away before it gets here.
template <class T>
Comparison Order(const T& a, const T& b) {
  if (a < b) return Comparison::Less;
  if (b < a) return Comparison::Greater;
  return Comparison::Equal;
}

// Whole-number kinds compare exactly as integers.
bool WholeNumber(const Variant& v, int64_t& out) {
  if (const bool* b = v.If<bool>()) return out = *b ? -1 : 0, true;
  if (const uint8_t* x = v.If<uint8_t>()) return out = *x, true;
  if (const int16_t* x = v.If<int16_t>()) return out = *x, true;
  if (const int32_t* x = v.If<int32_t>()) return out = *x, true;
  if (v.IsEmpty()) return out = 0, true;
  return false;
}

// Tries exact integer comparisons first and falls back to double, which cannot tell all 64-bit
// scaled amounts apart: above 2^53 neighbouring integers can share one double.
Comparison CompareNumbers(const Variant& a, const Variant& b) {
  int64_t ia, ib;
  if (WholeNumber(a, ia) && WholeNumber(b, ib)) return Order(ia, ib);
  const Currency* ca = a.If<Currency>();
  const Currency* cb = b.If<Currency>();
  if (ca && cb) return Order(ca->scaled, cb->scaled);
  // Currency against a whole number: both scaled, wide enough not to overflow.
  if (ca && WholeNumber(b, ib)) return Order(static_cast<__int128>(ca->scaled), static_cast<__int128>(ib) * Currency::kScale);
  if (cb && WholeNumber(a, ia)) return Order(static_cast<__int128>(ia) * Currency::kScale, static_cast<__int128>(cb->scaled));
  // CDbl raises Overflow for an infinity, so an infinite operand fails here instead of being
  // ordered.
  const double x = a.IsEmpty() ? 0.0 : CDbl(a);
  const double y = b.IsEmpty() ? 0.0 : CDbl(b);
  return Order(x, y);
}

bool HasNaN(const Variant& v) {
  if (const double* d = v.If<double>()) return std::isnan(*d);
  if (const float* f = v.If<float>()) return std::isnan(*f);
  if (const Date* t = v.If<Date>()) return std::isnan(t->days);
  return false;
}

}  // namespace

// Null is settled first, so Null against an array gives Null and not a type mismatch. The NaN
// check comes before the text rules, so NaN beside text raises Overflow where another number would
// be Less.
Comparison Compare(const Variant& a, const Variant& b, CompareMethod method) {
  if (a.IsNull() || b.IsNull()) return Comparison::Null;
  const Side sa = Classify(a);
  const Side sb = Classify(b);
  if (HasNaN(a) || HasNaN(b)) Raise(err::Overflow);
  if (sa == Side::Text || sb == Side::Text) {
    if (sa == Side::Number) return Comparison::Less;     // a number is below any text
    if (sb == Side::Number) return Comparison::Greater;
    static const std::string kEmpty;
    const std::string& x = sa == Side::Empty ? kEmpty : *a.If<std::string>();
    const std::string& y = sb == Side::Empty ? kEmpty : *b.If<std::string>();
    // UTF-8 byte order is code point order.
    const int c = method == CompareMethod::Text ? CompareNoCase(x, y) : x.compare(y);
    return c < 0 ? Comparison::Less : c > 0 ? Comparison::Greater : Comparison::Equal;
  }
  return CompareNumbers(a, b);
}

// Settles the kinds Classify refuses before Compare is asked; a Null, error, record, object or
// array matches only its own kind. The rest follows Compare: 1 differs from "1", and Empty is the
// same as both 0 and "", though those two differ from each other.
bool SameValue(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  if (a.IsError() || b.IsError()) return a.IsError() && b.IsError() && a.If<ErrorValue>()->code == b.If<ErrorValue>()->code;
  if (a.IsRecord() || b.IsRecord()) return a.IsRecord() && b.IsRecord() && *a.If<RecordValue>() == *b.If<RecordValue>();
  if (a.IsObject() || b.IsObject()) {
    if (!a.IsObject() || !b.IsObject()) return false;
    const ObjectRef& x = a.Object();
    const ObjectRef& y = b.Object();
    // Two empty references are the same; one empty reference differs from any object. This must
    // precede the call through x below.
    if (!x || !y) return !x && !y;
    return x == y || x->SameValue(*y);
  }
  if (a.IsArray() || b.IsArray()) return a.IsArray() && b.IsArray() && *a.Array() == *b.Array();
  try {
    return Compare(a, b) == Comparison::Equal;
  } catch (const RuntimeError&) {
    return false;  // NaN is the same as nothing
  }
}

}  // namespace host
