// Member lookup over an interface's table, and the run-time error a failed
// dispatch call becomes.
#include "typelib/TypeInfo.h"

#include "host/values/ErrorNumbers.h"
#include "host/values/TextFold.h"

namespace zarvel::typelib {

std::size_t MemberInfo::RequiredParams() const {
  std::size_t required = 0;
  for (const ParamInfo& p : params) {
    if (!p.optional) ++required;
  }
  return required;
}

const MemberInfo* InterfaceInfo::Find(std::string_view memberName) const {
  for (const MemberInfo& m : members) {
    if (host::EqualsNoCase(m.name, memberName)) return &m;
  }
  return nullptr;
}

const MemberInfo* InterfaceInfo::Find(DISPID id) const {
  for (const MemberInfo& m : members) {
    if (m.dispId == id) return &m;
  }
  return nullptr;
}

int InterfaceInfo::FirstSlot(const MemberInfo& member) const {
  int slot = 1;
  for (const MemberInfo& m : members) {
    if (&m == &member) return slot;
    slot += m.SlotCount();
  }
  return 0;
}

std::int32_t RuntimeErrorFor(HRESULT hr, const ExcepInfo& excep) {
  switch (hr) {
    case DISP_E_MEMBERNOTFOUND:
    case DISP_E_UNKNOWNNAME:
      return host::err::ObjectDoesNotSupportMember;
    case DISP_E_BADPARAMCOUNT:
      return host::err::WrongNumberOfArguments;
    case DISP_E_TYPEMISMATCH:
      return host::err::TypeMismatch;
    case DISP_E_PARAMNOTOPTIONAL:
      return host::err::ArgumentNotOptional;
    case DISP_E_EXCEPTION:
      return excep.number;
    default:
      return host::err::AutomationError;
  }
}

}  // namespace zarvel::typelib
