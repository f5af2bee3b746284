// The property bag.
#include "host/persistence/PropertyBag.h"

#include <algorithm>
#include <utility>

#include "host/values/TextFold.h"

namespace host {
namespace {

// The value as the bag keeps it: objects that want to be stored as copies
// are copied, inside arrays too.
Variant Detached(const Variant& value) {
  if (const ObjectRef& object = value.Object()) {
    // Without a persistent copy the object itself is shared with the caller.
    if (ObjectRef copy = object->PersistentCopy()) return Variant(std::move(copy));
    return value;
  }
  if (const VariantArray* array = value.Array()) {
    // Only Variant and Object arrays can hold objects; the others need no walk.
    if (array->ElementType() != vbVariant && array->ElementType() != vbObject) return value;
    // A nested array counts too, since it may hold objects further down.
    const bool holdsObjects = std::any_of(array->Elements().begin(), array->Elements().end(),
                                          [](const Variant& e) { return e.IsObject() || e.IsArray(); });
    if (!holdsObjects) return value;
    Variant copy = value;
    // Recurses, so an array inside an array has its objects copied as well.
    for (Variant& e : copy.MutableArray().MutableElements()) e = Detached(e);
    return copy;
  }
  return value;
}

}  // namespace

const PropertyBag::Entry* PropertyBag::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (EqualsNoCase(e.name, name)) return &e;
  return nullptr;
}

PropertyBag::Entry* PropertyBag::Find(std::string_view name) {
  // The cast only takes off the const that as_const put on for the call.
  return const_cast<Entry*>(std::as_const(*this).Find(name));
}

Variant PropertyBag::ReadProperty(std::string_view name, const Variant& defaultValue) const {
  const Entry* e = Find(name);
  return e ? Detached(e->value) : defaultValue;
}

void PropertyBag::WriteProperty(std::string_view name, const Variant& value, const Variant& defaultValue) {
  // A missing default skips the comparison, so the value is stored whatever it is.
  if (!defaultValue.IsMissing() && SameValue(value, defaultValue)) {
    Remove(name);
    return;
  }
  // Copied before the bag changes, so an exception while copying leaves the entry as it was.
  Variant stored = Detached(value);
  if (Entry* e = Find(name)) {
    // Only the value changes: the entry keeps its place and the spelling first written.
    e->value = std::move(stored);
    return;
  }
  entries_.push_back(Entry{std::string(name), std::move(stored)});
}

bool PropertyBag::Remove(std::string_view name) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return EqualsNoCase(e.name, name); });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

}  // namespace host
