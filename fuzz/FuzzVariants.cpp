/*
 * Turns fuzzer bytes into variants of many kinds, mixing fixed edge values with raw bytes. Any
 * picks the kind and draws the value, with AnyDouble and AnyText supplying numbers and text; it
 * and AnyArray call each other for nested arrays, with depth as the brake. Every draw advances the
 * same stream, so adding or reordering one changes what an existing input produces.
 */
#include "fuzz/FuzzVariants.h"

#include <limits>

#include "host/values/Currency.h"
#include "host/values/VariantArray.h"

namespace zarvel::fuzz {
namespace {

using host::Variant;

constexpr double kEdgeDoubles[] = {
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), 1e308, -1e308, 0.5, 1.5, 2.5, -0.5, -0.0,
    2147483647.5, -2147483648.5, 32767.5, -32768.5, 4294967296.0, 1e-320, 3.0, 65535.0};

constexpr const char* kEdgeTexts[] = {"",      "0",    "1",     "2",   " 3 ",  "2.5",   "-1", "1e400", "&H10",
                                      "&HFFFF", "True", "false", "a",   "B",    "key",  "9x",  "  ",   "\t",
                                      "Null",   "1abc", "1,5",   "#1#", "\xC3\xA9"};

// The longest text a run makes: long enough to cross any fixed buffer,
// short enough that many of them stay cheap.
constexpr std::size_t kLongText = 5000;

}  // namespace

// The raw branch takes eight bytes as they are, so any bit pattern can come out, NaN included.
double FuzzVariants::AnyDouble() {
  if (bytes_.Flag()) return kEdgeDoubles[bytes_.Pick(static_cast<int>(std::size(kEdgeDoubles)))];
  return bytes_.Raw<double>();
}

std::string FuzzVariants::AnyText() {
  switch (bytes_.Pick(4)) {
    case 0: return kEdgeTexts[bytes_.Pick(static_cast<int>(std::size(kEdgeTexts)))];
    case 1: return std::string(bytes_.Flag() ? kLongText : 256, static_cast<char>('a' + bytes_.Pick(26)));
    default: return bytes_.Text(24);
  }
}

Variant FuzzVariants::Any(int depth) {
  // Once the bytes run out Pick gives 0, so further calls return an empty variant and nested
  // arrays stop growing.
  switch (bytes_.Pick(16)) {
    case 0: return Variant();
    case 1: return Variant::Null();
    case 2: return Variant::Missing();
    case 3: return Variant::Error(bytes_.Raw<std::int32_t>());
    case 4: return Variant(bytes_.Flag());
    case 5: return Variant(bytes_.Byte());
    case 6: return Variant(bytes_.Raw<std::int16_t>());
    // The second form gives -2 to 5, so small values turn up often.
    case 7: return Variant(bytes_.Flag() ? bytes_.Raw<std::int32_t>() : static_cast<std::int32_t>(bytes_.Pick(8) - 2));
    case 8: return Variant(bytes_.Flag() ? bytes_.Raw<float>() : static_cast<float>(AnyDouble()));
    case 9: return Variant(AnyDouble());
    case 10: return Variant(host::Currency::FromScaled(bytes_.Raw<std::int64_t>()));
    case 11: return Variant(host::Date{AnyDouble()});
    case 12:
    case 13: return Variant(AnyText());
    case 14:
      // The empty test must come first, because Pick needs a count above 0.
      if (objects_.empty() || bytes_.Pick(4) == 0) return Variant::Nothing();
      return Variant(objects_[bytes_.Pick(static_cast<int>(objects_.size()))]);
    default:
      // Elements are made with depth + 1, so starting from depth 0 arrays nest at most two deep;
      // at depth 2 this case always gives a record.
      if (depth >= 2 || bytes_.Flag()) return Variant::Record("Point");
      return AnyArray(depth);
  }
}

Variant FuzzVariants::AnyArray(int depth) {
  if (bytes_.Flag()) {
    // A typed array of a few elements (or an empty, never-sized one).
    static constexpr host::VbVarType kKinds[] = {host::vbLong, host::vbString, host::vbDouble, host::vbBoolean,
                                                 host::vbVariant, host::vbObject};
    if (bytes_.Pick(4) == 0) return Variant(host::VariantArray());
    // The lower bound is -1, 0 or 1, and the upper lies 0 to 3 above it.
    const std::int32_t lower = bytes_.Pick(3) - 1;
    return Variant(host::VariantArray(kKinds[bytes_.Pick(static_cast<int>(std::size(kKinds)))],
                                      {{lower, lower + bytes_.Pick(4)}}));
  }
  host::VariantArray array(host::vbVariant, {{0, bytes_.Pick(3)}});
  // The counter serves directly as the index because the lower bound is 0.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(array.ElementCount()); ++i) array.Set({i}, Any(depth + 1));
  return Variant(std::move(array));
}

}  // namespace zarvel::fuzz
