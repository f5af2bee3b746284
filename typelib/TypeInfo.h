// The records the interface description is made of: a member with its
// dispatch identifier, type, flags and parameters, and, for the interfaces
// objects implement, the functions that reach the C++ object. One table per
// interface holds them (ZarvelInterface.cpp, DropDownItemsInterface.cpp);
// lookups, late-bound calls, event delivery and the listing Describe() prints all
// read those tables.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "host/values/HostObject.h"
#include "host/values/Variant.h"
#include "typelib/Automation.h"

namespace zarvel::typelib {

// The automation type of a value; what an argument is converted to before
// the member sees it, and what a by-reference argument is written back as.
enum class ValueType : std::uint8_t { Void, Boolean, Integer, Long, Single, String, Variant, Object };

struct TypeRef {
  ValueType kind = ValueType::Void;
  // The type library's name: "Boolean", "OLE_COLOR", an enumeration's name,
  // a class name for objects.
  std::string_view name;
  // For objects: whether an object is of the class the member expects;
  // Nothing is always accepted (the member decides what none means).
  bool (*accepts)(const host::HostObject&) = nullptr;
};

struct ParamInfo {
  std::string_view name;
  TypeRef type;
  bool byRef = false;
  bool optional = false;
  // What an optional argument left out (or passed as the missing marker)
  // becomes.
  host::Variant defaultValue{};
};

enum class MemberKind : std::uint8_t { Property, ReadOnlyProperty, Method };

enum MemberFlags : std::uint8_t {
  kNoFlags = 0,
  kHidden = 1,         // not shown by property browsers or object browsers
  kDefaultBind = 2,    // the property a designer shows first
  kPutRef = 4,         // also assignable by reference (objects)
  kDefaultEvent = 8,   // the event a designer opens first
};

struct MemberInfo;
// Arguments arrive converted to the parameters' types, in declaration
// order, filled up with the defaults; a binding may change by-reference
// arguments in place.
using Getter = host::Variant (*)(host::HostObject& self, std::span<host::Variant> args);
using Putter = void (*)(host::HostObject& self, std::span<host::Variant> args, const host::Variant& value);

struct MemberInfo {
  std::string_view name;
  DISPID dispId = DISPID_UNKNOWN;
  MemberKind kind = MemberKind::Method;
  TypeRef type;  // a property's type, a method's result (Void for none)
  std::uint8_t flags = kNoFlags;
  std::vector<ParamInfo> params{};
  Getter get = nullptr;  // property read, or the method call
  Putter put = nullptr;  // property write

  // How many vtable slots the member takes: a writable property has a get
  // and a let (or set) slot.
  int SlotCount() const { return kind == MemberKind::Property ? 2 : 1; }
  std::size_t RequiredParams() const;
};

enum class InterfaceKind : std::uint8_t { Dispatch, Source };

struct InterfaceInfo {
  std::string_view name;
  std::string_view iid;
  InterfaceKind kind = InterfaceKind::Dispatch;
  std::span<const MemberInfo> members;
  // Whether an object implements the interface (Dispatch interfaces only).
  bool (*implementedBy)(const host::HostObject&) = nullptr;

  // Without regard to case; nullptr when no member has the name.
  const MemberInfo* Find(std::string_view memberName) const;
  const MemberInfo* Find(DISPID id) const;
  // The 1-based slot of the member's first function, counted over the
  // members before it.
  int FirstSlot(const MemberInfo& member) const;
};

template <class T>
bool IsA(const host::HostObject& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

// The types members use most.
namespace types {
inline constexpr TypeRef Void{ValueType::Void, "void"};
inline constexpr TypeRef Boolean{ValueType::Boolean, "Boolean"};
inline constexpr TypeRef Integer{ValueType::Integer, "Integer"};
inline constexpr TypeRef Long{ValueType::Long, "Long"};
inline constexpr TypeRef Single{ValueType::Single, "Single"};
inline constexpr TypeRef String{ValueType::String, "String"};
inline constexpr TypeRef Variant{ValueType::Variant, "Variant"};
inline constexpr TypeRef Color{ValueType::Long, "OLE_COLOR"};
inline constexpr TypeRef Handle{ValueType::Long, "OLE_HANDLE"};
inline constexpr TypeRef Enum(std::string_view name) { return {ValueType::Long, name}; }
template <class T>
inline constexpr TypeRef Object(std::string_view name) {
  return {ValueType::Object, name, &IsA<T>};
}
}  // namespace types

}  // namespace zarvel::typelib
