// Late-bound calls as a program makes them: by name or by dispatch
// identifier, raising the host's run-time errors where the dispatcher
// reports a failure (438 no such member, 450 wrong number of arguments, 13
// type mismatch, 449 argument not optional, 91 no object, or the member's
// own error with its source and description).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/values/Variant.h"
#include "typelib/Automation.h"

namespace zarvel::typelib {

class LateBound {
 public:
  // A property read, or a method whose result is wanted.
  static host::Variant Get(const host::ObjectRef& object, std::string_view name, std::span<host::Variant> args = {});
  static void Let(const host::ObjectRef& object, std::string_view name, host::Variant value);
  static void Set(const host::ObjectRef& object, std::string_view name, host::Variant value);
  static host::Variant Call(const host::ObjectRef& object, std::string_view name, std::span<host::Variant> args = {});
  // By dispatch identifier; for a write the value is the last argument.
  static host::Variant Invoke(const host::ObjectRef& object, DISPID id, std::uint16_t flags,
                              std::span<host::Variant> args = {});
  // For Each: the elements the object's enumerator (NewEnum) yields.
  static std::vector<host::Variant> ForEach(const host::ObjectRef& object);

  // The dispatch identifier of the member, error 438 when there is none.
  static DISPID IdOf(const host::ObjectRef& object, std::string_view name);
  // Raises the run-time error for a failed result; nothing for success.
  static void Check(HRESULT hr, const ExcepInfo& excep);
};

}  // namespace zarvel::typelib
