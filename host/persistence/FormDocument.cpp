// The form document.
#include "host/persistence/FormDocument.h"

#include <utility>

#include "host/values/TextFold.h"

namespace host {
namespace {

// Checks form, control and type names character by character against one shared identifier rule,
// and finds a document's control by name with a linear search that ignores case.
constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxTypeLength = 64;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifier(std::string_view text, std::size_t maxLength, bool allowDots) {
  if (text.empty() || text.size() > maxLength || !IsLetter(text.front())) return false;
  for (char c : text) {
    const bool ok = IsLetter(c) || IsDigit(c) || c == '_' || (allowDots && c == '.');
    if (!ok) return false;
  }
  // With dots allowed, the last character must still not be one: "A.B" passes and "A." fails.
  return !allowDots || text.back() != '.';
}

}  // namespace

FormControl* FormDocument::FindControl(std::string_view controlName) {
  // as_const selects the const overload; without it this function would call itself without end.
  // Casting const away is sound because this object is not const here.
  return const_cast<FormControl*>(std::as_const(*this).FindControl(controlName));
}

const FormControl* FormDocument::FindControl(std::string_view controlName) const {
  for (const FormControl& c : controls)
    if (EqualsNoCase(c.name, controlName)) return &c;
  return nullptr;
}

bool IsValidFormName(std::string_view name) { return IsIdentifier(name, kMaxNameLength, false); }

bool IsValidControlType(std::string_view type) { return IsIdentifier(type, kMaxTypeLength, true); }

}  // namespace host
