// Comparing text without regard to letter case, as keys and names are
// compared throughout the host.
#pragma once

#include <string>
#include <string_view>

namespace host {

// The text with every letter in lower case: the capitals of ASCII, Latin-1,
// Latin Extended-A, Greek and basic Cyrillic fold; anything else (and bytes
// that are not UTF-8) is kept as it is.
std::string FoldCase(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);

// <0, 0 or >0, ordering by code point after folding.
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace host
