// Typed property-bag entries of the intrinsic controls.
#include "host/controls/BagValues.h"

#include "host/values/RuntimeError.h"
#include "host/container/UserControlPropertyError.h"

namespace host::controls {

namespace {

using Error = UserControlPropertyError;

// The stored object of the kind, null for none or Nothing; another value is a type mismatch.
template <class Kind>
std::shared_ptr<Kind> ReadObject(const PropertyBag& bag, const char* name) {
  return Error::Reading(name, [&]() -> std::shared_ptr<Kind> {
    const Variant v = bag.ReadProperty(name, Variant::Nothing());
    if (!v.IsObject()) Raise(err::TypeMismatch);
    if (!v.Object()) return nullptr;
    auto object = std::dynamic_pointer_cast<Kind>(v.Object());
    if (!object) Raise(err::TypeMismatch);
    return object;
  });
}

}  // namespace

bool ReadBool(const PropertyBag& bag, const char* name, bool def) {
  return Error::Reading(name, [&] { return CBool(bag.ReadProperty(name, def)); });
}

int32_t ReadLong(const PropertyBag& bag, const char* name, int32_t def) {
  return Error::Reading(name, [&] { return CLng(bag.ReadProperty(name, def)); });
}

int32_t ReadRange(const PropertyBag& bag, const char* name, int32_t def, int32_t low, int32_t high) {
  const int32_t value = ReadLong(bag, name, def);
  if (value < low || value > high) throw Error(name, RuntimeError(err::InvalidPropertyValue));
  return value;
}

uint32_t ReadColor(const PropertyBag& bag, const char* name, uint32_t def) {
  return static_cast<uint32_t>(ReadLong(bag, name, static_cast<int32_t>(def)));
}

std::string ReadText(const PropertyBag& bag, const char* name, const std::string& def) {
  return Error::Reading(name, [&] { return CStr(bag.ReadProperty(name, def)); });
}

std::shared_ptr<StdPicture> ReadPicture(const PropertyBag& bag, const char* name) {
  return ReadObject<StdPicture>(bag, name);
}

std::shared_ptr<StdFont> ReadFont(const PropertyBag& bag, const char* name, const std::shared_ptr<StdFont>& def) {
  if (!bag.Contains(name)) return def;
  auto font = ReadObject<StdFont>(bag, name);
  if (!font) throw Error(name, RuntimeError(err::InvalidPropertyValue));  // a control always has a font
  return font;
}

void WriteBool(PropertyBag& bag, const char* name, bool value, bool def) { bag.WriteProperty(name, value, def); }

void WriteLong(PropertyBag& bag, const char* name, int32_t value, int32_t def) { bag.WriteProperty(name, value, def); }

void WriteColor(PropertyBag& bag, const char* name, uint32_t value, uint32_t def) {
  bag.WriteProperty(name, static_cast<int32_t>(value), static_cast<int32_t>(def));
}

void WriteText(PropertyBag& bag, const char* name, const std::string& value, const std::string& def) {
  bag.WriteProperty(name, value, def);
}

void WritePicture(PropertyBag& bag, const char* name, const std::shared_ptr<StdPicture>& picture) {
  bag.WriteProperty(name, picture ? Variant(picture) : Variant::Nothing(), Variant::Nothing());
}

void WriteFont(PropertyBag& bag, const char* name, const std::shared_ptr<StdFont>& font,
               const std::shared_ptr<StdFont>& def) {
  bag.WriteProperty(name, Variant(font), def ? Variant(def) : Variant::Missing());
}

}  // namespace host::controls
