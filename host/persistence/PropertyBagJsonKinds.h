// What the property-bag JSON reader and writer share: the kinds of value
// and their tags, the array element kinds, and the exact text forms of
// currency and single-precision numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/values/Currency.h"
#include "host/values/Variant.h"

namespace host::bagjson {

// The longest font name and the largest font size a form file holds.
inline constexpr std::size_t kMaxFontNameBytes = 255;
inline constexpr Currency kMaxFontSize = Currency::FromScaled(4096 * Currency::kScale);

// X(Kind, Tag)
#define BAG_JSON_KIND_LIST(X) \
  X(Empty, "Empty")           \
  X(Null, "Null")             \
  X(Nothing, "Nothing")       \
  X(Error, "Error")           \
  X(Boolean, "Boolean")       \
  X(Byte, "Byte")             \
  X(Integer, "Integer")       \
  X(Long, "Long")             \
  X(Single, "Single")         \
  X(Double, "Double")         \
  X(Currency, "Currency")     \
  X(Date, "Date")             \
  X(String, "String")         \
  X(Record, "Record")         \
  X(Font, "Font")             \
  X(Picture, "Picture")       \
  X(Array, "Array")

enum class Kind : int {
#define BAG_JSON_KIND_ENUM(kind, tag) kind,
  BAG_JSON_KIND_LIST(BAG_JSON_KIND_ENUM)
#undef BAG_JSON_KIND_ENUM
};

std::string_view KindTag(Kind kind);
std::optional<Kind> KindFromTag(std::string_view tag);
// "Empty, Null, ..." for messages.
std::string KindTagList();

// The kinds an array's "Of" names, and the kind its elements are read as.
std::optional<VbVarType> ElementTypeFromName(std::string_view name);
std::string_view ElementTypeName(VbVarType type);
std::optional<Kind> ElementKind(VbVarType type);  // nothing for Object and Variant
std::string ElementTypeList();

// "-12.3456": the shortest exact decimal text, no exponent.
std::string CurrencyText(Currency value);
// The text back; nothing for anything else than an optional "-", digits,
// and up to four decimals after a ".", or a value out of range.
std::optional<Currency> CurrencyFromText(std::string_view text);

// The double whose shortest text is the single's shortest text, so that a
// single is written as "0.1" rather than its exact binary value, and reads
// back as the same single.
double SingleAsDouble(float value);

// What loading and saving say when a file's pictures together pass the limit.
std::string PicturePixelsProblem(std::int64_t maxPicturePixels);

// Whether the text is valid UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text);

}  // namespace host::bagjson
