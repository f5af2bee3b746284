// Member lookup over an interface's table, and the run-time error a failed
// dispatch call becomes.
#include "typelib/TypeInfo.h"

#include "host/values/ErrorNumbers.h"

namespace zarvel::typelib {

std::size_t MemberInfo::RequiredParams() const {
  std::size_t required = 0;
  for (const ParamInfo& p : params) {
    if (!p.optional) ++required;
  }
  return required;
}

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Member names are plain ASCII, so a name of another length, or with any
// other byte, is another name.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

const MemberInfo* InterfaceInfo::Find(std::string_view memberName) const {
  for (const MemberInfo& m : members) {
    if (SameName(m.name, memberName)) return &m;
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
