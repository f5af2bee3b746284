// UncountedReference: a back reference that does not keep its object alive.
// It holds a weak reference, so it can tell when the object has ended and
// never hands out an object that is gone.
#pragma once

#include <cstdint>
#include <memory>

#include "host/values/HostObject.h"

namespace zarvel {

class UncountedReference {
 public:
  // Non-zero while the reference names an object that still lives.
  std::uintptr_t Pointer() const { return pPointer.expired() ? 0 : 1; }
  // The object, kept alive by the caller's reference while it is used;
  // null for none or for an object that has ended.
  std::shared_ptr<host::HostObject> Reference() const { return pPointer.lock(); }
  // Holds the object without keeping it alive; null for none.
  void SetReference(const std::shared_ptr<host::HostObject>& client) { pPointer = client; }

 private:
  std::weak_ptr<host::HostObject> pPointer;
};

}  // namespace zarvel
