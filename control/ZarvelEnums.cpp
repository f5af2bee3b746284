// The members of one enumeration, looked up in the one list.
#include "control/ZarvelEnums.h"

namespace zarvel {

std::span<const EnumerationMember> EnumerationMembers(std::string_view enumeration) {
  const EnumerationMember* first = nullptr;
  std::size_t count = 0;
  for (const EnumerationMember& m : kZarvelEnumMembers) {
    if (m.enumeration != enumeration) continue;
    if (first == nullptr) first = &m;
    ++count;
  }
  return first == nullptr ? std::span<const EnumerationMember>{} : std::span<const EnumerationMember>(first, count);
}

}  // namespace zarvel
