// The base of every object the host hands around by reference (fonts,
// pictures, collections, controls): what a variant's object reference
// points to, and what late-bound code may ask of any object.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

class Variant;

class HostObject {
 public:
  virtual ~HostObject() = default;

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
};

}  // namespace host
