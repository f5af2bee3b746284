// The enumerator a collection's NewEnum hands out late-bound: the elements
// as they were when it was made, one after another.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/values/Collection.h"
#include "host/values/HostObject.h"

namespace zarvel::typelib {

class EnumVariant : public host::HostObject {
 public:
  explicit EnumVariant(host::CollectionEnumerator enumerator) : enumerator_(std::move(enumerator)) {}

  bool Next(host::Variant& item) { return enumerator_.Next(item); }
  std::size_t Skip(std::size_t count) { return enumerator_.Skip(count); }
  void Reset() { enumerator_.Reset(); }

  // HostObject: the elements not yet handed out, without using them up.
  std::string TypeName() const override { return "EnumVARIANT"; }
  bool Enumerate(std::vector<host::Variant>& items) const override;

 private:
  host::CollectionEnumerator enumerator_;
};

}  // namespace zarvel::typelib
