// The host's property bag: the named values a control saves and reads
// back, kept in the order they were first written so that a form file
// lists them as the control wrote them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/values/Variant.h"

namespace host {

class PropertyBag {
 public:
  struct Entry {
    std::string name;  // as first written
    Variant value;
  };

  // The stored value, or `defaultValue` when the bag holds none under the
  // name. Names are compared without regard to case. A stored object that
  // the bag keeps as a copy (a font) is handed out as a new copy each time,
  // so changing what was read never changes the bag.
  Variant ReadProperty(std::string_view name, const Variant& defaultValue = Variant()) const;

  // Stores the value, except that a value that is the same as the default
  // (SameValue: equal numbers of any kind, equal text, Null and Null, a font
  // with the same attributes, ...) is left out, and an entry the name held
  // before is dropped, so reading gives the default back. With the default
  // left out (Variant::Missing()) the value is always stored. An object is
  // stored as its PersistentCopy when it offers one, else by reference;
  // arrays have their objects treated alike. A name written again keeps
  // its place in the order.
  void WriteProperty(std::string_view name, const Variant& value, const Variant& defaultValue = Variant::Missing());

  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // Removes the entry; false when there was none.
  bool Remove(std::string_view name);
  void Clear() { entries_.clear(); }

  // Everything stored, in the order first written: what a form file saves.
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  const Entry* Find(std::string_view name) const;
  Entry* Find(std::string_view name);

  std::vector<Entry> entries_;
};

}  // namespace host
