// Building a dump section (local values, a class's member dump, parameters)
// one element at a time:
//
//   return StateDump().Add("pIndex", pIndex).Fixed("pParent").Str();
//
// Values go through vbqnDumpVariable; fields and parameters of a kind the
// dump cannot render (records, enumerations, colours, objects of a specific
// class) are written as fixed text. An empty section is "{None}".
#pragma once

#include <string>
#include <string_view>

#include "host/values/Variant.h"

namespace zarvel {

class StateDump {
 public:
  StateDump& Add(std::string_view name, const host::Variant& value);
  // A field or local value: "<Name>{Cannot dump external UDTs}</Name>".
  StateDump& Fixed(std::string_view name);
  // A parameter: "<Name>{Can't dump UDT parameters}</Name>".
  StateDump& FixedParameter(std::string_view name);
  // Text that is already a dump (another object's member dump).
  StateDump& Text(std::string_view dump);

  // The section, or "{None}" when nothing was added.
  std::string Str() const;

 private:
  std::string text_;
  bool any_ = false;
};

}  // namespace zarvel
