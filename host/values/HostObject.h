// The base of every object the host hands around by reference (fonts,
// pictures, collections, controls): what a variant's object reference
// points to, and what late-bound code may ask of any object.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Variant;

class HostObject {
 public:
  HostObject() { ++live_; }
  HostObject(const HostObject&) { ++live_; }
  HostObject& operator=(const HostObject&) = default;
  virtual ~HostObject() { --live_; }

  // Host objects alive now, of every kind: what shows that a form, once
  // unloaded, let go of all it made.
  static std::size_t LiveCount() { return live_; }

  // The class name the host reports for the object ("StdFont", "Collection").
  virtual std::string TypeName() const = 0;

  // False for an object that offers no late binding at all; such a
  // reference is a data object to the host (VarType 13, type name "Unknown").
  virtual bool IsDispatch() const { return true; }

  // Late-bound enumeration: an object that yields an enumerator (a
  // collection) fills `items` with its elements in order and returns true.
  virtual bool Enumerate(std::vector<Variant>& items) const {
    (void)items;
    return false;
  }

  // What a property bag stores when it is given this object: an independent
  // copy, or nullptr to store the reference itself. Fonts are stored as
  // copies; pictures and other kinds decide for themselves.
  virtual std::shared_ptr<HostObject> PersistentCopy() const { return nullptr; }

  // Whether the object holds the same value as `other`, which is what the
  // property bag's default test asks of objects. By default only the object
  // itself is the same.
  virtual bool SameValue(const HostObject& other) const { return this == &other; }

 private:
  static inline std::atomic<std::size_t> live_{0};
};

}  // namespace host
