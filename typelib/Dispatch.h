// Late binding over the interface tables: a member's dispatch identifier by
// name, and the call itself, with the platform's result codes. Nothing here
// throws: a member's run-time error comes back as DISP_E_EXCEPTION with its
// number, source and description.
//
// Arguments are given in declaration order (not reversed as a raw argument
// block is); for a property write the value comes last. An argument left
// out at the end, or passed as the missing marker, takes the parameter's
// default. By-reference arguments are written back into `args`.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/values/Variant.h"
#include "typelib/Automation.h"

namespace zarvel::typelib {

// DISP_E_UNKNOWNNAME when the object has no member of that name (compared
// without regard to case); E_POINTER for no object.
HRESULT GetIDOfName(const host::ObjectRef& object, std::string_view name, DISPID& id);

// DISP_E_MEMBERNOTFOUND: no such member, a read-only property written, a
// method read as a property; DISP_E_BADPARAMCOUNT: more arguments than
// parameters, fewer than required, or a write without a value;
// DISP_E_PARAMNOTOPTIONAL: a required argument passed as the missing
// marker; DISP_E_TYPEMISMATCH: an argument that does not convert, with its
// position (0-based, declaration order) in *argErr; E_POINTER: no object.
HRESULT Invoke(const host::ObjectRef& object, DISPID id, std::uint16_t flags, std::span<host::Variant> args,
               host::Variant* result, ExcepInfo* excep = nullptr, std::uint32_t* argErr = nullptr);

}  // namespace zarvel::typelib
