/*
 * Puts exceptions in place of the dispatcher's result codes. A call by name first resolves the
 * name through IdOf, then goes through Invoke; both pass their result to Check, which throws on
 * failure. An unknown name therefore fails before the member is called. The class keeps no state
 * between calls.
 */
#include "typelib/LateBound.h"

#include "host/values/RuntimeError.h"
#include "typelib/Dispatch.h"

namespace zarvel::typelib {

void LateBound::Check(HRESULT hr, const ExcepInfo& excep) {
  if (hr >= 0) return;
  // Taken out first because RuntimeErrorFor has no case for it and would answer AutomationError.
  if (hr == E_POINTER) host::Raise(host::err::ObjectNotSet);
  // Thrown directly to keep the member's own source and description, which the last line would
  // lose by passing on a number alone.
  if (hr == DISP_E_EXCEPTION) throw host::RuntimeError(excep.number, excep.source, excep.description);
  host::Raise(RuntimeErrorFor(hr, excep));
}

DISPID LateBound::IdOf(const host::ObjectRef& object, std::string_view name) {
  DISPID id = DISPID_UNKNOWN;
  Check(GetIDOfName(object, name, id), {});
  return id;
}

host::Variant LateBound::Invoke(const host::ObjectRef& object, DISPID id, std::uint16_t flags,
                                std::span<host::Variant> args) {
  host::Variant result;
  ExcepInfo excep;
  Check(typelib::Invoke(object, id, flags, args, &result, &excep), excep);
  return result;
}

host::Variant LateBound::Get(const host::ObjectRef& object, std::string_view name, std::span<host::Variant> args) {
  // Both flags are given, so the name may belong to a property or a method.
  return Invoke(object, IdOf(object, name), DISPATCH_PROPERTYGET | DISPATCH_METHOD, args);
}

void LateBound::Let(const host::ObjectRef& object, std::string_view name, host::Variant value) {
  // The span views the by-value parameter, which lives until the call returns.
  Invoke(object, IdOf(object, name), DISPATCH_PROPERTYPUT, std::span(&value, 1));
}

void LateBound::Set(const host::ObjectRef& object, std::string_view name, host::Variant value) {
  Invoke(object, IdOf(object, name), DISPATCH_PROPERTYPUTREF, std::span(&value, 1));
}

host::Variant LateBound::Call(const host::ObjectRef& object, std::string_view name, std::span<host::Variant> args) {
  return Invoke(object, IdOf(object, name), DISPATCH_METHOD, args);
}

std::vector<host::Variant> LateBound::ForEach(const host::ObjectRef& object) {
  // An enumerator with no elements gives an empty vector; the error below is for a result that
  // holds no object, or one whose Enumerate answers false.
  const host::Variant enumerator = Invoke(object, DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
  std::vector<host::Variant> items;
  // An enumerator that yields nothing is not an enumerator at all.
  if (!enumerator.Object() || !enumerator.Object()->Enumerate(items)) host::Raise(host::err::ObjectDoesNotSupportAction);
  return items;
}

}  // namespace zarvel::typelib
