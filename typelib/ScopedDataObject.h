// What a late-bound sink receives for an event's data object. The control
// lends the host's data object only for the length of the event, so the
// sink gets this stand-in, which lets go of it when the event returns: a
// sink that keeps the argument finds no data object afterwards instead of
// one that has ended.
#pragma once

#include <string>

#include "host/container/DataObject.h"
#include "host/values/HostObject.h"

namespace zarvel::typelib {

class ScopedDataObject : public host::HostObject {
 public:
  explicit ScopedDataObject(host::DataObject& data) : data_(&data) {}

  // The data object while the event runs; nullptr afterwards.
  host::DataObject* Get() const { return data_; }
  void Release() { data_ = nullptr; }

  std::string TypeName() const override { return "DataObject"; }

 private:
  host::DataObject* data_;
};

}  // namespace zarvel::typelib
