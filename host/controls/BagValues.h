// Typed reads and writes of property-bag entries for the intrinsic
// controls: Booleans, whole numbers, OLE colours, text, fonts and pictures,
// each with the default that both the read and the write are given. A
// stored value that cannot be taken (of the wrong kind, out of range) is a
// UserControlPropertyError naming the property.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/persistence/PropertyBag.h"
#include "host/values/StdFont.h"
#include "host/pictures/StdPicture.h"

namespace host::controls {

bool ReadBool(const PropertyBag& bag, const char* name, bool def);
int32_t ReadLong(const PropertyBag& bag, const char* name, int32_t def);
// A whole number from `low` to `high`; others are error 380.
int32_t ReadRange(const PropertyBag& bag, const char* name, int32_t def, int32_t low, int32_t high);
uint32_t ReadColor(const PropertyBag& bag, const char* name, uint32_t def);
std::string ReadText(const PropertyBag& bag, const char* name, const std::string& def);
// Null when the bag holds no picture (or Nothing) under the name.
std::shared_ptr<StdPicture> ReadPicture(const PropertyBag& bag, const char* name);
// The bag's font, or `def` itself when it holds none.
std::shared_ptr<StdFont> ReadFont(const PropertyBag& bag, const char* name, const std::shared_ptr<StdFont>& def);

void WriteBool(PropertyBag& bag, const char* name, bool value, bool def);
void WriteLong(PropertyBag& bag, const char* name, int32_t value, int32_t def);
void WriteColor(PropertyBag& bag, const char* name, uint32_t value, uint32_t def);
void WriteText(PropertyBag& bag, const char* name, const std::string& value, const std::string& def);
void WritePicture(PropertyBag& bag, const char* name, const std::shared_ptr<StdPicture>& picture);
void WriteFont(PropertyBag& bag, const char* name, const std::shared_ptr<StdFont>& font,
               const std::shared_ptr<StdFont>& def);

}  // namespace host::controls
