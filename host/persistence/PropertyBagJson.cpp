// Property-bag JSON: places in a file, the kind table, exact text forms.
#include "host/persistence/PropertyBagJson.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <vector>

#include "host/persistence/FormDocument.h"
#include "host/persistence/PropertyBagJsonKinds.h"

namespace host {

namespace {

// Whether a key can stand in a path without quotes: ASCII letters, digits and underscores, not
// starting with a digit. Thus item2 is plain, while 2nd and an empty key are quoted.
bool IsPlainKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return !(key.front() >= '0' && key.front() <= '9');
}

}  // namespace

std::string JsonPath::Quote(std::string_view text) {
  constexpr std::size_t kShown = 60;
  const bool cut = text.size() > kShown;
  // The cut at 60 bytes can split a UTF-8 sequence. The replace handler puts a replacement
  // character there, where the strict one would throw while an error message is being built.
  std::string quoted =
      FormJson(std::string(text.substr(0, kShown))).dump(-1, ' ', false, FormJson::error_handler_t::replace);
  // Goes in before the closing quote, so the dots stand inside the quoted text.
  if (cut) quoted.insert(quoted.size() - 1, "...");
  return quoted;
}

void JsonPath::AppendKey(std::string& text, std::string_view key) {
  // A plain key over 60 bytes goes through Quote too, which shortens it.
  if (IsPlainKey(key) && key.size() <= 60) {
    if (!text.empty()) text += '.';
    text += key;
  } else {
    text += '[' + Quote(key) + ']';
  }
}

void JsonPath::AppendIndex(std::string& text, std::size_t index) { text += '[' + std::to_string(index) + ']'; }

std::string JsonPath::ToString() const {
  std::vector<const JsonPath*> chain;
  // Follows the parent pointers up to the top level, which has no parent and adds no step. Each
  // parent must still be alive here, as a path does not own the one it came from.
  for (const JsonPath* p = this; p->parent_ != nullptr; p = p->parent_) chain.push_back(p);
  if (chain.empty()) return "the top level";
  std::string text;
  // The chain was gathered innermost first, so it is read backwards.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if ((*it)->isIndex_) AppendIndex(text, (*it)->index_);
    else AppendKey(text, (*it)->key_);
  }
  return text;
}

namespace bagjson {
namespace {

struct KindRow {
  Kind kind;
  std::string_view tag;
};

// Built from the same list as the Kind enum, so a row's position equals its kind's number. KindTag
// indexes the table on that ground.
constexpr KindRow kKinds[] = {
#define BAG_JSON_KIND_ROW(kind, tag) {Kind::kind, tag},
    BAG_JSON_KIND_LIST(BAG_JSON_KIND_ROW)
#undef BAG_JSON_KIND_ROW
};

struct ElementRow {
  VbVarType type;
  std::string_view name;
  // Nothing for Object and Variant, whose elements are written as whole values with their own
  // tags.
  std::optional<Kind> kind;
};

const ElementRow kElements[] = {
    {vbBoolean, "Boolean", Kind::Boolean}, {vbByte, "Byte", Kind::Byte},
    {vbInteger, "Integer", Kind::Integer}, {vbLong, "Long", Kind::Long},
    {vbSingle, "Single", Kind::Single},    {vbDouble, "Double", Kind::Double},
    {vbCurrency, "Currency", Kind::Currency}, {vbDate, "Date", Kind::Date},
    {vbString, "String", Kind::String},    {vbObject, "Object", std::nullopt},
    {vbVariant, "Variant", std::nullopt},
};

const ElementRow* FindElement(VbVarType type) {
  for (const ElementRow& row : kElements)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace

std::string_view KindTag(Kind kind) { return kKinds[static_cast<int>(kind)].tag; }

std::optional<Kind> KindFromTag(std::string_view tag) {
  for (const KindRow& row : kKinds)
    if (row.tag == tag) return row.kind;
  return std::nullopt;
}

std::string KindTagList() {
  std::string text;
  for (const KindRow& row : kKinds) text += (text.empty() ? "" : ", ") + std::string(row.tag);
  return text;
}

std::optional<VbVarType> ElementTypeFromName(std::string_view name) {
  for (const ElementRow& row : kElements)
    if (row.name == name) return row.type;
  return std::nullopt;
}

std::string_view ElementTypeName(VbVarType type) {
  const ElementRow* row = FindElement(type);
  // A type without a row gives an empty name.
  return row ? row->name : std::string_view();
}

std::optional<Kind> ElementKind(VbVarType type) {
  const ElementRow* row = FindElement(type);
  // Nothing can mean either a type without a row or one whose elements carry their own kind.
  return row ? row->kind : std::nullopt;
}

std::string ElementTypeList() {
  std::string text;
  for (const ElementRow& row : kElements) text += (text.empty() ? "" : ", ") + std::string(row.name);
  return text;
}

std::string CurrencyText(Currency value) {
  const bool negative = value.scaled < 0;
  // Negated as unsigned, because the lowest 64-bit value has no positive counterpart and negating
  // it as signed would overflow.
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value.scaled) : static_cast<std::uint64_t>(value.scaled);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / Currency::kScale);
  std::uint64_t fraction = magnitude % Currency::kScale;
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  // Restores the leading zeros that to_string drops: a scaled 10500 has fraction 500, which
  // becomes 0500, then 05 once the trailing zeros go, giving 1.05. The fraction is not zero here,
  // so the trimming loop stops at a digit.
  digits.insert(0, 4 - digits.size(), '0');
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

std::optional<Currency> CurrencyFromText(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  // At most 19 whole digits and four decimals make 23 digits, which the 128-bit sum below holds
  // without overflow.
  if (whole.empty() || whole.size() > 19 || fraction.size() > 4) return std::nullopt;
  // A point must be followed by a digit: 12 is accepted, 12. is not.
  if (dot != std::string_view::npos && fraction.empty()) return std::nullopt;
  auto isDigits = [](std::string_view s) {
    for (char c : s)
      if (c < '0' || c > '9') return false;
    return true;
  };
  if (!isDigits(whole) || !isDigits(fraction)) return std::nullopt;
  unsigned __int128 magnitude = 0;
  for (char c : whole) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
  // Takes four decimals in any case, with zeros for those left out: 1.5 becomes 15000.
  for (std::size_t i = 0; i < 4; ++i)
    magnitude = magnitude * 10 + (i < fraction.size() ? static_cast<unsigned>(fraction[i] - '0') : 0u);
  // The negative side reaches one further than the positive in 64 bits.
  const unsigned __int128 limit = static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  const auto scaled = static_cast<std::uint64_t>(magnitude);
  return Currency::FromScaled(negative ? static_cast<std::int64_t>(std::uint64_t{0} - scaled)
                                       : static_cast<std::int64_t>(scaled));
}

double SingleAsDouble(float value) {
  std::array<char, 64> buffer{};
  // One byte is held back for the terminator that strtod needs.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value);
  if (result.ec != std::errc()) return value;
  *result.ptr = '\0';
  const double shortest = std::strtod(buffer.data(), nullptr);
  // The single nearest 0.1 gives the text 0.1 and so the double 0.1, not 0.10000000149. If the
  // text does not lead back to the same single, the plain widening is used.
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::string PicturePixelsProblem(std::int64_t maxPicturePixels) {
  return "with this picture the file's pictures would hold more than the " + std::to_string(maxPicturePixels) +
         " pixels a form file may have";
}

bool IsUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // Two-byte leads start at C2 because C0 and C1 could only begin overlong forms.
    if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, code = c & 0x07;
    else return false;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > n) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (s[i + k] & 0x3F);
    }
    // E0 80 80, for example, decodes to 0, which is below 0x800 and so refused as overlong.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace bagjson
}  // namespace host
