// Small host objects for the dump tests the host has no kind of: a data
// object, and a collection whose enumeration fails.
#pragma once

#include <vector>

#include "host/values/RuntimeError.h"
#include "host/values/Variant.h"

namespace zarvel::testing_fakes {

class FakeDataObject : public host::HostObject {
 public:
  std::string TypeName() const override { return "Unknown"; }
  bool IsDispatch() const override { return false; }
};

class FailingCollection : public host::HostObject {
 public:
  std::string TypeName() const override { return "Collection"; }
  bool Enumerate(std::vector<host::Variant>&) const override { throw host::RuntimeError(438); }
};

}  // namespace zarvel::testing_fakes
