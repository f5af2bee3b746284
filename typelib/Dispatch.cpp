// The dispatcher: finds the member in the object's interface table, decides
// between read, write and call from the invoke kind, converts the arguments
// to the parameter types, calls the member's binding and writes
// by-reference arguments back.
#include "typelib/Dispatch.h"

#include <exception>
#include <vector>

#include "host/values/RuntimeError.h"
#include "typelib/Interfaces.h"

namespace zarvel::typelib {
namespace {

using host::Variant;

enum class Operation { Read, Write, Call, None };

Operation OperationFor(const MemberInfo& m, std::uint16_t flags) {
  const bool isProperty = m.kind != MemberKind::Method;
  if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
    if (m.kind != MemberKind::Property || !m.put) return Operation::None;
    if ((flags & DISPATCH_PROPERTYPUTREF) && !(m.flags & kPutRef)) return Operation::None;
    return Operation::Write;
  }
  // A property may be read as a method (Item(1)); a method is never a
  // property read alone.
  if (isProperty && (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD))) return Operation::Read;
  if (!isProperty && (flags & DISPATCH_METHOD)) return Operation::Call;
  return Operation::None;
}

template <class T>
bool Exact(const Variant& v, Variant& out) {
  if (!v.If<T>()) return false;
  out = v;
  return true;
}

// A value of the type already: no conversion to run.
bool AlreadyOf(const Variant& v, ValueType type, Variant& out) {
  switch (type) {
    case ValueType::Boolean: return Exact<bool>(v, out);
    case ValueType::Integer: return Exact<std::int16_t>(v, out);
    case ValueType::Long: return Exact<std::int32_t>(v, out);
    case ValueType::Single: return Exact<float>(v, out);
    case ValueType::String: return Exact<std::string>(v, out);
    default: return false;
  }
}

// The value converted to the type, or false when it does not convert.
bool Coerce(const Variant& v, const TypeRef& type, Variant& out) {
  if (AlreadyOf(v, type.kind, out)) return true;
  try {
    switch (type.kind) {
      case ValueType::Boolean: out = Variant(host::CBool(v)); return true;
      case ValueType::Integer: out = Variant(host::CInt(v)); return true;
      case ValueType::Long: out = Variant(host::CLng(v)); return true;
      case ValueType::Single: out = Variant(host::CSng(v)); return true;
      case ValueType::String: out = Variant(host::CStr(v)); return true;
      case ValueType::Object: {
        if (!v.IsObject()) return false;
        const host::ObjectRef& object = v.Object();
        if (object && type.accepts && !type.accepts(*object)) return false;
        out = v;
        return true;
      }
      case ValueType::Variant:
      case ValueType::Void: out = v; return true;
    }
  } catch (const host::RuntimeError&) {
  }
  return false;
}

// The parameters' values: the given arguments converted, the rest defaulted.
HRESULT BuildArguments(const MemberInfo& m, std::span<Variant> given, std::vector<Variant>& out,
                       std::uint32_t* argErr) {
  if (given.size() > m.params.size() || given.size() < m.RequiredParams()) return DISP_E_BADPARAMCOUNT;
  out.resize(m.params.size());
  for (std::size_t i = 0; i < m.params.size(); ++i) {
    const ParamInfo& p = m.params[i];
    if (i >= given.size() || given[i].IsMissing()) {
      if (!p.optional) return DISP_E_PARAMNOTOPTIONAL;
      out[i] = p.defaultValue;
    } else if (!Coerce(given[i], p.type, out[i])) {
      if (argErr) *argErr = static_cast<std::uint32_t>(i);
      return DISP_E_TYPEMISMATCH;
    }
  }
  return S_OK;
}

HRESULT Run(host::HostObject& self, const MemberInfo& m, Operation op, std::vector<Variant>& params,
            const Variant& value, Variant& result, ExcepInfo* excep) {
  try {
    if (op == Operation::Write) {
      m.put(self, params, value);
    } else {
      result = m.get(self, params);
    }
    return S_OK;
  } catch (const host::RuntimeError& e) {
    if (excep) *excep = {e.Number(), e.Source(), e.Description()};
  } catch (const std::exception& e) {
    if (excep) *excep = {host::err::AutomationError, {}, e.what()};
  }
  return DISP_E_EXCEPTION;
}

}  // namespace

HRESULT GetIDOfName(const host::ObjectRef& object, std::string_view name, DISPID& id) {
  id = DISPID_UNKNOWN;
  if (!object) return E_POINTER;
  const InterfaceInfo* iface = InterfaceOf(*object);
  const MemberInfo* m = iface ? iface->Find(name) : nullptr;
  if (!m) return DISP_E_UNKNOWNNAME;
  id = m->dispId;
  return S_OK;
}

HRESULT Invoke(const host::ObjectRef& object, DISPID id, std::uint16_t flags, std::span<Variant> args,
               Variant* result, ExcepInfo* excep, std::uint32_t* argErr) {
  if (!object) return E_POINTER;
  const InterfaceInfo* iface = InterfaceOf(*object);
  const MemberInfo* m = iface ? iface->Find(id) : nullptr;
  if (!m) return DISP_E_MEMBERNOTFOUND;
  const Operation op = OperationFor(*m, flags);
  if (op == Operation::None) return DISP_E_MEMBERNOTFOUND;

  Variant value;
  if (op == Operation::Write) {
    if (args.empty()) return DISP_E_BADPARAMCOUNT;
    if (!Coerce(args.back(), m->type, value)) {
      if (argErr) *argErr = static_cast<std::uint32_t>(args.size() - 1);
      return DISP_E_TYPEMISMATCH;
    }
    args = args.first(args.size() - 1);
  }
  std::vector<Variant> params;
  if (const HRESULT hr = BuildArguments(*m, args, params, argErr); hr != S_OK) return hr;

  Variant returned;
  const HRESULT hr = Run(*object, *m, op, params, value, returned, excep);
  // Written back even after a failure: a member may have changed them
  // before it failed, as a by-reference variable would show.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (m->params[i].byRef && !args[i].IsMissing()) args[i] = params[i];
  }
  if (hr == S_OK && result) *result = std::move(returned);
  return hr;
}

}  // namespace zarvel::typelib
