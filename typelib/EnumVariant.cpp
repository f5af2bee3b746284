/*
 * Copies the enumerator and drains the copy, so the member's own position stays put.
 */
#include "typelib/EnumVariant.h"

namespace zarvel::typelib {

bool EnumVariant::Enumerate(std::vector<host::Variant>& items) const {
  host::CollectionEnumerator copy = enumerator_;
  host::Variant item;
  while (copy.Next(item)) items.push_back(item);
  // True even when nothing was left to append.
  return true;
}

}  // namespace zarvel::typelib
