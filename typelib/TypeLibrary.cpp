// The library record and its listing, made from the coclass table here, the
// interface tables and the enumeration list.
#include "typelib/TypeLibrary.h"

#include <array>
#include <sstream>

#include "control/ZarvelEnums.h"
#include "host/values/TextFold.h"
#include "typelib/Interfaces.h"

namespace zarvel::typelib {
namespace {

// Lets `defaultInterface` be called on any coclass without a null test. The empty name is the sign
// Describe() uses to leave out the default-interface line.
const InterfaceInfo& NoInterface() {
  static const InterfaceInfo none{"", "", InterfaceKind::Dispatch, {}};
  return none;
}

// ZarvelEnums carries the enumerations and has no members of its own.
const CoClassInfo kCoClasses[] = {
    {"Zarvel", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F00}", &ZarvelInterface, &ZarvelEventInterface, true},
    {"ZarvelEnums", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F30}", &NoInterface, nullptr, false},
    {"DropDownItems", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F10}", &DropDownItemsInterface, &DropDownItemsEventInterface,
     false},
    {"DropDownItem", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F20}", &DropDownItemInterface, nullptr, false},
};

std::string_view KindName(MemberKind kind) {
  switch (kind) {
    case MemberKind::Property: return "property";
    case MemberKind::ReadOnlyProperty: return "property, read-only";
    case MemberKind::Method: return "method";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

// Each word brings its own leading space, so the text can follow the type name directly and adds
// nothing when no flag is set. Flags 5 (kHidden and kPutRef) give " hidden putref".
std::string FlagText(std::uint8_t flags) {
  std::string text;
  if (flags & kHidden) text += " hidden";
  if (flags & kDefaultBind) text += " defaultbind";
  if (flags & kPutRef) text += " putref";
  if (flags & kDefaultEvent) text += " defaultevent";
  return text;
}

// `m` must be the element inside `iface.members`, not a copy: FirstSlot() compares addresses and
// would answer 0 for a copy. The identifier is written in decimal, so 0x60030002 appears as
// 1610809346.
void DescribeMember(std::ostream& out, const InterfaceInfo& iface, const MemberInfo& m) {
  out << "  " << iface.FirstSlot(m) << " " << m.name << " id(" << m.dispId << ") " << KindName(m.kind) << " "
      << m.type.name << FlagText(m.flags);
  if (m.dispId == DISPID_VALUE) out << " default";
  out << "\n";
  for (const ParamInfo& p : m.params) {
    out << "      " << (p.byRef ? "ByRef " : "") << (p.optional ? "Optional " : "") << p.name << " As "
        << p.type.name;
    if (p.optional) out << " = " << host::CStr(p.defaultValue);
    out << "\n";
  }
}

}  // namespace

// ProgId() takes its prefix from this record and Describe() reads the coclasses through it, so a
// change of name here also changes the program identifiers FindCoClass() accepts.
const LibraryInfo& Library() {
  static const LibraryInfo info{"ZarvelCtl", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1FFF}", 1, 2, "Zarvel1.chm",
                                kCoClasses};
  return info;
}

std::string ProgId(const CoClassInfo& coclass) {
  return std::string(Library().name) + "." + std::string(coclass.name);
}

// Accepts the bare class name, the class identifier or the program identifier, and the first entry
// in table order wins. The identifiers are stored with their braces, so one given without them
// does not match.
const CoClassInfo* FindCoClass(std::string_view nameOrClsid) {
  for (const CoClassInfo& c : kCoClasses) {
    if (host::EqualsNoCase(c.name, nameOrClsid) || host::EqualsNoCase(c.clsid, nameOrClsid) ||
        host::EqualsNoCase(ProgId(c), nameOrClsid)) {
      return &c;
    }
  }
  return nullptr;
}

// The array holds addresses of the records the accessor functions keep, so the span stays valid
// after return. Its order is the order of the listing and of the search in InterfaceOf(). A new
// interface has to be added here, with the array size raised, to be found by either.
std::span<const InterfaceInfo* const> AllInterfaces() {
  static const std::array<const InterfaceInfo*, 5> all = {&ZarvelInterface(), &ZarvelEventInterface(),
                                                          &DropDownItemsInterface(), &DropDownItemsEventInterface(),
                                                          &DropDownItemInterface()};
  return all;
}

// The first interface whose check accepts the object wins. A record without a check, such as the
// collection's events, is skipped before the pointer is called.
const InterfaceInfo* InterfaceOf(const host::HostObject& object) {
  for (const InterfaceInfo* iface : AllInterfaces()) {
    if (iface->implementedBy && iface->implementedBy(object)) return iface;
  }
  return nullptr;
}

// Coclasses come last and name interfaces already listed above them. The text is built afresh on
// each call.
std::string Describe() {
  const LibraryInfo& lib = Library();
  std::ostringstream out;
  out << "library " << lib.name << " " << lib.libid << " version " << lib.majorVersion << "." << lib.minorVersion
      << " helpfile \"" << lib.helpFile << "\"\n";
  for (std::string_view e : kZarvelEnumNames) {
    out << "enum " << e << "\n";
    for (const EnumerationMember& m : EnumerationMembers(e)) out << "  " << m.name << " = " << m.value << "\n";
  }
  for (const InterfaceInfo* iface : AllInterfaces()) {
    out << (iface->kind == InterfaceKind::Source ? "dispinterface " : "interface ") << iface->name << " "
        << iface->iid << "\n";
    for (const MemberInfo& m : iface->members) DescribeMember(out, *iface, m);
  }
  for (const CoClassInfo& c : lib.coclasses) {
    out << "coclass " << c.name << " " << c.clsid << (c.creatable ? "" : " noncreatable") << "\n";
    // Left out for ZarvelEnums, whose default interface is the nameless record.
    if (!c.defaultInterface().name.empty()) out << "  [default] " << c.defaultInterface().name << "\n";
    // Tests the function pointer itself, which is null for a class without events, before calling
    // it.
    if (c.sourceInterface) out << "  [default, source] " << c.sourceInterface().name << "\n";
  }
  return out.str();
}

}  // namespace zarvel::typelib
